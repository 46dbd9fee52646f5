// The records plot's points: scaled into the box, one column a pixel for a
// long history.
#include "records/records_plot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds basic.txt entries with only stage and rate set, in the given order. by_course(...)[0] is
// then that single course.
records::Log log_of(const std::vector<std::pair<int, int>>& stage_rate) {
  records::Log log;
  for (const auto& [stage, rate] : stage_rate) {
    records::Entry e;
    e.course = "basic.txt";
    e.stage = stage;
    e.hit_rate = rate;
    log.entries.push_back(e);
  }
  return log;
}

// Three attempts on a 200-wide box sit at x = 0, 100 and 200. Rates are scaled by the top rate of
// 100 to a height of 100, so 50 maps to 50. Stages are scaled by the top stage of 6, so 6 maps to
// 100 and 3 maps to 50.
TEST(RecordsPlot, PointsSpanTheBoxScaledToTheHighestValues) {
  const records::Log log = log_of({{1, 50}, {3, 100}, {6, 25}});
  const Records_Plot plot = records_plot(records::by_course(log)[0], 200.0, 100.0);
  ASSERT_EQ(plot.points.size(), 3u);
  EXPECT_EQ(plot.top_rate, 100);
  EXPECT_EQ(plot.top_stage, 6);
  EXPECT_DOUBLE_EQ(plot.points[0].x, 0.0);
  EXPECT_DOUBLE_EQ(plot.points[1].x, 100.0);
  EXPECT_DOUBLE_EQ(plot.points[2].x, 200.0);
  EXPECT_DOUBLE_EQ(plot.points[0].rate, 50.0);
  EXPECT_DOUBLE_EQ(plot.points[1].rate, 100.0);
  EXPECT_DOUBLE_EQ(plot.points[2].stage, 100.0);
  EXPECT_DOUBLE_EQ(plot.points[1].stage, 50.0);
}

// A lone attempt is placed at x = 150, the middle of 300. Its rate of 150 becomes the top rate, so
// it maps to the full height of 90.
TEST(RecordsPlot, RatesAboveAHundredRaiseTheTopAndOneAttemptStandsInTheMiddle) {
  const Records_Plot one = records_plot(records::by_course(log_of({{2, 150}}))[0], 300.0, 90.0);
  ASSERT_EQ(one.points.size(), 1u);
  EXPECT_EQ(one.top_rate, 150);
  EXPECT_DOUBLE_EQ(one.points[0].x, 150.0);
  EXPECT_DOUBLE_EQ(one.points[0].rate, 90.0);
}

// 1000 attempts on a 100-wide box become 100 points of ten attempts each. Stages alternate between
// 2 and 4, with a mean of 3; against a top of 4 on a height of 100 that is 75. The rate is 20 for
// the first half and 80 for the second.
TEST(RecordsPlot, ALongHistoryIsAveragedIntoOneColumnAPixel) {
  std::vector<std::pair<int, int>> attempts;
  for (int i = 0; i < 1000; ++i) attempts.emplace_back(i % 2 == 0 ? 2 : 4, i < 500 ? 20 : 80);
  const Records_Plot plot = records_plot(records::by_course(log_of(attempts))[0], 100.0, 100.0);
  ASSERT_EQ(plot.points.size(), 100u);
  EXPECT_DOUBLE_EQ(plot.points.front().rate, 20.0);
  EXPECT_DOUBLE_EQ(plot.points.back().rate, 80.0);
  EXPECT_DOUBLE_EQ(plot.points[10].stage, 75.0) << "the mean of stages 2 and 4, of 4";
}

}  // namespace
