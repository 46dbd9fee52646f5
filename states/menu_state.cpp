/*
 * Runs the difficulty menu. On entry it loads the progress level. Each frame it draws the texts
 * that level unlocks, plus the further pages' keys. Each key either quits, opens the options,
 * starts an unlocked course or tries a library page, in that order.
 */
#include "states/menu_state.h"

#include <GL/gl.h>

#include <cctype>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "states/gamesystem.h"
#include "states/library_keys.h"
#include "states/menu_keys.h"
#include "states/menu_texts.h"
#include "states/progress.h"
#include "states/window_square.h"

namespace {

// Basic and the texts that need nothing show whatever the progress file held.
bool unlocked(int needs, int clearlevel) { return needs <= 0 || clearlevel >= needs; }

}  // namespace

void Menu_State::state_init(Gamesystem* sys) { read_progress_file(progress_file_name, sys->clearlevel); }

void Menu_State::display(Gamesystem* sys) {
  // The menu stands centred, laid out as in a square window of the smaller side.
  const Window_Square square = window_square(sys->width, sys->height);
  const int w = square.side;
  const int h = square.side;
  // One position per menu text, in menu_texts order; texts beyond the seventh are not drawn.
  const int positions[7][2] = {
      {w / 3, h / 6},
      {w / 3, h / 4 + h / 20},
      {static_cast<int>(w / 2.8), h / 4 + h / 10},
      {static_cast<int>(w / 2.0), h / 4 + h / 10},
      {static_cast<int>(w / 2.8), h / 3 + h / 10},
      {static_cast<int>(w / 2.0), h / 3 + h / 10},
      {static_cast<int>(w / 2.8), h / 4 + h / 5 + h / 10},
  };
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Lighting is off while the text is drawn and is turned back on at the end.
  glDisable(GL_LIGHT0);
  const std::vector<MenuText>& texts = menu_texts();
  const Square_Viewport in_square(square);
  for (std::size_t i = 0; i < texts.size() && i < std::size(positions); ++i) {
    // A text shows once clearlevel reaches its need: clearing Basic stores 1, which unlocks
    // Advanced.
    if (unlocked(texts[i].min_clearlevel, sys->clearlevel)) {
      sys->kanji.print(positions[i][0], positions[i][1], texts[i].sjis.c_str());
    }
  }
  // The further pages' keys, in the free space below the course texts.
  const std::vector<std::string> keys = menu_key_labels();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With h = 600 the first key line sits at 150 + 120 + 120 = 390, and each next one 24 lower.
    sys->kanji.print(static_cast<int>(w / 2.8), h / 4 + h / 5 + h / 5 + static_cast<int>(i) * (h / 25), keys[i].c_str());
  }
  glEnable(GL_LIGHT0);
}

void Menu_State::keyboard(unsigned char key, int, int, Gamesystem* sys) {
  if (key == 27 || key == 'q' || key == 'Q') std::exit(0);
  const int upper = std::toupper(key);
  State* const options = upper == 'O' ? state_transfer(OPTIONS) : nullptr;
  if (options != nullptr) {
    sys->nowstate = options;
    options->state_init(sys);
    return;
  }
  // Course keys are checked after O, so O never starts a course; level 0 needs nothing.
  for (int level = 0; level < 4; ++level) {
    if (upper == courses[level].key && unlocked(level, sys->clearlevel)) {
      start_course(level, sys);
      return;
    }
  }
  open_library_page(static_cast<unsigned char>(upper), *this, sys);
}

void Menu_State::start_course(int level, Gamesystem* sys) {
  sys->level = level;
  sys->stagefile = courses[level].stagefile;
  sys->nowstate = state_transfer(PLAY);
  sys->nowstate->state_init(sys);
}
