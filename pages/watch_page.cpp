/*
 * Plays a chosen replay in the window through a Replay_State, forwarding timer and display to it.
 * open saves the random sequence, the console quiet setting and the pointer backend, then silences
 * the console and removes the pointer. leave restores all three, destroys the watched run, and
 * returns to back_ or the menu, initialising that state again.
 */
#include "pages/watch_page.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/pointer.h"
#include "states/gamesystem.h"
#include "world/random.h"

void Watch_Page::open(const replay::Replay& run, State* back, Gamesystem* sys) {
  back_ = back;
  sequence_ = random15_state();
  // The hits and stage clears were logged when the run was played.
  console_quiet_ = platform::set_console_quiet(true);
  // The watched run turns by its recorded inputs alone.
  pointer_ = platform::set_pointer_backend(nullptr);
  watching_ = std::make_unique<Replay_State>(run);
  sys->nowstate = this;
  watching_->state_init(sys);
}

void Watch_Page::leave(Gamesystem* sys) {
  watching_.reset();
  seed_random15(sequence_);
  platform::set_console_quiet(console_quiet_);
  platform::set_pointer_backend(pointer_);
  sys->nowstate = back_ != nullptr ? back_ : state_transfer(MENU);
  sys->nowstate->state_init(sys);
}

void Watch_Page::keyboard(unsigned char key, int, int, Gamesystem* sys) {
  if (key == 27 || key == 'q' || key == 'Q') {
    platform::set_pointer_backend(pointer_);
    // The pointer backend is put back before the program exits.
    std::exit(0);
  }
  if (key == 'n' || key == 'N' || key == 8) leave(sys);
}

void Watch_Page::timer(int value, Gamesystem* sys) {
  if (watching_ != nullptr) watching_->timer(value, sys);
}

void Watch_Page::display(Gamesystem* sys) {
  if (watching_ != nullptr) watching_->display(sys);
}
