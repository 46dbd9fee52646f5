// Replacing a file atomically: the contents, and the permissions the file
// ends up with.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class AtomicFile : public testing::Test {
 protected:
  AtomicFile() : umask_before_(::umask(022)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qs-atomic-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~AtomicFile() override {
    ::umask(umask_before_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static mode_t mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  }
  // Only the file itself is left in the folder: no temporary beside it.
  std::size_t entries() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++n;
    return n;
  }

  std::filesystem::path folder_;

 private:
  mode_t umask_before_;
};

TEST_F(AtomicFile, ANewFileGetsWhatTheUmaskLeaves) {
  const struct {
    mode_t umask, mode;
  } cases[] = {{022, 0644}, {002, 0664}, {027, 0640}, {077, 0600}, {0, 0666}, {0277, 0400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "umask 0" << std::oct << c.umask);
    const std::string path = file("new.dat");
    std::filesystem::remove(path);
    ::umask(c.umask);
    ASSERT_TRUE(platform::write_file_atomically(path, "1"));
    EXPECT_EQ(contents(path), "1");
    EXPECT_EQ(mode(path), c.mode) << std::oct << mode(path);
    EXPECT_EQ(entries(), 1u);
  }
}

TEST_F(AtomicFile, AReplacedFileKeepsItsOwnMode) {
  const struct {
    mode_t umask, mode;
  } cases[] = {{022, 0600}, {022, 0666}, {077, 0664}, {077, 0640}, {0, 0604}, {027, 0444},
               // The special bits too: setgid, setuid, sticky.
               {022, 02640}, {022, 04600}, {022, 01644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "umask 0" << std::oct << c.umask << ", file 0" << c.mode);
    const std::string path = file("old.dat");
    std::filesystem::remove(path);
    std::ofstream(path) << "old contents";
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    ::umask(c.umask);
    ASSERT_TRUE(platform::write_file_atomically(path, "new"));
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(mode(path), c.mode) << std::oct << mode(path);
    EXPECT_EQ(entries(), 1u);
  }
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const std::string path = file("kept.dat");
  std::ofstream(path) << "old contents";
  // A folder where the file would go: the rename over it fails.
  const std::string blocked = file("blocked");
  std::filesystem::create_directory(blocked);
  std::ofstream(blocked + "/inside") << "x";
  EXPECT_FALSE(platform::write_file_atomically(blocked, "new"));
  EXPECT_FALSE(platform::write_file_atomically(file("no/such/folder/x.dat"), "new"));
  EXPECT_EQ(contents(path), "old contents");
  EXPECT_EQ(entries(), 2u);
}

// A player links the file to a synced folder: the save goes through the
// link to the file it leads to, atomically there, and the link stays.
TEST_F(AtomicFile, ASaveThroughALinkReplacesTheFileItLeadsToAndKeepsTheLink) {
  std::filesystem::create_directories(folder_ / "sync" / "deeper");
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds
    std::string file;                                          // where the contents end up
    bool existed;
  } cases[] = {
      {"relative", {{"a.dat", "sync/a.dat"}}, "sync/a.dat", true},
      {"absolute", {{"b.dat", (folder_ / "sync/b.dat").string()}}, "sync/b.dat", true},
      {"a chain", {{"c.dat", "sync/c1"}, {"sync/c1", "deeper/c.dat"}}, "sync/deeper/c.dat", true},
      {"leading nowhere yet", {{"d.dat", "sync/d.dat"}}, "sync/d.dat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string link = file(c.links.front().first);
    if (c.existed) {
      std::ofstream(file(c.file)) << "old";
      ASSERT_EQ(::chmod(file(c.file).c_str(), 0640), 0);
    }
    for (const auto& [from, to] : c.links) std::filesystem::create_symlink(to, file(from));
    ASSERT_TRUE(platform::write_file_atomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), c.links.front().second);
    EXPECT_EQ(contents(file(c.file)), "new");
    EXPECT_EQ(contents(link), "new");
    EXPECT_EQ(mode(file(c.file)), c.existed ? 0640u : 0644u) << std::oct << mode(file(c.file));
  }
  // Nothing but the links and the files: no temporary left anywhere.
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) ++n;
  EXPECT_EQ(n, 2u + 5u + 4u);  // two folders, five links, four files
}

TEST_F(AtomicFile, ALinkLoopIsAFailureThatChangesNothing) {
  std::filesystem::create_symlink("loop2", file("loop1"));
  std::filesystem::create_symlink("loop1", file("loop2"));
  EXPECT_FALSE(platform::write_file_atomically(file("loop1"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(file("loop1")));
  EXPECT_EQ(std::filesystem::read_symlink(file("loop1")), "loop2");
  EXPECT_EQ(entries(), 2u);
}

// The id of a process that has ended.
long ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(TemporaryNames, AreTheWritersOwn) {
  const struct {
    const char* name;
    bool ours;
    const char* file;
    long pid;
  } cases[] = {
      {"ranking.dat.1234-0.new", true, "ranking.dat", 1234},
      {"data.dat.7-15.new", true, "data.dat", 7},
      {"a.b.c.qsr.99-100.new", true, "a.b.c.qsr", 99},
      {"ranking.dat.new", false, "", 0},
      {"ranking.dat.12-.new", false, "", 0},
      {"ranking.dat.-3.new", false, "", 0},
      {"ranking.dat.1x-3.new", false, "", 0},
      {"ranking.dat.12-3.old", false, "", 0},
      {".12-3.new", false, "", 0},
      {"ranking.dat.1234-0.new.txt", false, "", 0},
  };
  for (const auto& c : cases) {
    std::string file;
    long pid = 0;
    EXPECT_EQ(platform::temporary_name(c.name, file, pid), c.ours) << c.name;
    if (!c.ours) continue;
    EXPECT_EQ(file, c.file) << c.name;
    EXPECT_EQ(pid, c.pid) << c.name;
  }
}

// A kill during a save leaves its temporary file; the next start removes
// those of writers that have ended, of that file only.
TEST_F(AtomicFile, StaleTemporariesOfTheFileAreRemoved) {
  const long gone = ended_process();
  const std::string alive = std::to_string(::getpid());
  std::filesystem::create_directories(folder_ / "sync");
  std::filesystem::create_symlink("sync/ranking.dat", file("ranking.dat"));
  const std::vector<std::string> stale = {
      "data.dat." + std::to_string(gone) + "-0.new",
      "sync/ranking.dat." + std::to_string(gone) + "-12.new",  // where the link leads
      "ranking.dat." + std::to_string(gone) + "-1.new",        // from before it was a link
  };
  const std::vector<std::string> kept = {
      "data.dat." + alive + "-0.new",                  // a save under way
      "other.dat." + std::to_string(gone) + "-0.new",  // not a file asked about
      "data.dat.new",                                  // not the writer's naming
      "sync/other." + std::to_string(gone) + "-0.new",
  };
  for (const std::string& name : kept) std::ofstream(file(name)) << "x";
  for (const std::string& name : stale) std::ofstream(file(name)) << "x";
  platform::remove_stale_temporaries(file("data.dat"));
  platform::remove_stale_temporaries(file("ranking.dat"));
  for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(file(name))) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
}

}  // namespace
