#include "platform/pointer_aim.h"

#include <algorithm>

#include "platform/pointer.h"

namespace platform {
namespace {

// Motion events in a row that move the pointer with no raw motion before the
// game stops waiting for raw motion: a single one is the pointer coming back
// into the window, or a warp by another program. Raw movements are matched
// with motion events by count, since a tick may take a burst of them before
// the window's motion events come; the bound keeps movements against the
// window's edge, which move no pointer, from hiding a change of device.
constexpr int moves_to_give_up_raw_motion = 3;
constexpr int max_unmatched_raw_motion = 64;

}  // namespace

void PointerAim::start_aiming() {
  pointer_hide();
  // Warps made before play (a resize in the menu, a pull-back whose echo came
  // after the course ended) are no echo to wait for now; nor are movements
  // made in the menu an aim.
  pointer_forget_warps();
  pointer_take_motion();
  unmatched_raw_motion_ = 0;
  moves_without_raw_motion_ = 0;
  aiming_ = true;
  pointer_confine(true);
}

void PointerAim::stop_aiming() {
  aiming_ = false;
  pointer_confine(false);
}

void PointerAim::take(const std::vector<PointerMotion>& taken, std::vector<PointerMotion>& movements) {
  if (!aiming_) return;
  for (const PointerMotion& motion : taken) {
    unmatched_raw_motion_ = std::min(unmatched_raw_motion_ + 1, max_unmatched_raw_motion);
    movements.push_back(motion);
  }
}

void PointerAim::follow_into(std::vector<PointerMotion>& movements) { take(pointer_take_motion(), movements); }

std::vector<PointerMotion> PointerAim::follow() {
  std::vector<PointerMotion> movements;
  follow_into(movements);
  return movements;
}

std::vector<PointerMotion> PointerAim::follow_to_button(int button, bool down) {
  std::vector<PointerMotion> movements;
  std::uint32_t at = 0;
  if (pointer_button_time(button, down, at)) {
    take(pointer_take_motion_until(at), movements);
  } else {
    follow_into(movements);
  }
  return movements;
}

std::vector<PointerMotion> PointerAim::moved(int x, int y, int width, int height) {
  std::vector<PointerMotion> movements;
  if (pointer_reports_motion()) {
    place(x, y, width, height, movements);
    if (pointer_reports_motion()) return movements;
    // Raw motion was given up: this event is the first of the old way.
    pointer_seen_ = false;
  }
  if (!pointer_seen_) {
    pointer_seen_ = true;
    xo_ = x;
    yo_ = y;
  } else if (pointer_take_echo(x, y)) {
    // The echo of a pull-back: only the reference moves.
    xo_ = x;
    yo_ = y;
    return movements;
  }
  // Each real movement counts from the previous event, so movements that
  // arrive in a burst before their echoes are neither lost nor doubled.
  movements.push_back({static_cast<double>(x - xo_), static_cast<double>(y - yo_)});
  xo_ = x;
  yo_ = y;
  pointer_warp(width / 2, height / 2);
  return movements;
}

void PointerAim::place(int x, int y, int width, int height, std::vector<PointerMotion>& movements) {
  follow_into(movements);
  // A pull-back moves the pointer but is no movement of the mouse.
  const bool echo = pointer_take_echo(x, y);
  const bool moved = pointer_seen_ && (x != xo_ || y != yo_);
  if (!aiming_) {
    // The results: the pointer is free, and raw motion is not asked for, so
    // there is nothing to match and nothing to pull back.
  } else if (echo || !moved) {
    // Nothing to match.
  } else if (unmatched_raw_motion_ > 0) {
    --unmatched_raw_motion_;
    moves_without_raw_motion_ = 0;
  } else if (++moves_without_raw_motion_ == moves_to_give_up_raw_motion) {
    pointer_give_up_raw_motion();
    moves_without_raw_motion_ = 0;
    return;
  }
  pointer_seen_ = true;
  xo_ = x;
  yo_ = y;
  if (aiming_) recentre_near_edge(x, y, width, height);
}

// Raw motion goes on at the window's edge, but a pointer that stays there
// would leave the window where confining it is not possible yet; well inside,
// it is left alone.
void PointerAim::recentre_near_edge(int x, int y, int width, int height) const {
  const int margin_x = width / 8;
  const int margin_y = height / 8;
  if (x > margin_x && x < width - margin_x && y > margin_y && y < height - margin_y) return;
  pointer_warp(width / 2, height / 2);
}

// No scene but play aims, yet the echoes of warps made meanwhile (by a resize,
// or a pull-back just before the course ended) still come, and must not stay
// pending to be mistaken for a real movement later.
void PointerAim::passed(int x, int y) { pointer_take_echo(x, y); }

void PointerAim::resized(int w, int h) { pointer_warp_screen(w / 2, h / 2); }

}  // namespace platform
