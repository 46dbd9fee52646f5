// The golden trace: the same script gives the same checksum however often
// it is played, and a tiny change of one input changes it.
#include "tools/golden_trace/golden_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "play/headless_run.h"
#include "play/play_listener.h"
#include "replay/replay_file.h"
#include "world/random.h"

namespace {

const std::string course = std::string(QS_SOURCE_DIR) + "/data/extreme.txt";
constexpr std::int32_t kTicks = 1500;

TEST(GoldenTrace, RepeatsExactlyWhateverRanBefore) {
  const auto inputs = golden::script(kTicks);
  const std::string first = golden::trace(course, inputs, kTicks);
  seed_random15(77);  // the run seeds the sequence itself
  EXPECT_EQ(golden::trace(course, inputs, kTicks), first);
  EXPECT_EQ(first.size(), 16u);
}

TEST(GoldenTrace, ATinyChangeOfOneAimChangesIt) {
  const auto inputs = golden::script(kTicks);
  const std::string golden_value = golden::trace(course, inputs, kTicks);
  // One aim a tick (after the trips to the limits on the first four), so
  // each of these picks the last aim of that tick; a billionth of a pixel
  // is far below anything a player could do on purpose.
  for (const std::size_t tick : {0u, 200u, 1400u}) {
    auto changed = inputs;
    replay::Input* last = nullptr;
    for (auto& in : changed) {
      if (in.kind == replay::InputKind::aim && in.tick == static_cast<std::int32_t>(tick)) last = &in;
    }
    ASSERT_NE(last, nullptr);
    last->dx += 1e-9;
    EXPECT_NE(golden::trace(course, changed, kTicks), golden_value) << "tick " << tick;
  }
}

TEST(GoldenTrace, TheScriptPlaysSeveralCoursesAndHits) {
  const auto inputs = golden::script(3000);
  int aims = 0, clicks = 0, retries = 0;
  for (const auto& in : inputs) {
    aims += in.kind == replay::InputKind::aim;
    clicks += in.kind == replay::InputKind::click;
    retries += in.kind == replay::InputKind::key;
  }
  EXPECT_EQ(aims, 3000 + 8);  // one a tick, and eight to the aim's limits and back
  EXPECT_EQ(clicks, 1500);
  EXPECT_EQ(retries, 120);
  int fractional = 0;
  for (const auto& in : inputs) fractional += in.kind == replay::InputKind::aim && in.dx != std::floor(in.dx);
  EXPECT_GT(fractional, 100);
}

// Where the aim stood before each input the scene heard: its extremes.
class Aim_Range final : public Play_Listener {
 public:
  void course_started(const Play_State&, const Gamesystem&) override {}
  void input(const Play_State& play, const replay::Input&) override {
    yaw_min = std::min(yaw_min, play.yaw);
    yaw_max = std::max(yaw_max, play.yaw);
    pitch_min = std::min(pitch_min, play.pitch);
    pitch_max = std::max(pitch_max, play.pitch);
  }
  void course_finished(const Play_State&) override {}
  double yaw_min = 0, yaw_max = 0, pitch_min = 0, pitch_max = 0;
};

TEST(GoldenTrace, TheScriptTakesTheAimToEachOfItsLimits) {
  std::ifstream file(course);
  std::ostringstream text;
  text << file.rdbuf();
  Run_Start start;
  start.course_name = course;
  start.course_text = text.str();
  Aim_Range range;
  Headless_Run run(start, &range);
  const auto inputs = golden::script(kTicks);
  std::size_t next = 0;
  for (std::int32_t t = 0; t < 5; ++t) {
    while (inputs[next].tick <= t) run.deliver(inputs[next++]);
    run.tick();
  }
  EXPECT_EQ(range.yaw_max, 45);
  EXPECT_EQ(range.yaw_min, -45);
  EXPECT_EQ(range.pitch_min, -60);
  EXPECT_EQ(range.pitch_max, 20);
}

// The run goes through the replay file: recorded, written, read back and
// played again, it is the same run, and the replay holds what a replay may.
TEST(GoldenTrace, TheRunPlayedFromItsReplayIsTheLiveRun) {
  std::string live;
  std::string error;
  const std::string replayed = golden::trace_through_replay(course, kTicks, live, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(replayed, live);
  EXPECT_EQ(live, golden::trace(course, golden::script(kTicks), kTicks));
  replay::Replay recorded;
  golden::trace(course, golden::script(kTicks), kTicks, &recorded);
  EXPECT_EQ(replay::problem(recorded), "");
  EXPECT_GT(recorded.inputs.size(), static_cast<std::size_t>(kTicks));
}

}  // namespace
