/*
 * Makes the OpenGL painter, scene window and play frame current through their setters.
 */
#include "play/window_views.h"

#include "play/gl_painter.h"
#include "play/gl_play_frame.h"
#include "states/gl_scene_window.h"

void install_window_views() {
  set_painter(&gl_painter());
  set_scene_window(&gl_scene_window());
  set_play_frame(&gl_play_frame());
}
