#include "app/sniper_gamesystem.h"

#include "app/library_listener.h"
#include "app/library_pages.h"
#include "app/music_start.h"
#include "app/opening.h"
#include "app/records_writer.h"
#include "app/replay_keeper.h"
#include "app/settings_start.h"
#include "app/scenes.h"
#include "platform/atomic_file.h"
#include "platform/console.h"
#include "play/play_state.h"
#include "play/replay_recorder.h"
#include "play/replay_scene.h"
#include "states/options_page.h"
#include "states/settings_file.h"
#include "replay/replay_store.h"
#include "states/menu_state.h"
#include "states/state.h"

Sniper_Gamesystem sys;

namespace {

constexpr const char* replays_folder = "replays";

// Every course played in the window is recorded and kept beside data.dat.
Replay_Recorder& recorder() {
  static Replay_Keeper keeper(replays_folder, sys.score);
  static Records_Writer results(records::log_file_name);
  static Replay_Recorder recorder(
      [](const replay::Replay& recorded, std::int64_t run) {
        keeper.keep(kept_replay(recorded), run);
        results.note(recorded, run, keeper.kept_path(run));
      },
      [](const std::string& why) { keeper.refuse(why); });
  return recorder;
}

}  // namespace

void Sniper_Gamesystem::init() {
  platform::console_line("NOW LOADING…");
  // What saves killed part-way left behind, before anything is saved anew.
  platform::remove_stale_temporaries("ranking.dat");
  platform::remove_stale_temporaries(progress_file_name);
  replay::remove_stale_temporaries(replays_folder);
  initgame();
  // The music was started at launch, beside the window (see run_game).
  score.file_open("ranking.dat");
  opening();
  finish_music_start();
  kanji.load("shnm16.f1b");
  nowstate = Create_StateInstance();
  static Library_Listener listener(recorder(), play_scene());
  play_scene().listener = &listener;
  play_scene().aim_sensitivity = aim_sensitivity_of(current_settings());
  options_page().file = settings_file_path();
  options_page().apply = [](const Settings& settings) {
    apply_settings(settings);
    apply_key_repeat(settings);
  };
  nowstate->state_init(this);
}

void Sniper_Gamesystem::init_replay(const replay::Replay& recorded) {
  // The hits and stage clears were logged when the run was played.
  platform::set_console_quiet(true);
  initgame();
  // The music was started at launch, as for a game.
  finish_music_start();
  kanji.load("shnm16.f1b");
  static Replay_State watching(recorded);
  nowstate = &watching;
  nowstate->state_init(this);
}

void Sniper_Gamesystem::end() {
  // A finished course whose results were still showing is kept whole.
  recorder().leave();
  bgm.Term();
}

void Sniper_Gamesystem::timer(int value) { nowstate->timer(value, this); }

void Sniper_Gamesystem::display() { nowstate->display(this); }

void Sniper_Gamesystem::resize(int w, int h) {
  width = w;
  height = h;
  kanji.scale = text_zoom(current_settings().text_scale, w, h);
  nowstate->resize(w, h, this);
}

void Sniper_Gamesystem::keyboard(unsigned char key, int x, int y) {
  if (open_review(key, recorder().current())) return;
  nowstate->keyboard(key, x, y, this);
}

void Sniper_Gamesystem::mouse(int button, int state, int x, int y) {
  nowstate->mouse(button, state, x, y, this);
}

void Sniper_Gamesystem::mouse_move(int _x, int _y) { nowstate->mouse_move(_x, _y, this); }
