// The replay keeper as the game drives it: the names it writes, the ranked
// replays it keeps, and what it prunes.
#include "app/replay_keeper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "replay/replay_file.h"
#include "replay/replay_store.h"

namespace {

namespace fs = std::filesystem;

// A finished course: `shots` shots of which `hits` hit, ending on `stage`.
replay::Replay finished(std::int32_t stage, std::int32_t shots, std::int32_t hits) {
  replay::Replay r;
  r.course_name = "basic.txt";
  r.course_text = "1\n0 5\n";
  r.result.ticks = 10;
  r.result.stage = stage;
  r.result.shots = shots;
  r.result.hits = hits;
  r.result.lives = 2;
  r.result.cleared = true;
  r.result.title = "t";
  return r;
}

class KeeperTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("keeper_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    folder_ = (dir_ / "replays").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<replay::Named> kept() const {
    std::vector<replay::Named> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      replay::Named named;
      EXPECT_TRUE(replay::parse_name(entry.path().filename().string(), named)) << entry.path();
      names.push_back(named);
    }
    std::sort(names.begin(), names.end(),
              [](const replay::Named& a, const replay::Named& b) { return a.sequence < b.sequence; });
    return names;
  }

  fs::path dir_;
  std::string folder_;
  Score ranking;
};

TEST_F(KeeperTest, NamesTheStageAndTheHitRate) {
  Replay_Keeper keeper(folder_, ranking);
  keeper.keep(finished(1, 4, 1), 1);
  const std::vector<replay::Named> names = kept();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_NE(names[0].name.find("_basic_s2_25pct_clear.qsr"), std::string::npos) << names[0].name;
  EXPECT_EQ(names[0].stage, 1);
  EXPECT_EQ(names[0].hit_rate, 25);
  EXPECT_TRUE(replay::read_replay_file(folder_ + "/" + names[0].name).ok());
}

TEST_F(KeeperTest, ASecondCallForTheSameRunReplacesItsFile) {
  Replay_Keeper keeper(folder_, ranking);
  replay::Replay r = finished(0, 2, 1);
  keeper.keep(r, 7);
  r.inputs.push_back({});
  keeper.keep(r, 7);
  ASSERT_EQ(kept().size(), 1u);
  keeper.keep(r, 8);
  EXPECT_EQ(kept().size(), 2u);
}

// The ranking holds stage 2 at 25 per cent: that replay stays through any
// number of others, of which the newest twenty stay.
TEST_F(KeeperTest, KeepsTheRankedReplayAndPrunesTheOthers) {
  clData ranked;
  ranked.stage = 1;
  ranked.hitrate = 25;
  ranking.records.push_back(ranked);
  Replay_Keeper keeper(folder_, ranking);
  keeper.keep(finished(1, 4, 1), 1);
  const std::int64_t others = static_cast<std::int64_t>(replay::kKeptOthers) + 5;
  for (std::int64_t run = 2; run <= 1 + others; ++run) keeper.keep(finished(0, 3, 1), run);
  const std::vector<replay::Named> names = kept();
  ASSERT_EQ(names.size(), replay::kKeptOthers + 1);
  EXPECT_EQ(names[0].stage, 1);
  EXPECT_EQ(names[0].hit_rate, 25);
  EXPECT_EQ(names[0].sequence, 0);
  // The others left are the newest, the last one written among them.
  EXPECT_EQ(names[1].sequence, 1 + others - static_cast<std::int64_t>(replay::kKeptOthers));
  EXPECT_EQ(names.back().sequence, others);
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_EQ(names[i].hit_rate, 33) << i;
}

TEST_F(KeeperTest, AFailureIsSaidOnceAndPlayGoesOn) {
  fs::create_directories(dir_);
  // A plain file where the folder should be.
  { std::ofstream(folder_) << "x"; }
  Replay_Keeper keeper(folder_, ranking);
  testing::internal::CaptureStdout();
  keeper.keep(finished(0, 1, 1), 1);
  keeper.keep(finished(0, 1, 1), 2);
  keeper.refuse("the course took too many inputs");
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("replay not saved: ", 0), 0u) << said;
}

}  // namespace
