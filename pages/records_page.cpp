/*
 * Shows the results log one course at a time. state_init reads the whole log and groups it by
 * course, the left and right arrows cycle through the courses, and display draws the best result,
 * the latest ones and a plot of hit rate and stage over the attempts. Each row is formatted in
 * ASCII and then has its title appended in Shift-JIS.
 */
#include "pages/records_page.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "pages/page_frame.h"
#include "pages/page_texts.h"
#include "records/records_plot.h"
#include "platform/encoding.h"
#include "states/gamesystem.h"

namespace {

std::string row(const records::Entry& e) {
  char text[96];
  // The year is left out: the row must fit beside its label.
  const std::string when = e.date.size() > 5 ? e.date.substr(5, 11) : e.date;
  // "2026-12-12 23:11:05" shows as "12-12 23:11", followed by the stage, the rate, hits/shots,
  // clear or over, and the title.
  std::snprintf(text, sizeof text, "%-11s  st%2d %3d%% %3d/%-3d %-5s ", when.c_str(), e.stage, e.hit_rate,
                e.hits, e.shots, e.cleared ? "clear" : "over");
  return text + platform::to_sjis(e.title);
}

}  // namespace

void Records_Page::state_init(Gamesystem*) {
  // The log is read again on every visit, so results played since the last visit show.
  log_ = records::read_log(records::log_file_name);
  courses_ = records::by_course(log_);
  // shown_ keeps its course across visits while it is still in range.
  if (shown_ >= courses_.size()) shown_ = 0;
}

void Records_Page::keyboard(unsigned char key, int, int, Gamesystem* sys) { common_key(key, sys); }

void Records_Page::special_key(int key, Gamesystem*) {
  // With no courses, the modulo below would divide by zero.
  if (courses_.empty()) return;
  if (key == GLUT_KEY_RIGHT) shown_ = (shown_ + 1) % courses_.size();
  // Adding the size before subtracting keeps the unsigned index from wrapping: from 0 of 5
  // courses, Left gives 4.
  if (key == GLUT_KEY_LEFT) shown_ = (shown_ + courses_.size() - 1) % courses_.size();
}

void Records_Page::display(Gamesystem* sys) {
  const Page_Frame frame(sys);
  const Page_Texts& t = page_texts();
  const int s = frame.side();
  const int left = s / 20;
  frame.title_and_back(left, t.records_title, t.back);
  if (courses_.empty()) {
    frame.text(left, frame.nothing_row(), t.records_none);
    return;
  }
  const records::Course_Records& course = courses_[shown_];
  char heading[160];
  std::snprintf(heading, sizeof heading, "%s  (%zu/%zu)  %zu", course.course.c_str(), shown_ + 1,
                courses_.size(), course.attempts.size());
  frame.text(left + frame.glyph() * 3, frame.title_row(), platform::to_sjis(heading) + t.records_attempts);
  frame.text(left, frame.foot_row(), t.records_courses, faint);
  const int line = frame.row_step(18);
  int y = frame.title_row() + line * 2;
  frame.text(left, y, t.records_best);
  frame.text(left + frame.glyph() * 11 / 2, y, row(*course.best), highlight);
  y += line + line / 2;
  frame.text(left, y, t.records_latest);
  // At a larger text scale fewer of the latest rows are listed, so that the
  // plot keeps the lower half of the page.
  const std::size_t rows = std::clamp<std::size_t>(static_cast<std::size_t>((s / 2 - line * 4.5) / line), 3,
                                                   records::kLatestShown);
  const std::vector<const records::Entry*> shown = records::latest(course);
  for (std::size_t i = 0; i < shown.size() && i < rows; ++i) {
    frame.text(left + frame.glyph() * 11 / 2, y, row(*shown[i]));
    y += line;
  }

  // The plot fills the lower part, below room for the latest ten.
  const double x0 = left + 40;
  const double x1 = s - left;
  const double y1 = s - s / 8.0;
  // The box's top follows the title, the best row, the label gaps and the latest rows listed, 4.5
  // + rows steps in all, so the plot never overlaps the list.
  const double y0 = frame.title_row() + line * (4.5 + static_cast<double>(rows));
  const Records_Plot plot = records_plot(course, x1 - x0, y1 - y0);
  frame.box(x0, y0, x1, y1, faint);
  for (std::size_t i = 0; i < plot.points.size(); ++i) {
    const Plot_Point& p = plot.points[i];
    if (i > 0) {
      const Plot_Point& q = plot.points[i - 1];
      // Plot values grow upward from the box's bottom, so they are subtracted from y1.
      frame.line(x0 + q.x, y1 - q.rate, x0 + p.x, y1 - p.rate, rate_colour);
      frame.line(x0 + q.x, y1 - q.stage, x0 + p.x, y1 - p.stage, stage_colour);
    }
    // Dots are drawn only for up to 60 attempts; past that, the lines alone show the trend.
    if (plot.points.size() <= 60) {
      frame.dot(x0 + p.x, y1 - p.rate, 2.5, rate_colour);
      frame.dot(x0 + p.x, y1 - p.stage, 2.5, stage_colour);
    }
  }
  char top[48];
  std::snprintf(top, sizeof top, "%d%%", plot.top_rate);
  // The top rate goes at the box's top left, with 0 at its bottom; the top stage goes to the right
  // of the box.
  frame.text(left - 8, static_cast<int>(y0), top, rate_colour);
  frame.text(left - 8, static_cast<int>(y1) - 16, "0", faint);
  std::snprintf(top, sizeof top, "%d", plot.top_stage);
  frame.text(static_cast<int>(x1) + 3, static_cast<int>(y0) - 8, top, stage_colour);
  const int legend = static_cast<int>(y1) + 4;
  frame.text(static_cast<int>(x0), legend, t.plot_rate, rate_colour);
  frame.text(static_cast<int>(x0) + frame.glyph() * 5, legend, t.plot_stage, stage_colour);
}
