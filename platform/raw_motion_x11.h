#pragma once
// Real mouse movements from XInput2 raw motion, and the pointer kept inside
// the game window while it is wanted there.
//
// Raw motion is read on an X connection of our own, polled from the window's
// events and from the tick: the toolkit's event loop takes every event of its
// own connection and offers no hook for others. The confining grab is made
// on the toolkit's connection, so that the window's own pointer and button
// events go on reaching it.
//
// Raw motion is asked for only while the pointer is wanted in the window (a
// course runs): at other times nothing reads it, and movements made anywhere
// on the screen would pile up in the server and in the game. For the same
// reason the window asks for no pointer motion of its own until the first
// poll: before it the toolkit reads nothing (the console prompt waits).
//
// Every raw movement carries the server's time, and so does every button
// event the toolkit reads (noted as Xlib unpacks it), so that a press takes
// exactly the movements made before it.
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/pointer.h"

struct _XDisplay;
union _XEvent;

namespace platform {

class RawMotionX11 {
 public:
  RawMotionX11() = default;
  RawMotionX11(const RawMotionX11&) = delete;
  RawMotionX11& operator=(const RawMotionX11&) = delete;
  ~RawMotionX11();

  // Watches the window on a new connection; with want_raw, also finds
  // whether the server has raw motion. Returns whether raw motion is
  // available.
  bool open(_XDisplay* toolkit_display, unsigned long window, bool want_raw);
  bool raw() const { return raw_; }
  // Raw motion is no longer reported (the window's focus is still watched).
  void stop_raw();

  void poll();
  void take(std::vector<PointerMotion>& out);
  // The movements made up to the server time `time`, once every movement
  // the server made before it has arrived; later ones stay.
  void take_until(std::uint32_t time, std::vector<PointerMotion>& out);
  // The server time of the toolkit's button event being handled now, noted
  // while raw motion is asked for. Call once for each event, in order.
  bool button_time(int button, bool down, std::uint32_t& time);
  // Wanted or not; the grab is held only while the window has the focus.
  // Raw motion is asked for while wanted.
  void confine(bool on);

 private:
  void handle(_XEvent& event);
  void add_raw_motion(const void* raw_event);
  bool relative_device(int device);
  void update_grab();
  void select_raw(bool on);
  void quiet_window_motion(bool quiet);

  _XDisplay* own_ = nullptr;      // our connection: raw motion and focus
  _XDisplay* toolkit_ = nullptr;  // the toolkit's connection: the grab
  unsigned long window_ = 0;
  int xi_opcode_ = -1;
  bool raw_ = false;           // the server has raw motion, and it is used
  bool raw_selected_ = false;  // raw motion is asked for now
  bool focused_ = true;        // until told otherwise
  bool wanted_ = false;
  bool grabbed_ = false;
  // The window's own selections while its pointer motion is kept quiet.
  bool window_quiet_ = false;
  long window_core_mask_ = 0;
  std::vector<unsigned char> window_xi_mask_;
  std::map<int, bool> relative_devices_;
  std::deque<PointerMotion> pending_;
};

}  // namespace platform
