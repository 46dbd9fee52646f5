#pragma once
// Courses of one's own: every *.txt in the courses/ folder beside the game's
// files, each read with the game's reader and judged by the course checker.
// A course with errors cannot be started; one with warnings can. Playing one
// writes no progress, and its results are ranked in a file of their own.
#include <cstddef>
#include <string>
#include <vector>

inline constexpr const char* custom_courses_folder = "courses";

struct Custom_Course {
  std::string file;        // as the game opens it: "courses/mine.txt"
  std::string name;        // "mine.txt"
  int stages = 0;          // as the reader counts them
  std::size_t errors = 0;
  std::size_t warnings = 0;
  std::string first_error;  // "courses/mine.txt:3:5: error: ...", or why it cannot be read
  bool playable() const { return errors == 0; }
};

// The folder's courses, by name. A missing folder has none.
std::vector<Custom_Course> list_custom_courses(const std::string& folder = custom_courses_folder);

// Whether the stage file the game plays is one of the folder's.
bool is_custom_course(const std::string& stagefile);

// The ranking file of a custom course: "courses/mine.txt" ranks in
// "courses/mine.ranking", which the listing does not take for a course.
std::string custom_ranking_file(const std::string& stagefile);
