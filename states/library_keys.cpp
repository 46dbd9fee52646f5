/*
 * Matches a pressed key against library_keys and switches the game to that key's page,
 * initialising it.
 */
#include "states/library_keys.h"

#include "states/gamesystem.h"

namespace {

State* page_of(State& from, state_enum page) {
  return from.state_transfer(page);
}

}  // namespace

bool open_library_page(unsigned char upper, State& from, Gamesystem* sys) {
  for (const Library_Key& k : library_keys) {
    State* page = k.key == upper ? page_of(from, k.page) : nullptr;
    // Null when the key differs or the page is not registered; the search then goes on and ends in
    // false.
    if (page != nullptr) {
      sys->nowstate = page;
      page->state_init(sys);
      return true;
    }
  }
  return false;
}
