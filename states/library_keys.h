#pragma once
// Where the player's library's keys lead from the menu (their labels are
// the menu's, in menu_keys). The pages are registered by the game; where
// they are not, the keys do nothing.
#include "states/state.h"

struct Library_Key {
  unsigned char key;  // upper case; lower case works the same
  state_enum page;
};

inline constexpr Library_Key library_keys[] = {{'R', RECORDS}, {'W', REPLAYS}, {'C', COURSES}};

// Opens the page of the key (upper case); false when it is none.
bool open_library_page(unsigned char upper, State& from, Gamesystem* sys);
