/*
 * Records each course the play scene runs as a replay::Replay and passes finished ones to the
 * sink. course_started resets the replay and fills its start fields from the scene and the
 * Gamesystem. input appends inputs up to the bound. course_finished stamps the result and hands
 * the replay on, or reports the refusal. After the end, inputs on the results are still appended,
 * and a key or leave() hands the replay on once more. hand_on skips a call when no input was added
 * since the last one.
 */
#include "play/replay_recorder.h"

#include <vector>

#include "play/play_state.h"
#include "play/run_result.h"
#include "replay/replay_file.h"
#include "states/gamesystem.h"

void Replay_Recorder::course_started(const Play_State& play, const Gamesystem& sys) {
  // A fresh Replay, so no input or result of the previous course carries over.
  current_ = replay::Replay{};
  current_.course_name = sys.stagefile;
  current_.course_text = play.course_text;
  current_.random_state = play.start_random_state;
  current_.start_tick = play.field.tick;
  current_.level = sys.level;
  current_.aim = play.aim_sensitivity;
  // run_ is passed to the sink, so each course keeps one number however many times it is handed
  // on.
  ++run_;
  recording_ = true;
  too_long_ = false;
  finished_ = false;
  handed_on_ = false;
  inputs_handed_on_ = 0;
}

void Replay_Recorder::input(const Play_State&, const replay::Input& input) {
  if (!recording_) return;
  // Below the bound an input is kept whether or not the course has ended.
  if (current_.inputs.size() < replay::kMaxInputs) {
    current_.inputs.push_back(input);
  } else if (!finished_) {
    // The course can no longer be kept: its memory goes now, not at its end.
    std::vector<replay::Input>().swap(current_.inputs);
    // course_finished reads too_long_, not recording_, to learn why nothing is handed on.
    recording_ = false;
    too_long_ = true;
    return;
  }
  // Before the end nothing more is done. After it, the input above is already appended if there
  // was room.
  if (!finished_) return;
  if (input.kind == replay::InputKind::key) {
    // Every key heard after the end leaves the scene.
    hand_on();
    recording_ = false;
  }
}

void Replay_Recorder::course_finished(const Play_State& play) {
  // The flag is cleared so the refusal is told once. recording_ was already cleared when the bound
  // was passed.
  if (too_long_) {
    too_long_ = false;
    if (refused_) {
      refused_("the course took more than " + std::to_string(replay::kMaxInputs) +
               " inputs, more than a replay may hold");
    }
    return;
  }
  // A course not started, or already stopped by a key or the bound.
  if (!recording_) return;
  current_.result = result_of(play);
  finished_ = true;
  hand_on();
}

void Replay_Recorder::leave() {
  // Only a finished course is handed on here. One left before its end is dropped.
  if (recording_ && finished_) hand_on();
  recording_ = false;
}

void Replay_Recorder::hand_on() {
  // Calls with nothing new are skipped. For example, the end hands on 500 inputs, a key adds a
  // 501st and hands on again, and leave then sees 501 == 501 and does nothing.
  if (handed_on_ && inputs_handed_on_ == current_.inputs.size()) return;
  handed_on_ = true;
  inputs_handed_on_ = current_.inputs.size();
  if (sink_) sink_(current_, run_);
}
