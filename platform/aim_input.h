#pragma once
// Where the play scene's aim comes from: the scene is told only how far the
// aim moved. The window installs the pointer's aim; a run without a window
// has none, and the default moves nothing and holds nothing.
#include <cstdint>
#include <vector>

namespace platform {

// One real movement of the mouse, in the pointer's own pixels, fraction kept.
struct PointerMotion {
  double dx;
  double dy;
  // When the window system saw it: its server time in milliseconds, which
  // wraps after 49 days (compare by difference). 0 when not known.
  std::uint32_t time = 0;
};

class AimInput {
 public:
  virtual ~AimInput() = default;
  // A course starts: from now on movements aim.
  virtual void start_aiming() {}
  // The course is over, or the game ends: the pointer is let go.
  virtual void stop_aiming() {}
  // The movements made since the last call, oldest first.
  virtual std::vector<PointerMotion> follow() { return {}; }
  // Those made up to the button event being handled (button as the toolkit
  // numbers it, pressed or let go): later ones wait for the next call. Called
  // once for every button event, in order.
  virtual std::vector<PointerMotion> follow_to_button(int /*button*/, bool /*down*/) { return follow(); }
  // The pointer's motion event at (x, y) in a window of width by height
  // while a course is played: the movements it makes, oldest first.
  virtual std::vector<PointerMotion> moved(int /*x*/, int /*y*/, int /*width*/, int /*height*/) { return {}; }
  // A motion event while nothing aims.
  virtual void passed(int /*x*/, int /*y*/) {}
  // The window took the size w by h.
  virtual void resized(int /*w*/, int /*h*/) {}
};

// Installs an aim (not owned) and returns the previous one; null installs
// the default.
AimInput* set_aim_input(AimInput* input);
AimInput& aim_input();

}  // namespace platform
