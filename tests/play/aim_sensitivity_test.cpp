// The aim sensitivity: how far a movement turns the view, and a run made at
// any sensitivity played back from its replay, file and all.
#include <GL/freeglut.h>

#include <string>
#include <vector>

#include "play/headless_run.h"
#include "play/replay_recorder.h"
#include "play/run_trace.h"
#include "replay/replay_file.h"
#include "tests/play/play_fixture.h"
#include "world/random.h"

namespace {

replay::AimSensitivity sensitivity(double degrees, double vertical = 1.0, bool invert = false) {
  replay::AimSensitivity aim;
  aim.degrees_per_count = degrees;
  aim.vertical_factor = vertical;
  aim.invert_vertical = invert;
  return aim;
}

// Holds a movement in counts for turn_view, or an aim in degrees as (yaw, pitch) when aims_after
// reuses it.
struct Turn {
  double dx, dy;
};

// Movements that stay inside the limits at 0.2 degrees a count: whole,
// fractional and fixed-point counts, and turns back.
const std::vector<Turn> kMovements = {{10, -5}, {0.5, 0.25}, {-3.75, 12}, {1.0 / 4294967296.0, -7},
                                      {33, 20.125}, {-17.3, -9.9}};

class AimSensitivityTest : public PlayTest {
 protected:
  // The aim after each movement, from straight ahead, at this sensitivity.
  std::vector<Turn> aims_after(const replay::AimSensitivity& aim) {
    // The sensitivity is set before start, and start leaves the aim straight ahead, which is what
    // the expected values counted from zero assume.
    play.aim_sensitivity = aim;
    start(empty_stage(1), 1);
    std::vector<Turn> aims;
    for (const Turn& t : kMovements) {
      play.turn_view(t.dx, t.dy);
      aims.push_back({play.yaw, play.pitch});
    }
    return aims;
  }
};

TEST_F(AimSensitivityTest, TheDefaultTurnsAFifthOfADegreePerCount) {
  // Sums and fifths: after {10, -5} the aim is (2, -1); after {0.5, 0.25} as well it is (10.5/5,
  // -4.75/5) = (2.1, -0.95).
  const auto aims = aims_after(replay::AimSensitivity{});
  double x = 0, y = 0;
  for (std::size_t i = 0; i < kMovements.size(); ++i) {
    x += kMovements[i].dx;
    y += kMovements[i].dy;
    EXPECT_NEAR(aims[i].dx, x / 5, 1e-9) << i;
    EXPECT_NEAR(aims[i].dy, y / 5, 1e-9) << i;
  }
}

TEST_F(AimSensitivityTest, EachSettingScalesItsOwnAxisExactly) {
  const auto base = aims_after(sensitivity(0.2));
  struct Case {
    const char* what;
    replay::AimSensitivity aim;
    double across, up;  // exact powers of two, so the scaled aims are exact too
  };
  const Case cases[] = {
      {"a tenth of a degree turns exactly half as far", sensitivity(0.1), 0.5, 0.5},
      {"a vertical factor of a half halves the pitch alone", sensitivity(0.2, 0.5), 1, 0.5},
      {"inverted, the pitch turns the other way", sensitivity(0.2, 1, true), 1, -1},
      {"all three at once", sensitivity(0.1, 2, true), 0.5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto aims = aims_after(c.aim);
    for (std::size_t i = 0; i < base.size(); ++i) {
      EXPECT_EQ(aims[i].dx, base[i].dx * c.across) << i;
      EXPECT_EQ(aims[i].dy, base[i].dy * c.up) << i;
    }
    // The field is emptied with the same call TearDown makes, before the next case starts a course
    // again.
    play.field.buttai_del();
  }
}

TEST_F(AimSensitivityTest, TheLimitsStayWhereTheyAreAtAnySensitivity) {
  // Even at 0.001 degrees a count, 60000 counts turn 60 degrees of yaw and 42 of pitch (0.7
  // factor), so two turns pass 45 and 20, and three turns back pass -45 and -60.
  for (const double degrees : {0.001, 0.1, 0.3, 7.0, 10.0}) {
    SCOPED_TRACE(degrees);
    play.aim_sensitivity = sensitivity(degrees, 0.7);
    start(empty_stage(1), 1);
    play.turn_view(60000, 60000);
    play.turn_view(60000, 60000);
    EXPECT_EQ(play.yaw, 45);
    EXPECT_EQ(play.pitch, 20);
    play.turn_view(-60000, -60000);
    play.turn_view(-60000, -60000);
    play.turn_view(-60000, -60000);
    EXPECT_EQ(play.yaw, -45);
    EXPECT_EQ(play.pitch, -60);
    // Back from the limit at once, with no slack to take up first.
    play.turn_view(1, 1);
    EXPECT_GT(play.yaw, -45);
    EXPECT_GT(play.pitch, -60);
    play.field.buttai_del();
  }
}

TEST_F(AimSensitivityTest, AMoveAndItsReverseComeBackExactly) {
  play.aim_sensitivity = sensitivity(0.37, 1.3, true);
  start(empty_stage(1), 1);
  // The partial sums stay inside the limits (yaw at most about 14.7 degrees), so no clamp breaks
  // the exact return.
  for (const Turn& t : kMovements) play.turn_view(t.dx, t.dy);
  for (auto t = kMovements.rbegin(); t != kMovements.rend(); ++t) play.turn_view(-t->dx, -t->dy);
  EXPECT_EQ(play.yaw, 0);
  EXPECT_EQ(play.pitch, 0);
}

// Four figures fly up from the far end.
std::string figures_stage() { return "1 12\n" + spawner(0, 0, -60, 30, 85, 10, 180, 4, 0, 2, 0); }

TEST_F(AimSensitivityTest, ARunAtATenthOfADegreeReplaysFromItsFile) {
  std::vector<replay::Replay> handed;
  Replay_Recorder recorder([&handed](const replay::Replay& r, std::int64_t) { handed.push_back(r); });
  play.listener = &recorder;
  play.aim_sensitivity = sensitivity(0.1, 0.5);
  seed_random15(777);
  start(figures_stage(), 1);
  Run_Trace live;
  for (int t = 0; !play.finished && t < 5000; ++t) {
    // Yaw swings by 2 counts one way for 15 ticks and then the other way; pitch drops a count on
    // every seventh tick and rises a quarter on the others; every fourth tick fires.
    play.turn_view((t / 15) % 2 == 0 ? 2.0 : -2.0, t % 7 == 0 ? -1.0 : 0.25);
    if (t % 4 == 0) play.mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 0, 0, &sys);
    ticks(1);
    live.ticked(play);
  }
  ASSERT_TRUE(play.finished);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_TRUE(handed[0].aim == sensitivity(0.1, 0.5));

  const std::string file = replay::encode(handed[0]);
  // The byte just past the magic holds the file's version.
  EXPECT_EQ(file[sizeof replay::kMagic], 2) << "a run at another sensitivity is a version-2 file";
  const replay::Decoded read = replay::decode(file);
  ASSERT_TRUE(read.ok()) << read.error;
  Run_Trace again;
  // The tick limit is the run's own length plus 10, so playback has room to reach the end; its
  // trace must match the live run exactly.
  const Playback back = play_back(run_start_of(read.replay), read.replay.inputs, read.replay.result.ticks + 10, &again);
  EXPECT_TRUE(back.ended);
  EXPECT_TRUE(back.result == handed[0].result);
  EXPECT_EQ(again.hex(), live.hex());

  // The same inputs at the default sensitivity aim elsewhere.
  Run_Start at_default = run_start_of(read.replay);
  // Only the sensitivity changes, so a different trace shows that playback takes its aim from the
  // file.
  at_default.aim = replay::AimSensitivity{};
  Run_Trace elsewhere;
  play_back(at_default, read.replay.inputs, read.replay.result.ticks + 10, &elsewhere);
  EXPECT_NE(elsewhere.hex(), live.hex());
}

}  // namespace
