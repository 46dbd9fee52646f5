#pragma once
// The aim from the mouse pointer: raw motion where the window system reports
// it, else the pointer's movement between motion events, pulled back to the
// middle after each. Tells warps' echoes from movements, gives raw motion up
// where the pointer moves without it, and keeps the pointer in the window
// while a course is played.
#include <vector>

#include "platform/aim_input.h"

namespace platform {

class PointerAim final : public AimInput {
 public:
  void start_aiming() override;
  void stop_aiming() override;
  std::vector<PointerMotion> follow() override;
  std::vector<PointerMotion> follow_to_button(int button, bool down) override;
  std::vector<PointerMotion> moved(int x, int y, int width, int height) override;
  void passed(int x, int y) override;
  // Puts the pointer at the screen position (w / 2, h / 2).
  void resized(int w, int h) override;

 private:
  // With raw motion: the movements reported so far; places the pointer, and
  // gives raw motion up where the pointer keeps moving without it.
  void place(int x, int y, int width, int height, std::vector<PointerMotion>& movements);
  void follow_into(std::vector<PointerMotion>& movements);
  // Counts the raw movements taken, for matching with motion events, and
  // hands them on while a course runs.
  void take(const std::vector<PointerMotion>& taken, std::vector<PointerMotion>& movements);
  void recentre_near_edge(int x, int y, int width, int height) const;

  // Between start_aiming and stop_aiming. Outside (on the results, where the
  // pointer is free) raw movements turn nothing and nothing is pulled back.
  bool aiming_ = false;
  bool pointer_seen_ = false;  // the first motion event only sets the reference
  int xo_ = 0;                 // where the previous motion event was
  int yo_ = 0;
  // Raw movements not yet matched by a motion event that moved the pointer
  // (bounded), and such motion events in a row that found none.
  int unmatched_raw_motion_ = 0;
  int moves_without_raw_motion_ = 0;
};

}  // namespace platform
