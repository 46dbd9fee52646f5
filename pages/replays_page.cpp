/*
 * Lists the replay files in the replays folder, each with its date or name, course, stage, hit
 * rate and outcome, and opens the selected one in the watch page. state_init rebuilds listed_ from
 * the folder and the score records, keeping selected_ on the same file name. The arrow and page
 * keys move selected_ within listed_, and Enter reads the file, checks its course and hands the
 * replay to watch_. problem_ holds why the last Enter failed and is cleared by any move or fresh
 * listing; display draws a window of kRowsShown rows that holds the selection.
 */
#include "pages/replays_page.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "pages/page_frame.h"
#include "pages/page_texts.h"
#include "pages/watch_page.h"
#include "platform/encoding.h"
#include "play/results.h"
#include "replay/replay_file.h"
#include "states/gamesystem.h"
#include "world/stage_reader.h"

namespace {

// Rows drawn at once, and how far Page Up and Page Down move the selection.
constexpr std::size_t kRowsShown = 24;

// A file that could not be read shows its name and error, cut to 30 and 60 bytes so the line fits
// in 200. Otherwise the line is the first 16 characters of the date (or of the name when there is
// no date), the course cut to 14, the stage counted from 1, the hit rate, and clear or over. Only
// the error line goes through to_sjis.
std::string row(const replay::Listed& r) {
  char text[200];
  if (!r.error.empty()) {
    std::snprintf(text, sizeof text, "%.30s: %.60s", r.name.c_str(), r.error.c_str());
    return platform::to_sjis(text);
  }
  const std::string when = r.date.empty() ? r.name.substr(0, 16) : r.date.substr(0, 16);
  std::snprintf(text, sizeof text, "%-16s %-14.14s st%2d %3d%% %-5s ", when.c_str(), r.course.c_str(),
                r.result.stage + 1, hit_rate(r.result.hits, r.result.shots), r.result.cleared ? "clear" : "over");
  return text;
}

}  // namespace

void Replays_Page::state_init(Gamesystem* sys) {
  std::vector<replay::Ranked> ranking;
  // Each score record becomes a stage and hit-rate pair, passed to list_replays as the ranking.
  for (const clData& record : sys->score.records) ranking.push_back({record.stage, record.hitrate});
  // The name is taken before listed_ is replaced, and is empty when nothing was selected. The loop
  // below moves selected_ to that name's new index, or leaves it at 0 when the file is gone.
  const std::string chosen = selected_ < listed_.size() ? listed_[selected_].name : std::string();
  listed_ = replay::list_replays(replays_folder, ranking);
  selected_ = 0;
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    if (listed_[i].name == chosen) selected_ = i;
  }
  problem_.clear();
}

void Replays_Page::keyboard(unsigned char key, int, int, Gamesystem* sys) {
  // Keys that common_key handles go no further. Only Enter (13) with a selection inside the list
  // reads a file.
  if (common_key(key, sys) || key != 13 || selected_ >= listed_.size()) return;
  const replay::Listed& chosen = listed_[selected_];
  // The file is read again from disk rather than taken from the listing.
  const replay::Decoded decoded = replay::read_replay_file(std::string(replays_folder) + "/" + chosen.name);
  if (!decoded.ok()) {
    problem_ = decoded.error;
    return;
  }
  // As --replay: a course with no stage would never end.
  std::istringstream course(decoded.replay.course_text);
  if (read_stage_count(course) < 1) {
    problem_ = "the replay's course has no stages";
    return;
  }
  // This page is passed as the state the watch page returns to.
  watch_.open(decoded.replay, this, sys);
}

void Replays_Page::special_key(int key, Gamesystem*) {
  if (listed_.empty()) return;
  // Down stops at the last row and Up at the first. The empty check above keeps listed_.size() - 1
  // from wrapping below zero.
  if (key == GLUT_KEY_DOWN && selected_ + 1 < listed_.size()) ++selected_;
  if (key == GLUT_KEY_UP && selected_ > 0) --selected_;
  // With 30 replays and row 10 selected, Page Down gives min(29, 34) = 29. Page Up from 10 gives
  // 0, since 10 is not above 24; from 30 it gives 6.
  if (key == GLUT_KEY_PAGE_DOWN) selected_ = std::min(listed_.size() - 1, selected_ + kRowsShown);
  if (key == GLUT_KEY_PAGE_UP) selected_ = selected_ > kRowsShown ? selected_ - kRowsShown : 0;
  // Any special key clears the message left by a failed Enter.
  problem_.clear();
}

void Replays_Page::display(Gamesystem* sys) {
  const Page_Frame frame(sys);
  const Page_Texts& t = page_texts();
  const int s = frame.side();
  const int left = s / 30;
  char heading[64];
  // The count of listed files follows the title, for example "  7".
  std::snprintf(heading, sizeof heading, "  %zu", listed_.size());
  frame.title_and_back(left, t.replays_title + heading, t.back);
  frame.text(left, frame.foot_row(), t.replays_keys, faint);
  if (listed_.empty()) {
    frame.text(left, frame.nothing_row(), t.replays_none);
    return;
  }
  const int line = frame.row_step(19);
  const std::size_t first = first_shown(selected_, kRowsShown);
  int y = frame.title_row() + line * 2;
  for (std::size_t i = first; i < listed_.size() && i < first + kRowsShown; ++i) {
    const replay::Listed& r = listed_[i];
    // Files with an error always use the highlight colour, even when selected. Otherwise the
    // selected row uses rate_colour and the rest use ink.
    const Colour colour = !r.error.empty() ? highlight : i == selected_ ? rate_colour : ink;
    if (i == selected_) frame.text(left, y, ">", colour);
    // The ranked mark is added only to files that were read without error.
    frame.text(left + frame.glyph() * 3 / 4, y, row(r) + (r.ranked && r.error.empty() ? t.replays_ranked : std::string()), colour);
    y += line;
  }
  // A failed Enter's reason is drawn one row above the key help.
  if (!problem_.empty()) frame.text(left, frame.foot_row() - line, platform::to_sjis(problem_), highlight);
}
