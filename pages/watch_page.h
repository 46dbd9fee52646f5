#pragma once
// A replay picked in the list, watched in the window as --replay shows it.
// N or Backspace goes back to the list, V on its results reviews it. The
// game's random sequence, console and pointer are as they were afterwards.
#include <cstdint>
#include <memory>

#include "pages/page.h"
#include "play/replay_scene.h"

namespace platform {
class PointerBackend;
}

class Watch_Page final : public Page {
 public:
  void open(const replay::Replay& run, State* back, Gamesystem* sys);
  void keyboard(unsigned char key, int x, int y, Gamesystem* sys) override;
  void timer(int value, Gamesystem* sys) override;
  void display(Gamesystem* sys) override;

  // The run being watched; null when none is.
  const Replay_State* watching() const { return watching_.get(); }
  Replay_State* watching() { return watching_.get(); }

 private:
  void leave(Gamesystem* sys);

  std::unique_ptr<Replay_State> watching_;
  State* back_ = nullptr;
  std::uint32_t sequence_ = 1;
  bool console_quiet_ = false;
  platform::PointerBackend* pointer_ = nullptr;
};
