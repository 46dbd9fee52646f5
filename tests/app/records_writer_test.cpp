// What the game writes of each finished course besides its replay: one line
// in the results log per course, however often its replay is written, and
// a place in a ranking of its own for a course of one's own.
#include "app/records_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/library_listener.h"
#include "records/records_log.h"
#include "score/score.h"

namespace fs = std::filesystem;

namespace {

class RecordsWriter : public testing::Test {
 protected:
  // Each test runs in an empty folder under the temp directory, named by the process id, with a
  // "courses" folder inside it. The working directory moves there so the log and ranking names
  // resolve inside it. TearDown restores the old working directory before removing the folder.
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("records_writer_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "courses");
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  // A replay of a course with the given stage, hits, shots and cleared flag; lives (2) and the
  // title are fixed.
  static replay::Replay run_of(const std::string& course, int stage, int hits, int shots, bool cleared) {
    replay::Replay r;
    r.course_name = course;
    r.result.stage = stage;
    r.result.hits = hits;
    r.result.shots = shots;
    r.result.lives = 2;
    r.result.cleared = cleared;
    r.result.title = "警察官";
    return r;
  }

  fs::path previous_;
  fs::path dir_;
};

TEST_F(RecordsWriter, OneLinePerCourseWithItsResultAndReplay) {
  Records_Writer writer(records::log_file_name);
  const replay::Replay first = run_of("basic.txt", 5, 30, 40, true);
  writer.note(first, 1, "replays/20261212-231105-00_basic_s6_75pct_clear.qsr");
  // The same replay noted again with the same number must not add a second log line.
  writer.note(first, 1, "replays/20261212-231105-00_basic_s6_75pct_clear.qsr");  // kept again on leaving
  writer.note(run_of("sniper.txt", 2, 0, 0, false), 2, "");
  const records::Log log = records::read_log(records::log_file_name);
  ASSERT_EQ(log.entries.size(), 2u);
  const records::Entry& e = log.entries[0];
  EXPECT_EQ(e.course, "basic.txt");
  // Stage 5 in the replay becomes 6 in the log.
  EXPECT_EQ(e.stage, 6) << "the stage reached counts from 1";
  EXPECT_EQ(e.hits, 30);
  EXPECT_EQ(e.shots, 40);
  // 30 hits of 40 shots gives 75.
  EXPECT_EQ(e.hit_rate, 75);
  EXPECT_EQ(e.lives, 2);
  EXPECT_TRUE(e.cleared);
  EXPECT_EQ(e.title, "警察官");
  EXPECT_EQ(e.replay, "20261212-231105-00_basic_s6_75pct_clear.qsr") << "the file's name, not its path";
  EXPECT_EQ(e.date.size(), 19u);
  EXPECT_EQ(log.entries[1].replay, "") << "no replay was kept";
  // A course outside courses/ gets no ranking file of its own.
  EXPECT_FALSE(fs::exists("courses/sniper.ranking"));
}

TEST_F(RecordsWriter, ACourseOfOnesOwnIsRankedInItsOwnFileAndKeptByItsPlainName) {
  Records_Writer writer(records::log_file_name);
  const replay::Replay mine = run_of("courses/mine.txt", 2, 9, 10, false);
  writer.note(mine, 1, "");
  writer.note(run_of("courses/mine.txt", 4, 1, 10, true), 2, "");
  Score ranking;
  ranking.file_open("courses/mine.ranking");
  ASSERT_EQ(ranking.records.size(), 2u);
  EXPECT_EQ(ranking.records[0].stage, 2) << "best first: 2 × 100 + 90 × 10 points";
  EXPECT_EQ(ranking.records[1].hitrate, 10);
  EXPECT_EQ(records::read_log(records::log_file_name).entries[0].course, "courses/mine.txt");

  // kept_replay drops the "courses/" folder from the course name; a plain name stays as it is.
  EXPECT_EQ(kept_replay(mine).course_name, "mine.txt");
  EXPECT_EQ(kept_replay(run_of("basic.txt", 0, 0, 0, false)).course_name, "basic.txt");
}

}  // namespace
