#include "app/scenes.h"

#include "app/library_pages.h"
#include "play/play_state.h"
#include "states/menu_state.h"
#include "states/options_page.h"
#include "states/state.h"

Play_State& play_scene() {
  static Play_State play;
  return play;
}

Options_State& options_page() {
  static Options_State options;
  return options;
}

State* Create_StateInstance() {
  // The scenes live as long as the process and are reused on every visit.
  static Menu_State menu;
  static Gameover_State gameover;
  State::register_state(MENU, &menu);
  State::register_state(PLAY, &play_scene());
  State::register_state(GAMEOVER, &gameover);
  State::register_state(OPTIONS, &options_page());
  register_library_pages();
  return State::State_list[MENU];
}
