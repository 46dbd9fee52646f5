#include "tests/support/recorders.h"

#include <algorithm>

// chosen_before_ is declared first, so the choice is read before set_effect_sink installs the
// recorder; with none chosen, the destructor resets instead.
EffectRecorder::EffectRecorder() : chosen_before_(effect_sink_chosen()), previous_(set_effect_sink(this)) {}
EffectRecorder::~EffectRecorder() {
  if (chosen_before_) {
    set_effect_sink(previous_);
  } else {
    reset_effect_sink();
  }
}
void EffectRecorder::play(const char* file) { played.emplace_back(file); }

PointerRecorder::PointerRecorder(int origin_x, int origin_y)
    : origin_x_(origin_x), origin_y_(origin_y), previous_(platform::set_pointer_backend(this)) {}
PointerRecorder::~PointerRecorder() { platform::set_pointer_backend(previous_); }
void PointerRecorder::hide() { ++hides; }
void PointerRecorder::warp(int x, int y) { warps.emplace_back(x, y); }
void PointerRecorder::window_origin(int& x, int& y) const {
  x = origin_x_;
  y = origin_y_;
}
bool PointerRecorder::reports_motion() const { return raw; }
void PointerRecorder::take_motion(std::vector<platform::PointerMotion>& out) {
  ++takes;
  out.insert(out.end(), motion.begin(), motion.end());
  motion.clear();
}
void PointerRecorder::take_motion_until(std::uint32_t time, std::vector<platform::PointerMotion>& out) {
  ++takes;
  const auto later = std::find_if(motion.begin(), motion.end(), [time](const platform::PointerMotion& m) {
    return !platform::at_or_before(m.time, time);
  });
  out.insert(out.end(), motion.begin(), later);
  motion.erase(motion.begin(), later);
}
// Erases the match and every event queued before it, so skipped events of other buttons or states
// are dropped.
bool PointerRecorder::button_time(int button, bool down, std::uint32_t& time) {
  const auto found = std::find_if(button_events.begin(), button_events.end(),
                                  [&](const ButtonEvent& e) { return e.button == button && e.down == down; });
  if (found == button_events.end()) return false;
  time = found->time;
  button_events.erase(button_events.begin(), found + 1);
  return true;
}
void PointerRecorder::confine(bool on) { confines.push_back(on); }
void PointerRecorder::give_up_raw_motion() {
  ++raw_given_up;
  raw = false;
}
