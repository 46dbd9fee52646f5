#include "tools/golden_trace/golden_script.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "play/headless_run.h"
#include "play/play_listener.h"
#include "play/run_trace.h"
#include "replay/replay_file.h"

namespace golden {
namespace {

// The first four ticks each begin with a trip past one limit of the aim and
// back to where it was: 1000 pixels is well past 45 degrees either way, 60
// up and 20 down (225, 300 and 100 pixels at 0.2 degrees a pixel), and the
// way back counts on that limit having held exactly. A limit that gives
// leaves the aim off by as much for the rest of the tick, which the tick's
// checksum takes in before any other trip could hide it.
constexpr double kFar = 1000;
constexpr struct {
  double dx, dy;  // the way out
  double x, y;    // the limit it stops at, in pixels
} kTrips[] = {
    {kFar, 0, 225, 0},    // right
    {-kFar, 0, -225, 0},  // left
    {0, -kFar, 0, -300},  // up
    {0, kFar, 0, 100},    // down
};

replay::Input aim_input(std::int32_t tick, double dx, double dy) {
  replay::Input aim;
  aim.tick = tick;
  aim.kind = replay::InputKind::aim;
  aim.dx = dx;
  aim.dy = dy;
  return aim;
}

// Hears every input the scene acts on and keeps it, stamped with the tick
// of the whole run rather than of its course.
class Whole_Run_Recorder final : public Play_Listener {
 public:
  explicit Whole_Run_Recorder(const std::int32_t& tick) : tick_(tick) {}
  void course_started(const Play_State&, const Gamesystem&) override {}
  void input(const Play_State&, const replay::Input& input) override {
    inputs.push_back(input);
    inputs.back().tick = tick_;
  }
  void course_finished(const Play_State&) override {}

  std::vector<replay::Input> inputs;

 private:
  const std::int32_t& tick_;
};

Run_Start start_of(const std::string& course_file) {
  std::ifstream file(course_file);
  std::ostringstream text;
  text << file.rdbuf();
  Run_Start start;
  start.course_name = course_file;
  start.course_text = text.str();
  return start;
}

std::string play(const Run_Start& start, const std::vector<replay::Input>& inputs, std::int32_t ticks,
                 replay::Replay* recorded) {
  std::int32_t t = 0;
  Whole_Run_Recorder recorder(t);
  Headless_Run run(start, recorded != nullptr ? &recorder : nullptr);
  Run_Trace checksum;
  std::size_t next = 0;
  for (; t < ticks; ++t) {
    while (next < inputs.size() && inputs[next].tick <= t) run.deliver(inputs[next++]);
    run.tick();
    checksum.ticked(run.play());
  }
  if (recorded != nullptr) {
    *recorded = replay::Replay{};
    // The replay names its course as the game does, without a folder.
    const std::size_t slash = start.course_name.rfind('/');
    recorded->course_name = slash == std::string::npos ? start.course_name : start.course_name.substr(slash + 1);
    recorded->course_text = start.course_text;
    recorded->random_state = start.random_state;
    recorded->start_tick = start.start_tick;
    recorded->level = start.level;
    recorded->inputs = std::move(recorder.inputs);
    recorded->result = result_of(run.play());
    recorded->result.ticks = ticks;
  }
  return checksum.hex();
}

}  // namespace

std::vector<replay::Input> script(std::int32_t ticks) {
  std::vector<replay::Input> inputs;
  // Where the aim stands, in pixels, while no limit and no new course has
  // reset it: the sum of the moves so far, exact in binary fractions.
  double x = 0;
  double y = 0;
  for (std::int32_t t = 0; t < ticks; ++t) {
    if (static_cast<std::size_t>(t) < std::size(kTrips)) {
      const auto& trip = kTrips[t];
      inputs.push_back(aim_input(t, trip.dx, trip.dy));
      inputs.push_back(aim_input(t, trip.dx != 0 ? x - trip.x : 0, trip.dy != 0 ? y - trip.y : 0));
    }
    // Sweeps 18 degrees either way and from level to 9 degrees up and back;
    // every seventh move has a fraction, alternately up and down.
    const double fraction = t % 7 != 0 ? 0.0 : ((t / 7) % 2 == 0 ? 0.375 : -0.375);
    const replay::Input aim = aim_input(t, (((t + 22) / 45) % 2 == 0 ? 4.0 : -4.0) + fraction,
                                        ((t / 30) % 2 == 0 ? -1.5 : 1.5) - fraction);
    x += aim.dx;
    y += aim.dy;
    inputs.push_back(aim);
    if (t % 2 == 0) {
      replay::Input click;
      click.tick = t;
      click.kind = replay::InputKind::click;
      inputs.push_back(click);
    }
    if (t % 25 == 24) {
      replay::Input retry;
      retry.tick = t;
      retry.kind = replay::InputKind::key;
      retry.key = 'y';
      inputs.push_back(retry);
    }
  }
  return inputs;
}

std::string trace(const std::string& course_file, const std::vector<replay::Input>& inputs,
                  std::int32_t ticks, replay::Replay* recorded) {
  return play(start_of(course_file), inputs, ticks, recorded);
}

std::string trace_through_replay(const std::string& course_file, std::int32_t ticks, std::string& live,
                                 std::string& error) {
  replay::Replay recorded;
  live = trace(course_file, script(ticks), ticks, &recorded);
  const replay::Decoded back = replay::decode(replay::encode(recorded));
  if (!back.ok()) {
    error = back.error;
    return {};
  }
  // Everything from the replay read back; a retry reads the course again
  // where the live run did.
  Run_Start start = run_start_of(back.replay);
  start.course_name = course_file;
  return play(start, back.replay.inputs, ticks, nullptr);
}

}  // namespace golden
