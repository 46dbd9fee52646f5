#pragma once
// The scenes' window drawn with OpenGL: 60 degrees across the smaller side.
#include "states/scene_window.h"

class Gl_Scene_Window final : public Scene_Window {
 public:
  void fit_projection(int w, int h) override;
};

Gl_Scene_Window& gl_scene_window();
