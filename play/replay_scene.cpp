/*
 * Plays a recorded Replay back through its own Play_State. state_init restores the level, course
 * name, aim and random seed, resumes the tick counter at the recorded start, and begins the course
 * from the stored text. Each timer call first applies every recorded input whose tick has been
 * reached, then advances the scene one tick. So inputs land on the same ticks they were recorded
 * on.
 */
#include "play/replay_scene.h"

#include <cstdlib>

#include "states/gamesystem.h"
#include "states/mouse_codes.h"
#include "world/random.h"

void Replay_State::state_init(Gamesystem* sys) {
  sys->level = recorded_.level;
  sys->stagefile = recorded_.course_name;
  // No results are kept and no listener is attached, so watching a replay neither records it again
  // nor adds to the results.
  play_.keep_results = false;
  play_.listener = nullptr;
  play_.aim_sensitivity = recorded_.aim;
  // Seeded before begin_course, so the course draws the same random sequence it drew when
  // recorded.
  seed_random15(recorded_.random_state);
  play_.resume_ticks(recorded_.start_tick);
  play_.begin_course(recorded_.course_text, sys);
  next_ = 0;
}

void Replay_State::keyboard(unsigned char key, int, int, Gamesystem*) {
  if (key == 27 || key == 'q' || key == 'Q') std::exit(0);
}

void Replay_State::timer(int value, Gamesystem* sys) {
  const auto& inputs = recorded_.inputs;
  // An input recorded at tick t is applied before the timer that follows ticks_played reaching t.
  // next_ keeps the place between calls.
  for (; next_ < inputs.size() && inputs[next_].tick <= play_.ticks_played; ++next_) {
    const replay::Input& in = inputs[next_];
    switch (in.kind) {
      case replay::InputKind::aim:
        play_.turn_view(in.dx, in.dy);
        break;
      case replay::InputKind::click:
        // A click is replayed as a left-button press at (0, 0).
        play_.mouse(left_button, button_down, 0, 0, sys);
        break;
      case replay::InputKind::key:
        // The key that left the results: the watcher stays on them.
        break;
    }
  }
  play_.timer(value, sys);
}

void Replay_State::display(Gamesystem* sys) { play_.display(sys); }
