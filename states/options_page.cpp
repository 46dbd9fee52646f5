/*
 * Runs the options page on a copy of the settings in force. The arrows move a cursor over the rows
 * of setting_keys and step the chosen one through step_setting. Leaving saves the copy, makes it
 * the settings in force, applies it and returns to the menu. Drawing switches to the language
 * being edited for the frame and then restores the old one. Nothing changes outside the page until
 * it is left.
 */
#include "states/options_page.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/encoding.h"
#include "states/gamesystem.h"
#include "states/settings_file.h"
#include "states/window_square.h"
#include "text/translation.h"

namespace {

// Backspace arrives as character 8.
constexpr unsigned char kBackspace = 8;

// The labels, in the order of setting_keys().
const char* const kLabels[] = {"感度（度／カウント）", "上下の感度の倍率", "上下反転", "マウスのDPI",
                               "色",                   "残り命中の印",     "音楽の音量", "効果音の音量",
                               "文字の大きさ",         "言語",             "射撃キー"};

// Keys that can fire, in the order the page steps through them.
const std::string& fire_keys() {
  // The character 0 stands for no fire key and comes first, then space, the letters without q, y,
  // n and m, and the digits: 34 in all.
  static const std::string keys = [] {
    std::string k(1, '\0');
    k += ' ';
    for (char c = 'a'; c <= 'z'; ++c) {
      if (c != 'q' && c != 'y' && c != 'n' && c != 'm') k += c;
    }
    for (char c = '0'; c <= '9'; ++c) k += c;
    return k;
  }();
  return keys;
}

// Steps a number by `step` in units of `unit`, held within [low, high], kept
// to the unit's decimals so that the file shows it as the page does.
double stepped(double value, int step, double unit, double low, double high) {
  // The value snaps to the unit before stepping: 0.123 with unit 0.01 and step 1 gives round(12.3)
  // + 1 = 13 units, which is 0.13.
  const double units = std::round(value / unit) + step;
  return std::clamp(units * unit, low, high);
}

std::string sjis(const std::string& utf8) { return platform::to_sjis(qon::translated(utf8)); }

}  // namespace

// Unknown keys change nothing; switches and two-choice settings flip whatever the sign of step.
void step_setting(Settings& s, const std::string& key, int step) {
  if (key == "sensitivity") {
    s.sensitivity = stepped(s.sensitivity, step, 0.01, 0.01, 10);
  } else if (key == "vertical_factor") {
    s.vertical_factor = stepped(s.vertical_factor, step, 0.1, 0.1, 10);
  } else if (key == "invert_vertical") {
    s.invert_vertical = !s.invert_vertical;
  } else if (key == "mouse_dpi") {
    s.mouse_dpi = std::clamp(s.mouse_dpi + 100 * step, 100, 50000);
  } else if (key == "palette") {
    s.palette = s.palette == Palette::classic ? Palette::safe : Palette::classic;
  } else if (key == "hits_cue") {
    s.hits_cue = !s.hits_cue;
  } else if (key == "music_volume") {
    s.music_volume = std::clamp(s.music_volume + 10 * step, 0, 100);
  } else if (key == "effects_volume") {
    s.effects_volume = std::clamp(s.effects_volume + 10 * step, 0, 100);
  } else if (key == "text_scale") {
    // auto (0), then 1 to 4.
    s.text_scale = std::clamp(s.text_scale + step, 0, 4);
  } else if (key == "language") {
    s.language = s.language == Language::ja ? Language::en : Language::ja;
  } else if (key == "fire_key") {
    const std::string& keys = fire_keys();
    // A key missing from the list counts as the first. Adding count keeps the index positive, so
    // step -1 from 0 gives (0 - 1 + 34) % 34 = 33, the digit 9.
    const auto at = static_cast<int>(keys.find(s.fire_key));
    const int count = static_cast<int>(keys.size());
    s.fire_key = keys[static_cast<std::size_t>(((at < 0 ? 0 : at) + step + count) % count)];
  }
}

void Options_State::state_init(Gamesystem*) {
  editing_ = current_settings();
  chosen_ = 0;
}

void Options_State::keyboard(unsigned char key, int, int, Gamesystem* sys) {
  if (key == 27 || key == 'q' || key == 'Q') std::exit(0);
  if (key == 'n' || key == 'N' || key == kBackspace) leave(sys);
}

void Options_State::special(int key, Gamesystem*) {
  const int rows = static_cast<int>(setting_keys().size());
  // Rows wrap: up from the first row lands on the last.
  if (key == GLUT_KEY_UP) chosen_ = (chosen_ + rows - 1) % rows;
  if (key == GLUT_KEY_DOWN) chosen_ = (chosen_ + 1) % rows;
  if (key == GLUT_KEY_RIGHT) change(1);
  if (key == GLUT_KEY_LEFT) change(-1);
}

void Options_State::change(int step) {
  // Only the copy changes; the game sees it when the page is left.
  step_setting(editing_, setting_keys()[static_cast<std::size_t>(chosen_)], step);
}

void Options_State::leave(Gamesystem* sys) {
  // A file that cannot be written keeps the old one; the settings still
  // hold for this run.
  if (!file.empty()) save_settings(file, editing_);
  // The copy becomes the settings in force before apply runs. The menu is then entered and
  // initialised, which rereads the progress file.
  set_current_settings(editing_);
  if (apply != nullptr) apply(editing_);
  sys->nowstate = state_transfer(MENU);
  if (sys->nowstate != nullptr) sys->nowstate->state_init(sys);
}

void Options_State::display(Gamesystem* sys) {
  const Window_Square square = window_square(sys->width, sys->height);
  const int h = square.side;
  const int w = square.side;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHT0);
  const Square_Viewport in_square(square);
  qon::glKanji& kanji = sys->kanji;
  // The page shows the language being chosen.
  const bool english = qon::english();
  qon::set_english(editing_.language == Language::en);
  kanji.print(w / 3, h / 12, sjis("設定").c_str());
  const auto& keys = setting_keys();
  // Rows stay apart however large the texts are drawn.
  const int row_height = std::max(h / 22, kanji.size * kanji.scale + 4);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int y = h / 6 + static_cast<int>(i) * row_height;
    if (static_cast<int>(i) == chosen_) kanji.print(w / 20, y, ">");
    kanji.print(w / 10, y, sjis(kLabels[i]).c_str());
    // The value text is converted to Shift-JIS but not translated.
    std::string value = setting_text(editing_, keys[i]);
    if (keys[i] == "sensitivity") {
      char turn[40];
      std::snprintf(turn, sizeof turn, "  (%.1f cm/360)", centimetres_per_turn(editing_));
      value += turn;
    }
    kanji.print(w * 3 / 5, y, platform::to_sjis(value).c_str());
  }
  // The help line sits one empty row below the last setting.
  kanji.print(w / 20, h / 6 + static_cast<int>(keys.size() + 1) * row_height,
              sjis("↑↓：選ぶ　←→：変える　N：保存して戻る").c_str());
  qon::set_english(english);
  glEnable(GL_LIGHT0);
}
