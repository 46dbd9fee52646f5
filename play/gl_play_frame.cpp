/*
 * Draws one play frame: clears, sets the view from the scene's angles and eye, lights it, then
 * paints figures, texts, range and scope in that order.
 */
#include "play/gl_play_frame.h"

#include <GL/gl.h>

#include "play/figure_look.h"
#include "play/hud.h"
#include "play/play_state.h"
#include "play/play_view.h"

void Gl_Play_Frame::draw(Play_State& play, Gamesystem* sys, const Figure_Painter* figures,
                         const HudValues& texts) const {
  static const float lightpos[4] = {3.0f, 40.0f, 5.0f, 1.0f};
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glRotated(play.turn, 0, 1, 0);
  glRotated(play.pitch, 1, 0, 0);
  glRotated(play.yaw, 0, 1, 0);
  glTranslated(-play.eye.x, -play.eye.y, -play.eye.z);
  // Placed after the view transform, so the light stays put in the world as the aim turns.
  glLightfv(GL_LIGHT0, GL_POSITION, lightpos);
  const Figure_Look look = current_figure_look();
  // A given painter comes first, then a non-classic look; the classic look lets the field draw
  // itself.
  if (figures != nullptr) {
    figures->paint(play.field);
  } else if (!look.classic()) {
    paint_figures(play.field, look);
  } else {
    play.field.draw_buttai();
  }
  draw_texts(sys, texts);
  scene();
}

void Gl_Play_Frame::draw_texts(Gamesystem* sys, const HudValues& texts) const { draw_hud(sys, texts); }

const Gl_Play_Frame& gl_play_frame() {
  static const Gl_Play_Frame frame;
  return frame;
}
