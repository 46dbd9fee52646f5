#pragma once
// The play scene's frame drawn with OpenGL: the figures from the eye with
// the scene's aim, the texts, then the range and the scope.
#include "play/play_frame.h"

class Gl_Play_Frame final : public Play_Frame {
 public:
  void draw(Play_State& play, Gamesystem* sys, const Figure_Painter* figures,
            const HudValues& texts) const override;
  void draw_texts(Gamesystem* sys, const HudValues& texts) const override;
};

const Gl_Play_Frame& gl_play_frame();
