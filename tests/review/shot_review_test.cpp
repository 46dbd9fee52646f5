// The shot review on runs whose answers are known: still and moving figures
// placed by the test, shots aimed at them by whole tenths of degrees.
#include "review/shot_review.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "play/headless_run.h"
#include "review/summary.h"
#include "world/angle.h"
#include "world/hito.h"

namespace {

// One stage whose only figure comes after a very long delay: the figures of
// a test are placed by hand, and the course runs on.
Run_Start quiet_course() {
  Run_Start start;
  start.course_name = "review_test.txt";
  start.course_text = "1\n1 10\n0 6 -100 0 90 0 0 1 100000 1.0 0\n";
  return start;
}

// A figure of size 0.5 (hit reach 0.866 + the bullet's 0.26) at `distance`
// from the eye, `yaw` degrees right of straight ahead at eye height, moving
// across at `speed` units a second.
void place_figure(Headless_Run& run, double yaw, double distance, double speed = 0.0) {
  auto figure = std::make_unique<hito>();
  figure->life = 100.0;
  figure->pos = {distance * std::sin(rad(yaw)), 6.0, -distance * std::cos(rad(yaw))};
  figure->size = 0.5;
  figure->vel = {speed, 0.0, 0.0};
  figure->pattern = 5;
  figure->syoki();
  run.scene().field.buttai_insert(std::move(figure));
}

// Turns the aim to (yaw, pitch) degrees, fires one shot and plays on until
// the bullet is gone.
std::vector<review::Shot> fire_at(Headless_Run& run, review::Shot_Watcher& watcher, double yaw, double pitch) {
  replay::Input aim;
  aim.kind = replay::InputKind::aim;
  aim.dx = yaw * 5.0;  // 0.2 degrees a pixel
  aim.dy = pitch * 5.0;
  run.deliver(aim);
  replay::Input click;
  click.kind = replay::InputKind::click;
  run.deliver(click);
  for (int tick = 0; tick < 20; ++tick) {
    watcher.before_tick(run.play());
    run.tick();
    watcher.after_tick(run.play());
  }
  EXPECT_TRUE(run.play().field.tamaset.empty()) << "the bullet is still flying";
  return watcher.shots();
}

TEST(ShotReview, StillFiguresGiveTheAimsOffsetAsTheMiss) {
  struct Case {
    const char* name;
    double aim_yaw, aim_pitch;  // pitch positive looks down
    double figure_yaw;
    int hits;
    double miss_x, miss_y;  // right, high
  };
  const Case cases[] = {
      {"1 degree left", 4.0, 0.0, 5.0, 0, -1.0, 0.0},
      {"1 degree right", 6.0, 0.0, 5.0, 0, 1.0, 0.0},
      {"2 degrees high", -10.0, -2.0, -10.0, 0, 0.0, 2.0},
      {"1.4 low and left", 2.0, 1.4, 3.0, 0, -1.0, -1.4},
      {"a hit", 5.0, 0.0, 5.0, 1, 0.0, 0.0},
      {"a near hit is a hit", 5.4, 0.0, 5.0, 1, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Headless_Run run(quiet_course());
    place_figure(run, c.figure_yaw, 100.0);
    place_figure(run, -30.0, 60.0);  // a decoy far off the line
    review::Shot_Watcher watcher;
    const std::vector<review::Shot> shots = fire_at(run, watcher, c.aim_yaw, c.aim_pitch);
    ASSERT_EQ(shots.size(), 1u);
    const review::Shot& shot = shots[0];
    EXPECT_TRUE(shot.aimed);
    EXPECT_EQ(shot.hits, c.hits);
    EXPECT_EQ(run.play().field.hits, c.hits) << "the game itself scored otherwise";
    EXPECT_EQ(watcher.hits_found(), c.hits);
    // The game's degrees are converted with 3.14159265 for pi: 1e-9 apart.
    EXPECT_NEAR(shot.miss_x, c.miss_x, 1e-6);
    EXPECT_NEAR(shot.miss_y, c.miss_y, 1e-6);
    EXPECT_EQ(shot.lead, 0.0) << "a still figure has no motion to lead";
    if (c.hits == 0) {
      EXPECT_NEAR(shot.distance, 100.0 * std::sin(std::hypot(c.miss_x, c.miss_y) * M_PI / 180.0), 0.05);
    }
  }
}

TEST(ShotReview, AShotWithNoFigureInFlightIsNotAimed) {
  Headless_Run run(quiet_course());
  review::Shot_Watcher watcher;
  const std::vector<review::Shot> shots = fire_at(run, watcher, 0.0, 0.0);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FALSE(shots[0].aimed);
  EXPECT_EQ(shots[0].hits, 0);
  EXPECT_EQ(review::summarize(shots).aimed, 0u);
}

TEST(ShotReview, AShotAtWhereAMovingFigureStandsFallsBehindIt) {
  // 100 units away moving right at 100 a second (1 a tick): the bullet takes
  // two ticks, by which the figure has gone about 1.1 degrees on.
  struct Case {
    double aim_yaw;
    bool behind;
  };
  for (const Case c : {Case{0.0, true}, Case{-2.0, true}, Case{4.0, false}}) {
    SCOPED_TRACE(c.aim_yaw);
    Headless_Run run(quiet_course());
    place_figure(run, 0.0, 100.0, 100.0);
    review::Shot_Watcher watcher;
    const std::vector<review::Shot> shots = fire_at(run, watcher, c.aim_yaw, 0.0);
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_EQ(shots[0].hits, 0);
    EXPECT_GT(shots[0].motion_x, 0.0) << "the figure moves right";
    EXPECT_EQ(shots[0].lead < 0.0, c.behind) << "lead " << shots[0].lead;
    const review::Summary summary = review::summarize(shots);
    EXPECT_EQ(summary.behind, c.behind ? 1u : 0u);
    EXPECT_EQ(summary.ahead, c.behind ? 0u : 1u);
  }
}

review::Shot shot(std::int32_t tick, int hits, double x, double y, std::int32_t figure, std::int32_t launch,
                  double lead = 0.0) {
  review::Shot s;
  s.tick = tick;
  s.hits = hits;
  s.aimed = figure >= 0;
  s.figure = figure;
  s.figure_launch = launch;
  s.miss_x = x;
  s.miss_y = y;
  s.lead = lead;
  return s;
}

TEST(ShotReviewSummary, FiguresOfAKnownSetOfShots) {
  const std::vector<review::Shot> shots = {
      shot(10, 1, 0.0, 0.0, 0, 4),        // a hit, 0.6 s after its figure's launch
      shot(12, 0, -3.0, 4.0, 1, 2, -2.0),  // 5 degrees off, left and high, behind
      shot(15, 0, -1.0, 0.0, 1, 2, 0.5),   // its second shot: not a first shot
      shot(20, 2, 0.0, 0.0, 2, 20),       // one bullet through two figures, at once
      shot(30, 0, 0.0, 0.0, -1, 0),       // nothing in flight
  };
  const review::Summary s = review::summarize(shots);
  EXPECT_EQ(s.shots, 5u);
  EXPECT_EQ(s.hit_shots, 2u);
  EXPECT_EQ(s.hits, 3u);
  EXPECT_EQ(s.aimed, 4u);
  EXPECT_EQ(s.misses, 2u);
  EXPECT_DOUBLE_EQ(s.mean_miss, (0.0 + 5.0 + 1.0 + 0.0) / 4.0);
  EXPECT_DOUBLE_EQ(s.median_miss, 0.5);
  EXPECT_DOUBLE_EQ(s.bias_x, -2.0);
  EXPECT_DOUBLE_EQ(s.bias_y, 2.0);
  EXPECT_EQ(s.behind, 1u);
  EXPECT_EQ(s.ahead, 1u);
  EXPECT_DOUBLE_EQ(s.mean_lead, -0.75);
  EXPECT_EQ(s.figures_shot_at, 3u);
  EXPECT_DOUBLE_EQ(s.median_first_shot, 0.6);  // 0.6, 1.0 and 0.0 seconds
}

TEST(ShotReviewSummary, TheScatterHoldsEveryMissInARoundRange) {
  struct Case {
    double x, y;
    double range;
  };
  for (const Case c : {Case{0.0, 0.0, 1.0}, Case{-1.0, 0.5, 1.0}, Case{0.2, -1.01, 2.0}, Case{7.0, 0.0, 10.0},
                       Case{0.0, 100.0, 180.0}}) {
    EXPECT_EQ(review::scatter_range({shot(1, 0, c.x, c.y, 0, 0), shot(2, 0, 30.0, 30.0, -1, 0)}), c.range)
        << c.x << ", " << c.y << " (the shot with no figure does not count)";
  }
}

}  // namespace
