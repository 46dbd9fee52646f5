// Every shipped course played through by the course prover's marksman: the
// review of its run counts the shots and hits the run itself counted.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "play/headless_run.h"
#include "play/replay_recorder.h"
#include "replay/replay_file.h"
#include "review/shot_review.h"
#include "review/summary.h"
#include "tools/course_prover/marksman.h"

namespace {

replay::Replay marksman_run(const std::string& name) {
  std::ifstream file(std::string(QS_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  Run_Start start;
  start.course_name = name;
  start.course_text = text.str();
  replay::Replay recorded;
  Replay_Recorder recorder([&recorded](const replay::Replay& r, std::int64_t) { recorded = r; });
  Headless_Run run(start, &recorder);
  course::Marksman marksman(course::HumanLimits{});
  while (!run.play().finished && run.play().ticks_played < replay::kMaxTicks) {
    marksman.act(run.scene(), run.system());
    run.tick();
    marksman.observe(run.play().field);
  }
  return recorded;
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
