/*
 * Sets up the OpenGL viewport and perspective for the scenes' window, with a single window object
 * made on first use.
 */
#include "states/gl_scene_window.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include "states/mouse_codes.h"
#include "states/state.h"

static_assert(left_button == GLUT_LEFT_BUTTON && button_down == GLUT_DOWN,
              "scenes take the toolkit's mouse codes as they come");

void Gl_Scene_Window::fit_projection(int w, int h) {
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A window of height 0 keeps a finite projection.
  const double aspect = static_cast<double>(w) / static_cast<double>(h > 0 ? h : 1);
  // The near and far planes are at 1 and 300; the vertical angle comes from vertical_field_of_view
  // for this size.
  gluPerspective(vertical_field_of_view(w, h), aspect, 1.0, 300.0);
  glMatrixMode(GL_MODELVIEW);
}

Gl_Scene_Window& gl_scene_window() {
  static Gl_Scene_Window window;
  return window;
}
