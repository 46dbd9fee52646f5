/*
 * Runs the play scene with no window: the constructor sets up a game system and a scene from a
 * Run_Start, deliver passes recorded inputs, tick runs the timer, and play_back drives both from
 * an input list until the course ends or a tick limit is reached.
 */
#include "play/headless_run.h"

#include "platform/console.h"
#include "sound/effect.h"
#include "states/mouse_codes.h"
#include "world/random.h"

// Swaps in a null effect sink and a quiet console, keeping the old ones; silence_ is declared
// first, so it is built before the rest of the run and undone after it.
Headless_Run::Silence::Silence()
    : effects_(set_effect_sink(nullptr)), quiet_(platform::set_console_quiet(true)) {}

Headless_Run::Silence::~Silence() {
  set_effect_sink(effects_);
  platform::set_console_quiet(quiet_);
}

Run_Start run_start_of(const replay::Replay& recorded) {
  Run_Start start;
  start.course_name = recorded.course_name;
  start.course_text = recorded.course_text;
  start.random_state = recorded.random_state;
  start.start_tick = recorded.start_tick;
  start.level = recorded.level;
  start.aim = recorded.aim;
  return start;
}

Headless_Run::Headless_Run(const Run_Start& start, Play_Listener* listener)
    : play_(std::make_unique<Play_State>()) {
  sys_.stagefile = start.course_name;
  sys_.level = start.level;
  sys_.clearlevel = 4;  // nothing left to unlock
  sys_.width = 600;
  sys_.height = 600;
  play_->keep_results = false;
  play_->listener = listener;
  play_->aim_sensitivity = start.aim;
  sys_.nowstate = play_.get();
  // Seeded before begin_course, which records the random state as the course's start.
  seed_random15(start.random_state);
  // The first course of a process sets the counter to 1; a replay's may
  // have started later.
  play_->resume_ticks(start.start_tick);
  play_->begin_course(start.course_text, &sys_);
}

Headless_Run::~Headless_Run() { play_->field.buttai_del(); }

void Headless_Run::deliver(const replay::Input& input) {
  if (!in_course()) return;
  switch (input.kind) {
    case replay::InputKind::aim:
      play_->turn_view(input.dx, input.dy);
      break;
    case replay::InputKind::click:
      play_->mouse(left_button, button_down, 0, 0, &sys_);
      break;
    case replay::InputKind::key: {
      const unsigned char k = input.key;
      // The scene's keyboard would exit the process on these keys.
      if (k == 27 || k == 'q' || k == 'Q') break;
      play_->keyboard(k, 0, 0, &sys_);
      break;
    }
  }
}

void Headless_Run::tick() {
  if (in_course()) play_->timer(0, &sys_);
}

Playback play_back(const Run_Start& start, const std::vector<replay::Input>& inputs,
                   std::int32_t tick_limit, Tick_Observer* observer) {
  Headless_Run run(start);
  std::size_t next = 0;
  while (!run.play().finished && run.play().ticks_played < tick_limit) {
    // Inputs must be sorted by tick: one stamped tick 3 is delivered after three ticks and before
    // the fourth, and the scan stops at the first later one.
    while (next < inputs.size() && inputs[next].tick <= run.play().ticks_played) {
      run.deliver(inputs[next++]);
    }
    run.tick();
    if (observer != nullptr) observer->ticked(run.play());
  }
  Playback playback;
  playback.ended = run.play().finished;
  playback.result = result_of(run.play());
  return playback;
}
