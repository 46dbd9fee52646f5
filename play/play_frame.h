#pragma once
// How the play scene's frame is drawn. The window's view installs its own;
// a run without a window keeps the default, which draws nothing.
#include "play/hud_values.h"

class Gamesystem;
class Play_State;
class Figure_Painter;

class Play_Frame {
 public:
  virtual ~Play_Frame() = default;
  // The scene's frame with the figures drawn by `figures` (null: the field
  // as it stands) and the texts drawn from `texts`.
  virtual void draw(Play_State& /*play*/, Gamesystem* /*sys*/, const Figure_Painter* /*figures*/,
                    const HudValues& /*texts*/) const {}
  // The frame's texts alone: the running display, or the results.
  virtual void draw_texts(Gamesystem* /*sys*/, const HudValues& /*texts*/) const {}
};

// Installs a frame (not owned) and returns the previous one; null installs
// the default.
const Play_Frame* set_play_frame(const Play_Frame* frame);
const Play_Frame& play_frame();
