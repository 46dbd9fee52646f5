/*
 * Sums up the results log course by course. by_course groups entries under the order in which
 * courses first appear, using a map from course name to slot, and keeps pointers into the log.
 * points ranks entries for the best, latest picks the newest ones, and print_table writes a
 * summary line plus best and latest rows per course.
 */
#include "records/records_table.h"

#include <cstdio>
#include <unordered_map>

namespace records {
namespace {

std::string row(const Entry& e) {
  char text[160];
  // Fixed-width columns for all but the title, which is appended after snprintf so its length is
  // not held to the buffer.
  std::snprintf(text, sizeof text, "%-19s  stage %2d  %3d%%  %4d shots  %4d hits  %3d lives  %-5s  ",
                e.date.c_str(), e.stage, e.hit_rate, e.shots, e.hits, e.lives, e.cleared ? "clear" : "over");
  return text + e.title;
}

}  // namespace

long long points(const Entry& entry) {
  // For example, stage 3 with a rate of 45 gives 2 × 100 + 45 × 10 = 650.
  return static_cast<long long>(entry.stage - 1) * 100 + static_cast<long long>(entry.hit_rate) * 10;
}

std::vector<Course_Records> by_course(const Log& log) {
  std::vector<Course_Records> courses;
  std::unordered_map<std::string, std::size_t> index;
  for (const Entry& entry : log.entries) {
    // Gives the slot of a course already seen, or records the next free slot for a new one.
    const auto [found, added] = index.try_emplace(entry.course, courses.size());
    if (added) {
      courses.emplace_back();
      courses.back().course = entry.course;
    }
    Course_Records& course = courses[found->second];
    // Pointers into log.entries: the log must not change or go away while the summaries are used.
    course.attempts.push_back(&entry);
    if (entry.cleared) ++course.cleared;
    // Strictly greater, so among equal points the earliest attempt stays best.
    if (course.best == nullptr || points(entry) > points(*course.best)) course.best = &entry;
  }
  return courses;
}

std::vector<const Entry*> latest(const Course_Records& course) {
  std::vector<const Entry*> shown;
  // Walks back from the newest attempt and stops once kLatestShown are taken.
  for (std::size_t i = course.attempts.size(); i-- > 0 && shown.size() < kLatestShown;) {
    shown.push_back(course.attempts[i]);
  }
  return shown;
}

void print_table(const Log& log, std::ostream& out) {
  const std::vector<Course_Records> courses = by_course(log);
  out << log.entries.size() << " results";
  if (log.bad_lines > 0) out << " (" << log.bad_lines << " unreadable lines skipped)";
  out << "\n";
  for (const Course_Records& course : courses) {
    out << "\n" << course.course << ": " << course.attempts.size() << " attempts, cleared " << course.cleared
        << " times\n";
    // best is set for every course, since a course exists only once an attempt was added.
    out << "  best    " << row(*course.best) << "\n";
    bool first = true;
    for (const Entry* entry : latest(course)) {
      out << (first ? "  latest  " : "          ") << row(*entry) << "\n";
      first = false;
    }
  }
}

}  // namespace records
