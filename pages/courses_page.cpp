/*
 * Shows the custom courses and starts one. state_init lists and judges the folder again on each
 * entry, special_key moves the selection, keyboard hands the chosen stage file to the play state,
 * and display draws a window of rows around the selection with each course's verdict. refused_
 * links Enter to the display: it is set when Enter lands on a course with errors, and it turns
 * that course's message red until the next arrow key.
 */
#include "pages/courses_page.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <string>

#include "pages/page_frame.h"
#include "pages/page_texts.h"
#include "platform/encoding.h"
#include "states/gamesystem.h"

namespace {

// This counts courses, not screen rows: a course with errors takes a second row for its message,
// so the list can stand taller than twelve rows.
constexpr std::size_t kRowsShown = 12;

}  // namespace

void Courses_Page::state_init(Gamesystem*) {
  courses_ = list_custom_courses();
  // The folder can lose files between visits; an index past the new end goes back to the first
  // course.
  if (selected_ >= courses_.size()) selected_ = 0;
  refused_ = false;
}

void Courses_Page::keyboard(unsigned char key, int, int, Gamesystem* sys) {
  // Quit and back keys are handled first; after that only Enter (13) on an existing course goes
  // on.
  if (common_key(key, sys) || key != 13 || selected_ >= courses_.size()) return;
  const Custom_Course& chosen = courses_[selected_];
  if (!chosen.playable()) {
    refused_ = true;
    return;
  }
  // No course of the menu: nothing to unlock. Its results are ranked apart.
  sys->level = 0;
  sys->stagefile = chosen.file;
  sys->nowstate = state_transfer(PLAY);
  // nowstate is set before state_init is called, so the play state starts with sys already
  // pointing at it.
  sys->nowstate->state_init(sys);
}

void Courses_Page::special_key(int key, Gamesystem*) {
  // Down stops at the last course and Up at the first; any special key clears the red mark left by
  // a refused Enter.
  if (key == GLUT_KEY_DOWN && selected_ + 1 < courses_.size()) ++selected_;
  if (key == GLUT_KEY_UP && selected_ > 0) --selected_;
  refused_ = false;
}

void Courses_Page::display(Gamesystem* sys) {
  const Page_Frame frame(sys);
  const Page_Texts& t = page_texts();
  const int s = frame.side();
  const int left = s / 30;
  char line[200];
  std::snprintf(line, sizeof line, "  %s/  %zu", custom_courses_folder, courses_.size());
  frame.title_and_back(left, t.courses_title + line, t.back);
  frame.text(left, frame.foot_row(), t.courses_keys, faint);
  if (courses_.empty()) {
    frame.text(left, frame.nothing_row(), t.courses_none);
    return;
  }
  const int step = frame.row_step(19);
  // With 12 rows, a selection of 9 starts the window at 3, and any selection up to 6 starts it at
  // 0.
  const std::size_t first = first_shown(selected_, kRowsShown);
  int y = frame.title_row() + step * 2;
  for (std::size_t i = first; i < courses_.size() && i < first + kRowsShown; ++i) {
    const Custom_Course& c = courses_[i];
    const bool chosen = i == selected_;
    if (chosen) frame.text(left, y, ">", rate_colour);
    // The name is padded and cut to 24 columns and the stage count takes 3; the row is formatted
    // before conversion to Shift-JIS.
    std::snprintf(line, sizeof line, "%-24.24s %3d ", c.name.c_str(), c.stages);
    std::string verdict = t.courses_good;
    Colour colour = chosen ? rate_colour : ink;
    if (!c.playable()) {
      verdict = t.courses_refused;
      colour = highlight;
    } else if (c.warnings > 0) {
      verdict = t.courses_warnings + " " + std::to_string(c.warnings);
    }
    frame.text(left + frame.glyph() * 3 / 4, y, platform::to_sjis(line) + t.courses_stages + "  " + verdict, colour);
    y += step;
    if (!c.playable()) {
      // The position first, so that a long message loses its end only.
      frame.text(left + frame.glyph() * 7 / 4, y, platform::to_sjis(c.first_error.substr(0, 68)), chosen && refused_ ? highlight : faint);
      y += step;
    }
  }
}
