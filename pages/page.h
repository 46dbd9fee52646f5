#pragma once
// A page of the player's library: reached from the menu by a key the game
// leaves unused. Esc and Q quit from every page; N or Backspace goes back.
#include <cstddef>

#include "states/state.h"

// The first row a list shows so that the chosen row stands in its middle
// where it can.
inline std::size_t first_shown(std::size_t selected, std::size_t rows) {
  return selected >= rows / 2 ? selected - rows / 2 : 0;
}

class Page : public State {
 public:
  // The arrow keys and the other keys with no character.
  virtual void special_key(int key, Gamesystem* sys);

 protected:
  ~Page() = default;
  // Quits on Esc and Q, goes back to the menu on N and Backspace: true when
  // the key was one of them.
  bool common_key(unsigned char key, Gamesystem* sys);
  // Goes back to the menu.
  void to_menu(Gamesystem* sys);
};

