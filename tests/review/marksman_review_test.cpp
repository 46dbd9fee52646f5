// Every shipped course played through by the course prover's marksman: the
// review of its run counts the shots and hits the run itself counted.
#include <gtest/gtest.h>

#include <string>

#include "play/headless_run.h"
#include "replay/replay_file.h"
#include "review/shot_review.h"
#include "review/summary.h"
#include "tools/course_prover/marksman_run.h"

namespace {

replay::Replay marksman_run(const std::string& name) {
  const Run_Start start = course::course_start(std::string(QS_DATA_DIR) + "/" + name, 0);
  const course::Marksman_Run played = course::record_marksman_run(start, replay::kMaxTicks);
  EXPECT_TRUE(played.ended) << name << " did not end";
  return played.recorded;
}

TEST(MarksmanReview, ShotsAndHitsEqualTheRunsResultOnEveryShippedCourse) {
  for (const char* name : {"basic.txt", "advanced.txt", "sniper.txt", "extreme.txt"}) {
    SCOPED_TRACE(name);
    const replay::Replay recorded = marksman_run(name);
    ASSERT_GT(recorded.result.shots, 0) << "the marksman did not play";
    const review::Review reviewed = review::review_run(recorded);
    EXPECT_TRUE(reviewed.ended);
    EXPECT_EQ(reviewed.result, recorded.result);
    EXPECT_TRUE(reviewed.hits_agree);
    const review::Summary summary = review::summarize(reviewed.shots);
    EXPECT_EQ(summary.shots, static_cast<std::size_t>(recorded.result.shots));
    EXPECT_EQ(summary.hits, static_cast<std::size_t>(recorded.result.hits));
    // The marksman aims at figures in flight.
    EXPECT_GT(summary.aimed, summary.shots / 2);
    EXPECT_GT(summary.figures_shot_at, 0u);
  }
}

}  // namespace
