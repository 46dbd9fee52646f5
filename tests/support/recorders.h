#pragma once
// Recording stand-ins for the seams, so that tests can see the effects played
// and the pointer moved without a sound device or a window.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/pointer.h"
#include "platform/pointer_aim.h"
#include "sound/effect.h"

// Records every effect while it is alive, then puts back the choice it found.
class EffectRecorder final : public EffectSink {
 public:
  EffectRecorder();
  ~EffectRecorder() override;
  void play(const char* file) override;
  std::vector<std::string> played;

 private:
  bool chosen_before_;
  EffectSink* previous_;
};

// Records pointer calls while it is alive; the window sits at origin.
class PointerRecorder final : public platform::PointerBackend {
 public:
  explicit PointerRecorder(int origin_x = 0, int origin_y = 0);
  ~PointerRecorder() override;
  void hide() override;
  void warp(int x, int y) override;
  void window_origin(int& x, int& y) const override;
  bool reports_motion() const override;
  void take_motion(std::vector<platform::PointerMotion>& out) override;
  void take_motion_until(std::uint32_t time, std::vector<platform::PointerMotion>& out) override;
  bool button_time(int button, bool down, std::uint32_t& time) override;
  void confine(bool on) override;
  void give_up_raw_motion() override;
  int hides = 0;
  std::vector<std::pair<int, int>> warps;
  // With raw set, stands for a window system that reports real movements:
  // those in motion are handed over at the next take.
  bool raw = false;
  std::vector<platform::PointerMotion> motion;
  int takes = 0;
  // Button events with the window system's time, as the toolkit will report
  // them: each report takes the first of its button and state.
  struct ButtonEvent {
    int button;
    bool down;
    std::uint32_t time;
  };
  std::vector<ButtonEvent> button_events;
  std::vector<bool> confines;  // every confine call, in order
  int raw_given_up = 0;

 private:
  int origin_x_;
  int origin_y_;
  platform::PointerBackend* previous_;
};

// The pointer's aim, installed while it is alive, as the game installs it
// once its window exists.
class PointerAimInstalled {
 public:
  PointerAimInstalled() : previous_(platform::set_aim_input(&aim)) {}
  ~PointerAimInstalled() { platform::set_aim_input(previous_); }
  PointerAimInstalled(const PointerAimInstalled&) = delete;
  PointerAimInstalled& operator=(const PointerAimInstalled&) = delete;

  platform::PointerAim aim;

 private:
  platform::AimInput* previous_;
};
