/*
 * These tests cover the one-line record format, a log file on disk, and the per-course summary
 * built from it. format_line and checked_line produce a tab-separated line that ends in a line
 * end, and parse_line takes that line without its line end. parse_line refuses any line whose
 * fields or check do not hold. append adds lines to a file and read_log reads them back, counting
 * refused lines as bad_lines. by_course, latest and print_table then group the entries and print
 * them.
 */
#include "records/records_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/records_table.h"

namespace fs = std::filesystem;

namespace {

// Hits are derived from the rate over 40 shots with integer division. A rate of 85 gives 40*85/100
// = 34 hits, and 104 gives 41, more than the shots.
records::Entry entry(const std::string& course, int stage, int rate, bool cleared = false,
                     const std::string& date = "2026-12-12 23:11:05") {
  records::Entry e;
  e.date = date;
  e.course = course;
  e.stage = stage;
  e.shots = 40;
  e.hits = 40 * rate / 100;
  e.hit_rate = rate;
  e.lives = 3;
  e.cleared = cleared;
  e.title = "夜店の射撃名人";
  e.replay = "20261212-231105-00_basic_s6_85pct_clear.qsr";
  return e;
}

// The log lives in a per-process temporary folder under records::log_file_name. The folder is
// removed after each test.
class RecordsFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("records_log_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    path_ = (dir_ / records::log_file_name).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes bytes straight to the log, bypassing append, so a test can plant a line cut short.
  void write_raw(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
  // Reads the whole file as bytes so a test can compare the exact text append produced, line ends
  // included.
  std::string read_raw() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  fs::path dir_;
  std::string path_;
};

// The odd entry has a space in the course, a rate over 100, negative lives and an empty replay.
// The tabs entry expects each tab or newline inside a text field to come back as a space, since
// either would split the one-line, tab-separated record.
TEST(RecordsLine, EveryFieldSurvivesTheRoundTrip) {
  records::Entry odd = entry("courses/my course.txt", 18, 104, true);
  odd.lives = -2;  // the lives at the end of a lost course
  odd.replay.clear();  // no replay was kept
  records::Entry tabs = entry("a\tb.txt", 1, 0);
  tabs.title = "x\ny\tz";
  const records::Entry cases[] = {entry("basic.txt", 6, 85, true), odd, tabs};
  for (const records::Entry& e : cases) {
    const std::string line = records::format_line(e);
    ASSERT_EQ(line.back(), '\n');
    ASSERT_EQ(line.find('\n'), line.size() - 1) << "one entry, one line";
    records::Entry read;
    // parse_line is given the line without its final '\n'.
    ASSERT_TRUE(records::parse_line(std::string_view(line).substr(0, line.size() - 1), read)) << line;
    // Comparing addresses picks out the tabs case, the only one not expected to read back equal.
    if (&e == &cases[2]) {
      EXPECT_EQ(read.course, "a b.txt");
      EXPECT_EQ(read.title, "x y z");
    } else {
      EXPECT_EQ(read, e);
    }
  }
}

// The good line has ten tab-separated fields. line_of runs them through checked_line, which adds
// the check and a line end, then strips that line end.
TEST(RecordsLine, LinesThatHoldNoEntryAreRefused) {
  const std::string good = "2026-12-12 23:11:05\tbasic.txt\t6\t40\t34\t85\t3\tclear\t論外\tr.qsr";
  const auto line_of = [](const std::string& fields) {
    const std::string line = records::checked_line(fields);
    return line.substr(0, line.size() - 1);
  };
  records::Entry read;
  ASSERT_TRUE(records::parse_line(line_of(good), read));
  // A trailing CR is accepted, so files written with CR LF line ends still read.
  ASSERT_TRUE(records::parse_line(line_of(good) + "\r", read)) << "a CR LF line end";
  // Each with a check that holds: the fields themselves are wrong.
  const std::vector<std::string> bad = {
      "",
      good.substr(0, good.size() - 6),                  // cut before the last field
      good + "\textra",                                 // a field too many
      "\tbasic.txt\t6\t40\t34\t85\t3\tclear\tt\tr",     // no date
      "d\t\t6\t40\t34\t85\t3\tclear\tt\tr",             // no course
      "d\tc\t0\t40\t34\t85\t3\tclear\tt\tr",            // stage from 1
      "d\tc\t6\t4x\t34\t85\t3\tclear\tt\tr",            // not a number
      "d\tc\t6\t40\t34\t85\t3\tdone\tt\tr",             // neither clear nor over
      "d\tc\t6\t40\t34\t85\t99999999999\tover\tt\tr",   // out of range
  };
  for (const std::string& fields : bad) {
    SCOPED_TRACE(fields);
    EXPECT_FALSE(records::parse_line(line_of(fields), read));
  }
  // The bare fields, without what checked_line adds, are refused.
  EXPECT_FALSE(records::parse_line(good, read)) << "a line without its check";
  std::string changed = line_of(good);
  changed[21] = 'B';  // basic.txt to Basic.txt
  EXPECT_FALSE(records::parse_line(changed, read)) << "a check that does not hold";
}

// cut runs from 0 to size-2, so every prefix lacks at least the last byte before '\n'. No such
// prefix may parse; only the whole line does.
TEST(RecordsLine, ALineCutAnywhereIsNeverAnEntry) {
  // A crash can cut the line being written after any byte; the next append
  // then closes it with a line end.
  records::Entry e = entry("basic.txt", 6, 85, true);
  // A long replay name lengthens the last field, so many cut points fall inside it.
  e.replay = "rrrrrrrrrrrrrrrrrrrr.qsr";
  const std::string line = records::format_line(e);
  records::Entry read;
  for (std::size_t cut = 0; cut + 1 < line.size(); ++cut) {
    EXPECT_FALSE(records::parse_line(std::string_view(line).substr(0, cut), read)) << "cut after " << cut;
  }
  EXPECT_TRUE(records::parse_line(std::string_view(line).substr(0, line.size() - 1), read));
}

TEST_F(RecordsFile, AppendsLineByLineAndReadsThemBack) {
  EXPECT_TRUE(records::read_log(path_).entries.empty()) << "a missing log is empty";
  const std::vector<records::Entry> written = {entry("basic.txt", 3, 50), entry("basic.txt", 6, 85, true),
                                               entry("advanced.txt", 2, 10)};
  for (const records::Entry& e : written) ASSERT_TRUE(records::append(path_, e));
  const records::Log log = records::read_log(path_);
  EXPECT_EQ(log.entries, written);
  EXPECT_EQ(log.bad_lines, 0u);
}

// The log holds one whole line and the first 30 bytes of a second with no line end, so read_log
// finds one entry and one bad line.
TEST_F(RecordsFile, ALineCutOffByACrashIsSkippedAndTheNextStartsAfreshLine) {
  const std::string whole = records::format_line(entry("basic.txt", 2, 20));
  const std::string cut = records::format_line(entry("basic.txt", 5, 50)).substr(0, 30);
  write_raw(whole + cut);
  records::Log log = records::read_log(path_);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.bad_lines, 1u);

  ASSERT_TRUE(records::append(path_, entry("basic.txt", 6, 90, true)));
  // append first writes a "\n" to close the cut line, so its own entry starts on a fresh line. The
  // cut line then stays a single bad line instead of swallowing the new entry.
  EXPECT_EQ(read_raw(), whole + cut + "\n" + records::format_line(entry("basic.txt", 6, 90, true)));
  log = records::read_log(path_);
  ASSERT_EQ(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[1].stage, 6);
  EXPECT_EQ(log.bad_lines, 1u) << "the cut line stays one bad line";
}

// append returns false both when the path is a folder and when the parent folder is missing.
TEST_F(RecordsFile, AnUnwritableLogIsReported) {
  fs::create_directories(dir_ / "folder");
  EXPECT_FALSE(records::append((dir_ / "folder").string(), entry("basic.txt", 1, 0)));
  EXPECT_FALSE(records::append((dir_ / "missing" / "records.log").string(), entry("basic.txt", 1, 0)));
}

// Stage is i%6+1 and the rate is 10*(i%4), so only stage 6, at i=5 and i=11, is cleared. i=5
// scores 10 and i=11 scores 30, which makes d11 the best. sniper.txt is inserted fourth but is
// listed after basic.txt, which was played first.
TEST(RecordsTable, BestAndLatestPerCourseInFirstPlayedOrder) {
  records::Log log;
  // Basic twelve times: stage 1..12 % 6 + 1, the best is the first stage-6 result
  // with the highest rate.
  for (int i = 0; i < 12; ++i) {
    // Each date is "d" followed by i, so the test can tell which attempt was picked.
    log.entries.push_back(entry("basic.txt", i % 6 + 1, 10 * (i % 4), i % 6 == 5, "d" + std::to_string(i)));
  }
  log.entries.insert(log.entries.begin() + 3, entry("sniper.txt", 2, 70, false, "s0"));
  const std::vector<records::Course_Records> courses = records::by_course(log);
  ASSERT_EQ(courses.size(), 2u);
  EXPECT_EQ(courses[0].course, "basic.txt");
  EXPECT_EQ(courses[1].course, "sniper.txt");
  EXPECT_EQ(courses[0].attempts.size(), 12u);
  EXPECT_EQ(courses[0].cleared, 2u);
  // d5: stage 6 at 10%, d11: stage 6 at 30%.
  EXPECT_EQ(courses[0].best->date, "d11");
  // latest is newest first: with ten shown, from d11 down to d2.
  const std::vector<const records::Entry*> latest = records::latest(courses[0]);
  ASSERT_EQ(latest.size(), records::kLatestShown);
  EXPECT_EQ(latest.front()->date, "d11");
  EXPECT_EQ(latest.back()->date, "d2");
  EXPECT_EQ(records::latest(courses[1]).size(), 1u);

  // The table opens with the total of all 13 entries. " d1 " with a trailing space cannot match
  // d11, so its absence shows d1 and d0 fall outside the latest ten.
  std::ostringstream table;
  records::print_table(log, table);
  const std::string text = table.str();
  EXPECT_EQ(text.rfind("13 results\n", 0), 0u) << text;
  EXPECT_NE(text.find("basic.txt: 12 attempts, cleared 2 times"), std::string::npos) << text;
  EXPECT_NE(text.find("  best    d11 "), std::string::npos) << text;
  EXPECT_EQ(text.find(" d1 "), std::string::npos) << "only the latest ten are listed";
}

}  // namespace
