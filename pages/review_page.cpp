/*
 * Shows the shot review of one run. open replays the run with no pointer backend to get review_,
 * judges whether that replay reproduced the recorded result, and summarises the shots. display
 * then draws the misses scattered around a cross-hair, with the figures beside them, or only a
 * notice when the replay ended differently from its record. open must run before display, since it
 * fills run_, review_, summary_ and playable_.
 */
#include "pages/review_page.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "pages/page_frame.h"
#include "pages/page_texts.h"
#include "platform/encoding.h"
#include "platform/pointer.h"
#include "states/gamesystem.h"

namespace {

// Two decimals and a degree sign converted with to_sjis, so 1.5 becomes "1.50°".
std::string degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text + platform::to_sjis("°");
}

}  // namespace

void Review_Page::open(const replay::Replay& run, State* back, Gamesystem* sys) {
  run_ = run;
  back_ = back;
  // The run played again must not touch the window's pointer.
  platform::PointerBackend* pointer = platform::set_pointer_backend(nullptr);
  review_ = review::review_run(run_);
  platform::set_pointer_backend(pointer);
  // The review is shown only when the replay reached its end, produced the recorded result and its
  // hits agree; otherwise the figures would not describe the run that was played.
  playable_ = review_.ended && review_.result == run_.result && review_.hits_agree;
  summary_ = review::summarize(review_.shots);
  // The review becomes the current state.
  sys->nowstate = this;
}

void Review_Page::keyboard(unsigned char key, int, int, Gamesystem* sys) {
  if (key == 27 || key == 'q' || key == 'Q') {
    // Escape, q and Q go to common_key.
    common_key(key, sys);
  } else if (key == 'n' || key == 'N' || key == 8) {
    // Key 8 is Backspace. With no back state given, the menu is shown.
    sys->nowstate = back_ != nullptr ? back_ : state_transfer(MENU);
  }
}

void Review_Page::display(Gamesystem* sys) {
  const Page_Frame frame(sys);
  const Page_Texts& t = page_texts();
  const int s = frame.side();
  const int left = s / 20;
  char line[160];
  std::snprintf(line, sizeof line, "  %s  stage %d  %d/%d", run_.course_name.c_str(), run_.result.stage + 1,
                run_.result.hits, run_.result.shots);
  frame.title_and_back(left, t.review_title + platform::to_sjis(line), t.review_back);
  if (!playable_) {
    frame.text(left, frame.nothing_row(), t.review_unplayable, highlight);
    return;
  }

  // The scatter: the cross-hair in the middle, each shot where it went from
  // its figure, high up and right to the right.
  const double half = s * 0.27;
  const double cx = left + half;
  const double cy = s / 60.0 + 40 + half;
  const double range = review::scatter_range(review_.shots);
  frame.box(cx - half, cy - half, cx + half, cy + half, faint);
  frame.line(cx - half, cy, cx + half, cy, faint);
  frame.line(cx, cy - half, cx, cy + half, faint);
  for (const review::Shot& shot : review_.shots) {
    // Only aimed shots that hit nothing are drawn. Hits share one larger dot at the centre, drawn
    // when any shot hit.
    if (!shot.aimed || shot.hits > 0) continue;
    frame.dot(cx + shot.miss_x / range * half, cy - shot.miss_y / range * half, 2.5, highlight);
  }
  if (summary_.hit_shots > 0) frame.dot(cx, cy, 4.0, hit_colour);
  // The edge's value labels the bottom-right corner, for example "2°".
  std::snprintf(line, sizeof line, "%g", range);
  frame.text(static_cast<int>(cx + half) - 40, static_cast<int>(cy + half) + 2, line + platform::to_sjis("°"), faint);

  // The figures beside it.
  const int x = static_cast<int>(cx + half) + s / 30;
  const int step = frame.row_step(22);
  int y = static_cast<int>(cy - half);
  std::snprintf(line, sizeof line, " %zu", summary_.hit_shots);
  frame.text(x, y, t.review_hit + line, hit_colour);
  y += step;
  std::snprintf(line, sizeof line, " %zu", summary_.misses);
  frame.text(x, y, t.review_miss + line, highlight);
  // An extra half step separates each group of figures.
  y += step * 3 / 2;
  frame.text(x, y, t.review_mean + " " + degrees(summary_.mean_miss));
  y += step;
  frame.text(x, y, t.review_median + " " + degrees(summary_.median_miss));
  y += step * 3 / 2;
  frame.text(x, y, t.review_bias);
  y += step;
  // Bias is shown as a size plus a direction word. Negative x reads left and negative y reads low;
  // zero reads right or high.
  frame.text(x + frame.glyph(), y, degrees(std::fabs(summary_.bias_x)) + " " + (summary_.bias_x < 0 ? t.review_left : t.review_right));
  y += step;
  frame.text(x + frame.glyph(), y, degrees(std::fabs(summary_.bias_y)) + " " + (summary_.bias_y < 0 ? t.review_low : t.review_high));
  y += step * 3 / 2;
  std::snprintf(line, sizeof line, " %zu  ", summary_.behind);
  frame.text(x, y, t.review_behind + line + t.review_ahead + " " + std::to_string(summary_.ahead));
  y += step * 3 / 2;
  // The median time to the first shot is printed only when some figure was shot at, otherwise "-".
  if (summary_.figures_shot_at > 0) {
    std::snprintf(line, sizeof line, " %.1f s", summary_.median_first_shot);
  } else {
    std::snprintf(line, sizeof line, " -");
  }
  frame.text(x, y, t.review_first_shot + line);
}
