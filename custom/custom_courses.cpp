/*
 * Lists a folder's .txt files in name order and judges each one. The file is read with a size cap,
 * its stages are counted by the stage reader, and the same text goes through the course checker,
 * which gives the counts of warnings and errors and the first error's message. The two helpers
 * work from the stage file path alone: one tests whether it lies in the custom folder, the other
 * derives its ranking file.
 */
#include "custom/custom_courses.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/file_bytes.h"
#include "tools/course_checker/course_check.h"
#include "world/stage_reader.h"

namespace {

// A course far beyond any that could be played is not read.
constexpr std::size_t kLargestCourse = std::size_t{1} << 20;

// A shorter s gives false before compare could be handed an out-of-range position.
bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

Custom_Course judged(const std::string& folder, const std::string& name) {
  Custom_Course course;
  course.name = name;
  course.file = folder + "/" + name;
  // A missing or unreadable file, or one over 1 MiB, gives no bytes; it counts as one error, so
  // the course cannot be started.
  const auto bytes = platform::read_file(course.file.c_str(), kLargestCourse);
  if (!bytes) {
    course.errors = 1;
    course.first_error = course.file + ": cannot be read as a course";
    return course;
  }
  std::string text(bytes->begin(), bytes->end());
  // The reader gets a copy on a stream, because the text is then moved into the checker's source.
  std::istringstream counted(text);
  course.stages = read_stage_count(counted);
  const course::SourceText source(std::move(text));
  for (const course::Diagnostic& d : course::check_course(source)) {
    if (d.severity == course::Severity::warning) {
      ++course.warnings;
    } else if (course.errors++ == 0) {
      course.first_error = course::format_diagnostic(course.file, source, d);
    }
  }
  return course;
}

}  // namespace

std::vector<Custom_Course> list_custom_courses(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // Iteration stops quietly on the first error, so a missing folder gives an empty list rather
  // than an exception.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (ends_with(name, ".txt") && it->is_regular_file(ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::vector<Custom_Course> courses;
  for (const std::string& name : names) courses.push_back(judged(folder, name));
  return courses;
}

// A plain prefix test on "courses/": "courses/mine.txt" is custom, "coursesx/a.txt" is not.
bool is_custom_course(const std::string& stagefile) {
  const std::string prefix = std::string(custom_courses_folder) + "/";
  return stagefile.compare(0, prefix.size(), prefix) == 0;
}

std::string custom_ranking_file(const std::string& stagefile) {
  // "courses/mine.txt" becomes "courses/mine.ranking"; a name without ".txt" just has ".ranking"
  // appended.
  const std::string base = ends_with(stagefile, ".txt") ? stagefile.substr(0, stagefile.size() - 4) : stagefile;
  return base + ".ranking";
}
