#pragma once
// The log summed up course by course: the best result, the latest ones, and
// every attempt in order for the plot.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "records/records_log.h"

namespace records {

inline constexpr std::size_t kLatestShown = 10;

struct Course_Records {
  std::string course;
  std::vector<const Entry*> attempts;  // oldest first; point into the log
  const Entry* best = nullptr;         // the earliest of the best
  std::size_t cleared = 0;             // attempts that cleared the course
};

// Ranked as the ranking ranks: stage × 100 + hit rate × 10.
long long points(const Entry& entry);

// One summary per course, in the order the courses were first played. The
// summaries point into `log`, which must outlive them.
std::vector<Course_Records> by_course(const Log& log);

// The latest attempts, newest first, at most kLatestShown.
std::vector<const Entry*> latest(const Course_Records& course);

// The table --records prints; texts in UTF-8.
void print_table(const Log& log, std::ostream& out);

}  // namespace records
