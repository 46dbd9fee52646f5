#pragma once
// Stands between the play scene and the replay recorder: a course of one's
// own keeps no progress and enters no place in the game's ranking, retried
// or not. Everything heard goes on to the recorder.
#include "play/play_listener.h"
#include "replay/replay.h"

class Library_Listener final : public Play_Listener {
 public:
  Library_Listener(Play_Listener& next, Play_State& play) : next_(next), play_(play) {}

  void course_started(const Play_State& play, const Gamesystem& sys) override;
  void input(const Play_State& play, const replay::Input& input) override { next_.input(play, input); }
  void course_finished(const Play_State& play) override { next_.course_finished(play); }

 private:
  Play_Listener& next_;
  Play_State& play_;
};

// The replay as it is kept: a replay names its course by a plain file name,
// so a course of one's own goes by its name in its folder; its text is in
// the replay all the same.
replay::Replay kept_replay(const replay::Replay& recorded);
