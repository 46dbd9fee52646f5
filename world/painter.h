#pragma once
// How the world's objects are drawn: each is a shape at a position, given to
// the painter installed here. Without one, drawing does nothing, so the
// simulation runs where there is no window.
#include "world/vectord.h"

class Painter {
 public:
  virtual ~Painter() = default;
  // Saves the current placement and moves to `at`.
  virtual void move_to(const VECTORD& /*at*/) {}
  // A lit sphere at the placement, `slices` both ways.
  virtual void sphere(double /*radius*/, int /*slices*/, const float (& /*color*/)[4]) {}
  // A lit cube of the edge at the placement.
  virtual void cube(double /*edge*/, const float (& /*color*/)[4]) {}
  // Restores the placement saved by move_to.
  virtual void move_back() {}
};

// Installs a painter (not owned) and returns the previous one; null installs
// the one that draws nothing.
Painter* set_painter(Painter* painter);
// The painter in place: never null.
Painter& painter();

// Installs a painter for the scope of one drawing and puts the previous one
// back afterwards.
class Painter_Scope {
 public:
  explicit Painter_Scope(Painter& painter) : previous_(set_painter(&painter)) {}
  ~Painter_Scope() { set_painter(previous_); }
  Painter_Scope(const Painter_Scope&) = delete;
  Painter_Scope& operator=(const Painter_Scope&) = delete;

 private:
  Painter* previous_;
};
