/*
 * Holds the library's pages for the life of the process, registers them as states, and routes
 * arrow keys and V to them. open_review tries three scenes in turn and opens the review page over
 * the scene with the replay of its finished course.
 */
#include "app/library_pages.h"

#include "app/scenes.h"
#include "app/sniper_gamesystem.h"
#include "pages/courses_page.h"
#include "pages/records_page.h"
#include "pages/replays_page.h"
#include "pages/review_page.h"
#include "pages/watch_page.h"
#include "play/play_state.h"
#include "states/state.h"

namespace {

Records_Page records_page;
Courses_Page courses_page;
Review_Page review_page;
Watch_Page watch_page;
// Replays_Page is given watch_page, so watch_page is defined above it: objects in one file are
// built in the order written.
Replays_Page replays_page(watch_page);

}  // namespace

void register_library_pages() {
  State::register_state(RECORDS, &records_page);
  State::register_state(REPLAYS, &replays_page);
  State::register_state(COURSES, &courses_page);
  State::register_state(REVIEW, &review_page);
  State::register_state(WATCH, &watch_page);
}

void library_special_key(int key) {
  // The cast gives null for a scene that is not a Page, and the key is then dropped.
  if (auto* page = dynamic_cast<Page*>(sys.nowstate)) page->special_key(key, &sys);
}

bool open_review(unsigned char key, const replay::Replay& played) {
  if (key != 'v' && key != 'V') return false;
  State* const now = sys.nowstate;
  if (now == &play_scene() && play_scene().finished) {
    review_page.open(played, now, &sys);
    return true;
  }
  if (now == &watch_page && watch_page.watching() != nullptr && watch_page.watching()->play().finished) {
    review_page.open(watch_page.watching()->recorded(), now, &sys);
    return true;
  }
  // Any other scene that is a Replay_State, once its course has finished.
  if (const auto* watched = dynamic_cast<const Replay_State*>(now); watched != nullptr && watched->play().finished) {
    review_page.open(watched->recorded(), now, &sys);
    return true;
  }
  return false;
}
