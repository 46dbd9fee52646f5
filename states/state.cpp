/*
 * Gives the scene base class its do-nothing handlers, the registry lookup and the window seam that
 * resize draws through. no_window serves until set_scene_window installs another Scene_Window. The
 * default mouse_move and resize pass the pointer and the new size on to the aim input.
 */
#include "states/state.h"

#include <cmath>

#include "platform/aim_input.h"
#include "platform/seam.h"
#include "states/gamesystem.h"
#include "states/scene_window.h"

std::map<state_enum, State*> State::State_list;

namespace {

Scene_Window no_window;
Seam<Scene_Window> windows(no_window);

}  // namespace

Scene_Window* set_scene_window(Scene_Window* window) { return windows.install(window); }

Scene_Window& scene_window() { return windows.get(); }

void State::state_init(Gamesystem*) {}
void State::mouse(int, int, int, int, Gamesystem*) {}
void State::mouse_move(int x, int y, Gamesystem*) { platform::aim_input().passed(x, y); }
void State::keyboard(unsigned char, int, int, Gamesystem*) {}
void State::timer(int, Gamesystem*) {}
void State::display(Gamesystem*) {}

double vertical_field_of_view(int w, int h) {
  // A square or wide window, and any window with a zero or negative width, keeps 60 degrees.
  if (w <= 0 || h <= w) return 60.0;
  const double degrees = 180.0 / M_PI;
  // This keeps the horizontal half-angle at 30 degrees. For w 600 and h 900: tan 30° × 1.5 ≈
  // 0.866, whose arctangent is ≈ 40.9°, so the vertical angle is ≈ 81.8°.
  return 2.0 * std::atan(std::tan(30.0 / degrees) * h / w) * degrees;
}

void State::resize(int w, int h, Gamesystem* sys) {
  sys->width = w;
  sys->height = h;
  scene_window().fit_projection(w, h);
  platform::aim_input().resized(w, h);
}

State* State::state_transfer(state_enum nextstate) {
  const auto found = State_list.find(nextstate);
  return found == State_list.end() ? nullptr : found->second;
}

void State::register_state(state_enum key, State* scene) { State_list.emplace(key, scene); }
