// --verify: plays a replay again headless and tells in one line whether the
// result holds; bad files and changed courses are said so.
#include "app/replay_commands.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/encoding.h"
#include "play/headless_run.h"
#include "replay/replay_file.h"

namespace {

namespace fs = std::filesystem;

// A two-stage course text. Each replay carries it as its own course, and one test also installs it
// as mine.txt.
const char* const kCourse =
    "2\n1 10\n0 0 -60 30 85 10 180 4 0 2 0\n"
    "1 6\n5 0 -55 20 95 10 170 3 0 2 1\n";

// dx and dy default to zero for kinds that carry no motion.
replay::Input input(std::int32_t tick, replay::InputKind kind, double dx = 0, double dy = 0) {
  replay::Input in;
  in.tick = tick;
  in.kind = kind;
  in.dx = dx;
  in.dy = dy;
  return in;
}

// A replay whose result is what its inputs give.
replay::Replay honest_replay() {
  replay::Replay r;
  r.course_name = "mine.txt";
  r.course_text = kCourse;
  r.random_state = 4242;
  r.start_tick = 77;
  // For every third tick from 0 to 399 (134 ticks), this adds an aim move and a click. The
  // horizontal sign flips every 30 ticks: ticks 0 to 29 give +1 and ticks 30 to 59 give −1.
  for (int t = 0; t < 400; t += 3) {
    r.inputs.push_back(input(t, replay::InputKind::aim, (t / 30) % 2 == 0 ? 1 : -1, -0.5));
    r.inputs.push_back(input(t, replay::InputKind::click));
  }
  // The result is whatever playing the inputs back gives, so the file verifies unless a test edits
  // the result afterwards. The run must end within kMaxTicks.
  const Playback back = play_back(run_start_of(r), r.inputs, replay::kMaxTicks);
  EXPECT_TRUE(back.ended);
  r.result = back.result;
  return r;
}

class VerifyTest : public testing::Test {
 protected:
  // The folder name includes the test name as well as the pid, so each test gets a folder of its
  // own. Clearing QUORRELSTEAD_CALLER_DIR keeps caller_path from changing file names unless a test
  // sets it.
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("verify_test_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::current_path(dir_);
    ::unsetenv("QUORRELSTEAD_CALLER_DIR");
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // Both streams are emptied first so that each call's output can be counted on its own.
  int verify(const std::string& file) {
    out.str("");
    err.str("");
    return verify_replay(file, out, err);
  }
  // Counts newline characters, so a last line without a newline is not counted.
  static int lines(const std::string& text) {
    int n = 0;
    for (const char c : text) n += c == '\n';
    return n;
  }

  std::ostringstream out, err;
  fs::path previous_, dir_;
};

// --verify in a process of its own: its status and all it printed.
struct Verified {
  int status = -1;
  std::string said;
};

// Runs verify_replay in a forked child with stdout and stderr joined in one pipe. An early exit
// inside the function then shows up as the child's status instead of ending the test. The parent
// reads everything and then waits for the child.
Verified verify_in_a_process(const std::string& file) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  // Flushing before fork keeps output still held in buffers from being written by both parent and
  // child.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    ::dup2(pipe_ends[1], STDERR_FILENO);
    // The child returns the verify result as its exit status. Its streams are flushed first
    // because _exit does not flush them.
    const int status = verify_replay(file, std::cout, std::cerr);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ::_exit(status);
  }
  ::close(pipe_ends[1]);
  Verified verified;
  char buffer[4096];
  // read returns 0 only once every write end is closed. The parent closes its own end first, so
  // the loop ends when the child exits.
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) verified.said.append(buffer, n);
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no case expects.
  verified.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return verified;
}

// A hand-made replay with a quit key before the end: playing it again must
// not quit part-way, which would end --verify with status 0 and nothing
// said, as if it matched. The key is no input of a course that goes on: a
// result as if it were not there is verified, one ending where it stands
// differs.
TEST_F(VerifyTest, AQuitKeyBeforeTheEndDoesNotEndTheCheck) {
  // Escape (27), 'q' and 'Q'.
  for (const unsigned char quit : {static_cast<unsigned char>(27), static_cast<unsigned char>('q'),
                                   static_cast<unsigned char>('Q')}) {
    SCOPED_TRACE(quit);
    replay::Replay r = honest_replay();
    replay::Input pressed = input(30, replay::InputKind::key);
    pressed.key = quit;
    // Each tick has two inputs, so index 20 is the aim input of tick 30. The key goes in before
    // it, which keeps the inputs in tick order.
    r.inputs.insert(r.inputs.begin() + 20, pressed);
    write("quit.qsr", replay::encode(r));
    const Verified as_if_not_there = verify_in_a_process("quit.qsr");
    EXPECT_EQ(as_if_not_there.status, 0) << as_if_not_there.said;
    EXPECT_NE(as_if_not_there.said.find("verified"), std::string::npos) << as_if_not_there.said;
    // The file now claims the run ended at tick 30, but playback goes on past the key, so the
    // result must differ with status 1.
    r.result.ticks = 30;
    write("quit.qsr", replay::encode(r));
    const Verified ended_there = verify_in_a_process("quit.qsr");
    EXPECT_EQ(ended_there.status, 1) << ended_there.said;
    EXPECT_NE(ended_there.said.find("DIFFERS"), std::string::npos) << ended_there.said;
  }
}

TEST_F(VerifyTest, AnHonestReplayIsVerifiedInOneLine) {
  write("run.qsr", replay::encode(honest_replay()));
  EXPECT_EQ(verify("run.qsr"), 0);
  EXPECT_NE(out.str().find("verified"), std::string::npos) << out.str();
  // Exactly one line on out and nothing on err.
  EXPECT_EQ(lines(out.str()), 1);
  EXPECT_EQ(err.str(), "");
}

TEST_F(VerifyTest, AnyChangedResultDiffers) {
  const struct {
    const char* what;
    void (*change)(replay::Result&);
  } cases[] = {
      {"shots", [](replay::Result& r) { r.shots += 1; }},
      {"hits", [](replay::Result& r) { r.hits -= 1; }},
      {"lives", [](replay::Result& r) { r.lives += 1; }},
      {"stage", [](replay::Result& r) { r.stage += 1; }},
      {"cleared", [](replay::Result& r) { r.cleared = !r.cleared; }},
      {"title", [](replay::Result& r) { r.title = "ごるご１３"; }},
      {"ticks", [](replay::Result& r) { r.ticks -= 1; }},
      {"ticks later", [](replay::Result& r) { r.ticks += 5; }},
  };
  const replay::Replay honest = honest_replay();
  // Each field of the result is changed on its own. The ticks are moved both earlier and later,
  // and every change must give status 1 and a single DIFFERS line.
  for (const auto& c : cases) {
    replay::Replay r = honest;
    c.change(r.result);
    write("run.qsr", replay::encode(r));
    EXPECT_EQ(verify("run.qsr"), 1) << c.what;
    EXPECT_NE(out.str().find("DIFFERS"), std::string::npos) << c.what;
    EXPECT_EQ(lines(out.str()), 1) << c.what;
  }
}

TEST_F(VerifyTest, AChangedInstalledCourseIsSaidButTheReplaysOwnIsUsed) {
  write("run.qsr", replay::encode(honest_replay()));
  write("mine.txt", std::string(kCourse) + "# edited\n");
  // An installed mine.txt that differs from the replay's course adds a second line but still
  // verifies. Once they match again, only one line is printed.
  EXPECT_EQ(verify("run.qsr"), 0);
  EXPECT_NE(out.str().find("installed mine.txt differs"), std::string::npos) << out.str();
  EXPECT_EQ(lines(out.str()), 2);
  write("mine.txt", kCourse);
  EXPECT_EQ(verify("run.qsr"), 0);
  EXPECT_EQ(lines(out.str()), 1);
}

TEST_F(VerifyTest, BadFilesAreOneLineErrors) {
  replay::Replay no_stages = honest_replay();
  no_stages.course_text = "0\n";
  const std::string good = replay::encode(honest_replay());
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbage", "garbage"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"a course with no stages", replay::encode(no_stages)},
  };
  // Every bad file gives bad_replay_status, exactly one error line on err and nothing on out.
  for (const auto& c : cases) {
    write("bad.qsr", c.bytes);
    EXPECT_EQ(verify("bad.qsr"), bad_replay_status) << c.what;
    EXPECT_EQ(lines(err.str()), 1) << c.what;
    EXPECT_EQ(out.str(), "") << c.what;
  }
  EXPECT_EQ(verify("missing.qsr"), bad_replay_status);
  EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

TEST_F(VerifyTest, FilesAreTakenFromTheCallersFolder) {
  // Without the variable, names are kept as given. With it, relative names are joined to the
  // folder with no normalising of "..", and absolute names stay as they are.
  EXPECT_EQ(caller_path("a.qsr"), "a.qsr");
  ::setenv("QUORRELSTEAD_CALLER_DIR", "/home/someone/runs", 1);
  EXPECT_EQ(caller_path("a.qsr"), "/home/someone/runs/a.qsr");
  EXPECT_EQ(caller_path("../b/a.qsr"), "/home/someone/runs/../b/a.qsr");
  EXPECT_EQ(caller_path("/abs/a.qsr"), "/abs/a.qsr");
  fs::create_directories("elsewhere");
  write("elsewhere/run.qsr", replay::encode(honest_replay()));
  ::setenv("QUORRELSTEAD_CALLER_DIR", (dir_ / "elsewhere").c_str(), 1);
  // The file exists only in "elsewhere", so this passes only if verify_replay resolves the bare
  // name through the caller's folder.
  EXPECT_EQ(verify("run.qsr"), 0) << err.str();
  ::unsetenv("QUORRELSTEAD_CALLER_DIR");
}

// Switches LC_CTYPE to a Shift-JIS locale built in the test's folder, and
// back to "C" when it goes; skips where the system cannot build one.
class Sjis_Locale {
 public:
  // The locale is built into the test's folder and LOCPATH points at it, so no system-wide locale
  // is needed. active stays false when building or selecting the locale fails.
  explicit Sjis_Locale(const fs::path& dir) {
    const fs::path where = dir / "locales";
    fs::create_directories(where);
    const std::string build =
        "localedef -c -i ja_JP -f SHIFT_JIS '" + (where / "ja_JP.SJIS").string() + "' >/dev/null 2>&1";
    // localedef warns (status 1) that the map is not ASCII-compatible.
    if (std::system(build.c_str()) == -1 || !fs::exists(where / "ja_JP.SJIS")) return;
    ::setenv("LOCPATH", where.c_str(), 1);
    active = std::setlocale(LC_CTYPE, "ja_JP.SJIS") != nullptr;
  }
  ~Sjis_Locale() {
    std::setlocale(LC_CTYPE, "C");
    ::unsetenv("LOCPATH");
  }
  // Copying is deleted because each copy would reset LC_CTYPE and LOCPATH when it goes.
  Sjis_Locale(const Sjis_Locale&) = delete;
  Sjis_Locale& operator=(const Sjis_Locale&) = delete;
  bool active = false;
};

TEST_F(VerifyTest, TheTitleIsWrittenInTheTerminalsEncoding) {
  const replay::Replay honest = honest_replay();
  write("run.qsr", replay::encode(honest));
  ASSERT_EQ(verify("run.qsr"), 0);
  // The UTF-8 output is taken before the locale changes. It is the reference that the Shift-JIS
  // output must equal after conversion.
  const std::string utf8_line = out.str();
  ASSERT_NE(utf8_line.find(honest.result.title), std::string::npos) << utf8_line;

  // Both the verified line and the one that differs.
  replay::Replay changed = honest;
  changed.result.shots += 1;
  write("changed.qsr", replay::encode(changed));
  ASSERT_EQ(verify("changed.qsr"), 1);
  const std::string utf8_differs = out.str();

  const Sjis_Locale sjis(dir_);
  if (!sjis.active) GTEST_SKIP() << "no Shift-JIS locale can be built here";
  EXPECT_EQ(verify("run.qsr"), 0);
  // The whole line is converted, not only the title.
  EXPECT_EQ(out.str(), platform::to_sjis(utf8_line));
  // The title's UTF-8 bytes must not appear in the Shift-JIS output.
  EXPECT_EQ(out.str().find(honest.result.title), std::string::npos);
  EXPECT_NE(out.str().find(platform::to_sjis(honest.result.title)), std::string::npos);
  EXPECT_EQ(verify("changed.qsr"), 1);
  EXPECT_EQ(out.str(), platform::to_sjis(utf8_differs));
}

}  // namespace
