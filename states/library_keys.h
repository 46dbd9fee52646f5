#pragma once
// The keys of the player's library in the menu, and where they lead. The
// pages are registered by the game; where they are not, the keys do nothing
// and the menu shows no line for them.
#include "states/state.h"

struct Library_Key {
  unsigned char key;  // upper case; lower case works the same
  state_enum page;
};

inline constexpr Library_Key library_keys[] = {{'R', RECORDS}, {'W', REPLAYS}, {'C', COURSES}};

// Opens the page of the key (upper case); false when it is none.
bool open_library_page(unsigned char upper, State& from, Gamesystem* sys);

// Draws the keys' line in the menu's free space below the courses, when the
// pages are there. `side` is the menu square's.
void draw_library_keys(State& menu, Gamesystem* sys, int side);
