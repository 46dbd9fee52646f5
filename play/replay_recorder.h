#pragma once
// Records every course the play scene runs. A course's replay is handed on
// when the course ends, and again when the scene is left (Y, N, Esc, Q, the
// window closed) if inputs came in after the end, such as a turn of the aim
// on the results. A course left before its end is not kept.
//
// A replay holds at most replay::kMaxInputs inputs. A course that takes more
// before its end is no longer recorded (its inputs are let go at once) and
// is not kept: at its end the refusal hears why. Inputs on the results past
// the bound are not recorded; the replay of the course is kept as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "play/play_listener.h"
#include "replay/replay.h"

class Replay_Recorder final : public Play_Listener {
 public:
  // Takes each finished replay; `run` numbers the courses recorded, so that
  // a second call for the same run replaces the first.
  using Sink = std::function<void(const replay::Replay& recorded, std::int64_t run)>;

  // Told, in one line, why a finished course is not handed on.
  using Refusal = std::function<void(const std::string& why)>;

  explicit Replay_Recorder(Sink sink, Refusal refused = {})
      : sink_(std::move(sink)), refused_(std::move(refused)) {}

  void course_started(const Play_State& play, const Gamesystem& sys) override;
  void input(const Play_State& play, const replay::Input& input) override;
  void course_finished(const Play_State& play) override;
  // The window was closed.
  void leave();

  // The course being recorded, as recorded so far.
  const replay::Replay& current() const { return current_; }

 private:
  void hand_on();

  Sink sink_;
  Refusal refused_;
  replay::Replay current_;
  std::int64_t run_ = 0;
  bool recording_ = false;
  bool too_long_ = false;  // this course took more inputs than a replay holds
  bool finished_ = false;
  bool handed_on_ = false;
  std::size_t inputs_handed_on_ = 0;
};
