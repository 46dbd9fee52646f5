#pragma once
// The shot review in the window (V on the results, of the course just played
// or of a replay watched): the misses scattered around the cross-hair, hits
// and misses marked, and beside them the summary. N or Backspace goes back
// to the results it was opened from.
#include "pages/page.h"
#include "replay/replay.h"
#include "review/shot_review.h"
#include "review/summary.h"

class Review_Page final : public Page {
 public:
  // Reviews the run headless and shows it; `back` is where N returns.
  void open(const replay::Replay& run, State* back, Gamesystem* sys);
  void keyboard(unsigned char key, int x, int y, Gamesystem* sys) override;
  void display(Gamesystem* sys) override;

 private:
  replay::Replay run_;
  review::Review review_;
  review::Summary summary_;
  bool playable_ = false;
  State* back_ = nullptr;
};
