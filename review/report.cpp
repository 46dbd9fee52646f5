/*
 * Turns a replay into text. review_replay_file reads the file and has review_run play it again. It
 * prints nothing unless the run ended, matched the recorded result, and the watcher's hits matched
 * the field's. It then prints either print_csv's rows or a line naming the run followed by
 * print_summary over summarize's figures. A failure is one line on err and returns
 * bad_review_status.
 */
#include "review/report.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "replay/replay_file.h"

namespace review {
namespace {

// Formats into a 64-byte buffer, so snprintf cuts an overlong result rather than overrunning.
// Patterns with one conversion simply ignore b.
std::string format(const char* pattern, double a, double b = 0.0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// Names the side an angle lies on: -1.5 with "left" and "right" gives "1.50° left". Exactly zero
// gets no side word.
std::string side(double degrees, const char* negative, const char* positive) {
  if (degrees == 0.0) return "0.00°";
  return format("%.2f° ", std::fabs(degrees)) + (degrees < 0.0 ? negative : positive);
}

}  // namespace

void print_summary(const Summary& s, std::ostream& out) {
  out << "shots: " << s.shots << ", " << s.hit_shots << " hitting (" << s.hits << " figures hit), " << s.aimed
      << " with a figure in flight\n";
  out << "miss: mean " << format("%.2f°", s.mean_miss) << ", median " << format("%.2f°", s.median_miss) << "\n";
  out << "bias of the misses: " << side(s.bias_x, "left", "right") << ", " << side(s.bias_y, "low", "high")
      << "\n";
  out << "misses behind a moving figure (too little lead): " << s.behind << ", ahead of it: " << s.ahead;
  // The lead is printed only when some miss lay behind or ahead, since mean_lead is 0 over no
  // misses.
  if (s.behind + s.ahead > 0) out << " (mean lead " << format("%+.2f°", s.mean_lead) << ")";
  out << "\n";
  out << "first shot at a figure: median " << format("%.1f s", s.median_first_shot) << " after its launch ("
      << s.figures_shot_at << " figures)\n";
}

void print_csv(const std::vector<Shot>& shots, std::ostream& out) {
  out << "shot,tick,stage,hits,figure,launch_tick,closest_tick,distance,miss_x_deg,miss_y_deg,lead_deg\n";
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Shot& s = shots[i];
    // The shot number is counted from 1 and the stage is kept from 0, so both are printed from 1;
    // the figure number below likewise.
    out << i + 1 << "," << s.tick << "," << s.stage + 1 << "," << s.hits << ",";
    if (s.aimed) {
      char row[160];
      std::snprintf(row, sizeof row, "%d,%d,%d,%.4f,%.4f,%.4f,%.4f", s.figure + 1, s.figure_launch,
                    s.closest_tick, s.distance, s.miss_x, s.miss_y, s.lead);
      out << row;
    } else {
      // Six commas give the seven empty fields, so an unaimed row keeps the header's eleven
      // columns.
      out << ",,,,,,";
    }
    out << "\n";
  }
}

int review_replay_file(const std::string& path, bool csv, std::ostream& out, std::ostream& err) {
  const replay::Decoded decoded = replay::read_replay_file(path);
  if (!decoded.ok()) {
    err << "quorrelstead: " << path << ": " << decoded.error << "\n";
    return bad_review_status;
  }
  const replay::Replay& recorded = decoded.replay;
  const Review reviewed = review_run(recorded);
  // Any disagreement means the run played again differently, so the shots measured would not be
  // those of the recorded run.
  if (!reviewed.ended || reviewed.result != recorded.result || !reviewed.hits_agree) {
    err << "quorrelstead: " << path << ": the run does not play again as recorded; nothing to review\n";
    return bad_review_status;
  }
  if (csv) {
    print_csv(reviewed.shots, out);
    return 0;
  }
  const replay::Result& r = recorded.result;
  out << path << ": " << recorded.course_name << ", stage " << r.stage + 1 << ", " << r.shots << " shots, "
      << r.hits << " hits, " << (r.cleared ? "cleared" : "not cleared") << "\n";
  print_summary(summarize(reviewed.shots), out);
  return 0;
}

}  // namespace review
