// The results log survives a kill. A child appends numbered entries as fast
// as it can and is killed with SIGKILL at a random moment, a hundred times;
// after every kill each entry it finished is there, whole and in order, and
// the next child's entries follow them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "records/records_log.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 100;
constexpr int kMaxDelayMicros = 3000;

records::Entry numbered(int n) {
  records::Entry e;
  e.date = "2026-12-12 23:11:05";
  e.course = "basic.txt";
  e.stage = n % 18 + 1;
  e.shots = n;
  e.hits = n / 2;
  e.hit_rate = 50;
  e.cleared = n % 3 == 0;
  e.title = "ごるご１３";
  e.replay = std::string(static_cast<std::size_t>(n % 200), 'r') + ".qsr";  // lines of many lengths
  return e;
}

class RecordsKill : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }

  const fs::path dir_ = fs::temp_directory_path() / ("records_kill_" + std::to_string(::getpid()));
};

TEST_F(RecordsKill, EveryFinishedEntryStaysWholeAndInOrder) {
  const std::string path = (dir_ / records::log_file_name).string();
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);
  int before = 0;
  int killed_appending = 0;
  std::size_t cut_lines = 0;
  for (int kill_no = 0; kill_no < kKills; ++kill_no) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int n = before;; ++n) {
        if (!records::append(path, numbered(n))) ::_exit(1);
      }
    }
    ASSERT_GT(child, 0) << "fork failed";
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: it could not append";
    if (WTERMSIG(status) == SIGKILL) ++killed_appending;

    const records::Log log = records::read_log(path);
    const int now = static_cast<int>(log.entries.size());
    ASSERT_GE(now, before) << "kill " << kill_no << " lost entries that were written before";
    for (int n = 0; n < now; ++n) {
      ASSERT_EQ(log.entries[static_cast<std::size_t>(n)], numbered(n)) << "entry " << n << " after kill " << kill_no;
    }
    // A write cut short can leave one broken line per kill, never more.
    ASSERT_LE(log.bad_lines, static_cast<std::size_t>(kill_no + 1));
    before = now;
    cut_lines = log.bad_lines;
  }
  // Lines cut inside their write, now closed by the next: each is skipped.
  std::printf("%d kills, %d entries appended, %zu lines cut by a kill\n", killed_appending, before, cut_lines);
  EXPECT_GT(before, kKills) << "the writers appended too little for the kills to prove anything";
}

}  // namespace
