// Courses of one's own: listed by name with their stage counts and the
// course checker's verdict; errors refuse a course, warnings do not.
#include "custom/custom_courses.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder with an empty courses subfolder, writes course files into it, and
// lists them through list_custom_courses.
class CustomCourses : public testing::Test {
 protected:
  void SetUp() override {
    // Putting the process id in the folder name keeps test binaries that run at the same time out
    // of each other's files.
    dir_ = fs::temp_directory_path() / ("custom_courses_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "courses");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) const {
    // Binary mode writes each "\n" exactly as given, so the line and column numbers in checker
    // errors match the text written here.
    std::ofstream(dir_ / "courses" / name, std::ios::binary) << text;
  }
  std::vector<Custom_Course> listed() const { return list_custom_courses((dir_ / "courses").string()); }

  fs::path dir_;
};

// Only the three .txt files are expected, in name order: broken, good, warned. The .md file and
// the .ranking file beside good.txt are not listed.
TEST_F(CustomCourses, VerdictsOfGoodWarnedAndBrokenCourses) {
  const std::string spawner = "0 0 -60 20 85 10 180 3 0 2 0\n";
  write("good.txt", "2\n1 5\n" + spawner + "1 5\n" + spawner);
  write("warned.txt", "1\n1 5\n" + spawner + "0 0 0\n");  // text after the last stage
  write("broken.txt", "2\n1 5\n" + spawner + "1 5\n0 0 -60 20 85 x 180 3 0 2 0\n");
  write("notes.md", "not a course");
  write("good.ranking", "not a course either");

  const std::vector<Custom_Course> courses = listed();
  ASSERT_EQ(courses.size(), 3u);
  const Custom_Course& broken = courses[0];
  const Custom_Course& good = courses[1];
  const Custom_Course& warned = courses[2];
  EXPECT_EQ(broken.name, "broken.txt");
  EXPECT_EQ(good.name, "good.txt");
  EXPECT_EQ(warned.name, "warned.txt");

  EXPECT_TRUE(good.playable());
  EXPECT_EQ(good.stages, 2);
  EXPECT_EQ(good.warnings, 0u);
  EXPECT_TRUE(warned.playable()) << "warnings do not refuse a course";
  EXPECT_EQ(warned.warnings, 1u);
  EXPECT_FALSE(broken.playable());
  // The broken course still reports its stage count of 2 while being refused.
  EXPECT_EQ(broken.stages, 2);
  // rfind(position, 0) == 0 is a prefix test, so the message must begin with path:line:column:
  // error: and may carry any text after it.
  const std::string position = (dir_ / "courses" / "broken.txt").string() + ":5:15: error: ";
  EXPECT_EQ(broken.first_error.rfind(position, 0), 0u) << broken.first_error;
}

// A missing courses folder gives an empty list, not a failure.
TEST_F(CustomCourses, AMissingFolderHasNoCourses) {
  fs::remove_all(dir_ / "courses");
  EXPECT_TRUE(listed().empty());
}

// Only a path under a courses/ folder counts, and the slash is needed. The ranking name replaces
// .txt with .ranking, or adds .ranking when the name has no extension.
TEST(CustomCourseNames, TheFolderDecidesAndTheRankingStandsBeside) {
  EXPECT_TRUE(is_custom_course("courses/mine.txt"));
  EXPECT_FALSE(is_custom_course("basic.txt"));
  EXPECT_FALSE(is_custom_course("coursesmine.txt"));
  EXPECT_EQ(custom_ranking_file("courses/mine.txt"), "courses/mine.ranking");
  EXPECT_EQ(custom_ranking_file("courses/odd"), "courses/odd.ranking");
}

}  // namespace
