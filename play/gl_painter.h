#pragma once
// The world's objects drawn with OpenGL in the current context: lit shapes
// under the model-view matrix, coloured by their front-face diffuse material.
#include "world/painter.h"

class Gl_Painter : public Painter {
 public:
  void move_to(const VECTORD& at) override;
  void sphere(double radius, int slices, const float (&color)[4]) override;
  void cube(double edge, const float (&color)[4]) override;
  void move_back() override;
};

// The one the window draws with.
Gl_Painter& gl_painter();
