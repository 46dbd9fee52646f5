// The replays page's list: newest first, damaged files with their reason,
// and the ranking's replays marked as the keeper keeps them.
#include "replay/replay_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "replay/replay_file.h"

namespace fs = std::filesystem;

namespace {

// Each test lists replay files written into a fresh per-process folder, which is removed
// afterwards.
class ReplayList : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("replay_list_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A sound replay under the name, for a run that reached `stage` (from 0).
  void write(const std::string& name, int stage, int hits, int shots) const {
    // Builds a minimal sound replay from a one-stage course text and the given result. ticks is 1
    // because replay::problem counts a replay with no ticks as one it will not write. The file
    // name carries its own date and result and is not derived from r.
    replay::Replay r;
    r.course_name = "basic.txt";
    r.course_text = "1\n0 5\n";
    r.result.stage = stage;
    r.result.hits = hits;
    r.result.shots = shots;
    r.result.ticks = 1;
    r.result.title = "論外";
    std::ofstream(dir_ / name, std::ios::binary) << replay::encode(r);
  }
  // Writes arbitrary bytes under the name, which the tests use to plant a damaged replay.
  void write_raw(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  fs::path dir_;
};

// Only the four .qsr files are expected: notes.txt and the folder named folder.qsr are not listed.
// Dated names sort newest first, and the damaged file keeps its place with an error. The date is
// read from the name, so 20261212-100000 gives 2026-12-12 10:00:00.
TEST_F(ReplayList, NewestFirstWithDamagedFilesAndTheirReasons) {
  write("20261210-100000-00_basic_s1_50pct_over.qsr", 0, 1, 2);
  write("20261212-100000-00_basic_s3_25pct_over.qsr", 2, 1, 4);
  write_raw("20261211-100000-00_basic_s2_0pct_over.qsr", "QSREPLAY but nothing more");
  write("my own name.qsr", 1, 0, 0);
  write_raw("notes.txt", "not listed");
  fs::create_directories(dir_ / "folder.qsr");

  // An empty ranking marks no replay.
  const std::vector<replay::Listed> listed = replay::list_replays(dir_.string(), {});
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0].name, "20261212-100000-00_basic_s3_25pct_over.qsr");
  EXPECT_EQ(listed[0].date, "2026-12-12 10:00:00");
  EXPECT_EQ(listed[0].course, "basic.txt");
  EXPECT_EQ(listed[0].result.stage, 2);
  EXPECT_TRUE(listed[0].error.empty());
  EXPECT_EQ(listed[1].name, "20261211-100000-00_basic_s2_0pct_over.qsr");
  EXPECT_FALSE(listed[1].error.empty()) << "a damaged file says why";
  EXPECT_EQ(listed[1].error.find('\n'), std::string::npos) << "in one line";
  EXPECT_EQ(listed[2].name, "20261210-100000-00_basic_s1_50pct_over.qsr");
  EXPECT_EQ(listed[3].name, "my own name.qsr") << "names of another kind come last";
  EXPECT_TRUE(listed[3].date.empty());
  EXPECT_TRUE(listed[3].error.empty());
}

// Each ranking entry is matched here against the stage passed to write and the hits-to-shots
// percentage, and marks the oldest unmarked file with that result. One {5, 80} marks the 20261210
// file, last in newest-first order, and a second {5, 80} marks the 20261211 file as well. {4, 80}
// matches no file and marks nothing.
TEST_F(ReplayList, TheRankingsReplaysAreTheOldestOfEachResult) {
  // Two runs of the same result: the keeper keeps the older for the ranking.
  write("20261210-100000-00_basic_s6_80pct_clear.qsr", 5, 8, 10);
  write("20261211-100000-00_basic_s6_80pct_clear.qsr", 5, 8, 10);
  write("20261212-100000-00_basic_s2_10pct_over.qsr", 1, 1, 10);
  struct Case {
    std::vector<replay::Ranked> ranking;
    std::vector<bool> ranked;  // newest first
  };
  const Case cases[] = {
      {{}, {false, false, false}},
      {{{5, 80}}, {false, false, true}},
      {{{5, 80}, {5, 80}}, {false, true, true}},
      {{{1, 10}, {5, 80}, {4, 80}}, {true, false, true}},
  };
  for (const Case& c : cases) {
    const std::vector<replay::Listed> listed = replay::list_replays(dir_.string(), c.ranking);
    ASSERT_EQ(listed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(listed[i].ranked, c.ranked[i]) << listed[i].name << " with " << c.ranking.size() << " entries";
    }
  }
}

// A folder that does not exist yields an empty list rather than an error.
TEST_F(ReplayList, AMissingFolderListsNothing) {
  EXPECT_TRUE(replay::list_replays((dir_ / "missing").string(), {}).empty());
}

}  // namespace
