#pragma once
// The review as text: the summary a player reads, and one row per shot.
#include <ostream>
#include <string>

#include "review/shot_review.h"
#include "review/summary.h"

namespace review {

// The summary's lines, UTF-8.
void print_summary(const Summary& summary, std::ostream& out);

// A header line, then one comma-separated row per shot, in firing order.
void print_csv(const std::vector<Shot>& shots, std::ostream& out);

// Status of a replay that cannot be read or reviewed.
inline constexpr int bad_review_status = 3;

// --review FILE [--csv]: reads the replay, plays it again headless and prints
// the summary (after a line naming the run) or the rows on out, in UTF-8.
// 0 when reviewed; bad_review_status, with one line on err, when the file
// cannot be read or the run does not play as recorded.
int review_replay_file(const std::string& path, bool csv, std::ostream& out, std::ostream& err);

}  // namespace review
