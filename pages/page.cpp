/*
 * Gives library pages their shared behaviour: special keys do nothing by default, and the common
 * keys quit or go back to the menu.
 */
#include "pages/page.h"

#include <cstdlib>

#include "states/gamesystem.h"

void Page::special_key(int, Gamesystem*) {}

bool Page::common_key(unsigned char key, Gamesystem* sys) {
  if (key == 27 || key == 'q' || key == 'Q') std::exit(0);
  if (key == 'n' || key == 'N' || key == 8) {
    to_menu(sys);
    return true;
  }
  return false;
}

// Only the state is switched; the menu's state_init is not called here.
void Page::to_menu(Gamesystem* sys) { sys->nowstate = state_transfer(MENU); }
