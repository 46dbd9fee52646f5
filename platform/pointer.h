#pragma once
// The mouse pointer: hiding it, moving it, keeping it in the window, and the
// real movements of the mouse. The pointer's aim talks to this seam only, so
// that it runs in tests without a window; the window layer installs the
// real backend once the window exists.
#include <cstdint>
#include <vector>

#include "platform/aim_input.h"  // PointerMotion

namespace platform {

// Whether server time a is at or before b, across the wrap.
inline bool at_or_before(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::int32_t>(a - b) <= 0;
}

class PointerBackend {
 public:
  virtual ~PointerBackend() = default;
  virtual void hide() = 0;
  // Moves the pointer to (x, y) in the game window's client coordinates.
  virtual void warp(int x, int y) = 0;
  // The client area's top-left corner on the screen.
  virtual void window_origin(int& x, int& y) const = 0;
  // True when real movements are reported as deltas (take_motion); then
  // motion events only place the pointer and no warp is ever taken for a
  // movement. When false, aim from positions and warp echoes.
  virtual bool reports_motion() const { return false; }
  // Appends the movements made since the last call, oldest first.
  virtual void take_motion(std::vector<PointerMotion>& /*out*/) {}
  // Appends the movements made up to the server time `time`, oldest first;
  // later ones stay for the next take.
  virtual void take_motion_until(std::uint32_t /*time*/, std::vector<PointerMotion>& out) { take_motion(out); }
  // The server time of the button event the toolkit is reporting now
  // (button as the toolkit numbers it, pressed or let go), when known.
  virtual bool button_time(int /*button*/, bool /*down*/, std::uint32_t& /*time*/) { return false; }
  // Keeps the pointer inside the window, or lets it go.
  virtual void confine(bool /*on*/) {}
  // Reads what the window system has sent; called on every tick.
  virtual void poll() {}
  // The pointer moves without raw motion (a tablet, a virtual machine's
  // absolute pointer): from now on aim from positions and warp echoes.
  virtual void give_up_raw_motion() {}
};

// Installs a backend (not owned) and returns the previous one. With none
// installed every call does nothing and the origin is (0, 0).
PointerBackend* set_pointer_backend(PointerBackend* backend);

void pointer_hide();
void pointer_warp(int x, int y);
// Moves the pointer to a position measured from the screen's top-left corner.
void pointer_warp_screen(int x, int y);

bool pointer_reports_motion();
// The real movements since the last call (none without a backend that
// reports them).
std::vector<PointerMotion> pointer_take_motion();
// Those made up to the server time `time`; the later ones stay.
std::vector<PointerMotion> pointer_take_motion_until(std::uint32_t time);
// The server time of the button event being handled, when known. Call once
// for every button event the toolkit reports, in order.
bool pointer_button_time(int button, bool down, std::uint32_t& time);
void pointer_confine(bool on);
void pointer_poll();
void pointer_give_up_raw_motion();

// Every warp makes the window system report one motion event at its target,
// possibly after real movements that were already queued. A motion event at
// the target of a warp still pending is that warp's echo: this consumes the
// pending warp and returns true. Any other event is a real movement.
bool pointer_take_echo(int x, int y);

// Forgets every pending warp (for a new window, or a test).
void pointer_forget_warps();

// The backend that drives GLUT; valid after glutInit and window creation.
// With raw_motion it reads real movements from XInput2 raw motion where the
// server has it. It says on standard error how it aims when asked to, and
// always when that is a fall-back (raw motion asked for and not to be had).
PointerBackend& glut_pointer_backend(bool raw_motion = true, bool say_how = false);

}  // namespace platform
