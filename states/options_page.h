#pragma once
// The options page: every setting with its value, chosen with the up and
// down arrows and changed with left and right. N or Backspace saves the
// settings and goes back to the menu; Esc and Q quit, as everywhere.
#include <string>

#include "states/settings.h"
#include "states/state.h"

class Options_State final : public State {
 public:
  // Makes the settings in force, once saved, take effect; may be null.
  using Apply = void (*)(const Settings& settings);

  // Starts from the settings in force.
  void state_init(Gamesystem* sys) override;
  void keyboard(unsigned char key, int x, int y, Gamesystem* sys) override;
  // The arrow keys, as the window toolkit numbers them.
  void special(int key, Gamesystem* sys);
  void display(Gamesystem* sys) override;

  const Settings& editing() const { return editing_; }
  int chosen() const { return chosen_; }

  std::string file = "";  // where the settings are saved; empty saves nowhere
  Apply apply = nullptr;

 private:
  void change(int step);
  void leave(Gamesystem* sys);

  Settings editing_;
  int chosen_ = 0;
};

// The value a setting takes one step up (step 1) or down (-1) from the one it
// has, held to what the setting allows.
void step_setting(Settings& settings, const std::string& key, int step);
