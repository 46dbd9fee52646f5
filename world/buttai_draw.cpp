// Drawing: every object is a lit shape at its position, drawn by the painter
// in place; its colour is the front-face diffuse material.
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/buttai.h"
#include "world/painter.h"

namespace {

// Slices arrive as a double; NaN and out-of-range values must not reach the
// int conversion.
int slice_count(double slices) {
  if (std::isnan(slices)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(slices, kLow, kHigh));
}

}  // namespace

void buttai::draw() {
  draw1();
  draw2();
  draw3();
}

void buttai::draw1() { painter().move_to(pos); }

void buttai::draw3() { painter().move_back(); }

void buttai::draw2() {
  double r = 0.0, g = 0.0, b = 0.0, a = 0.0;
  calc(&r, &g, &b, &a);
  // A plain object is always red, whatever the hook wrote.
  r = 1.0;
  g = 0.0;
  b = 0.0;
  a = 1.0;
  static const float color[4] = {static_cast<float>(r), static_cast<float>(g),
                                 static_cast<float>(b), static_cast<float>(a)};
  draw_sphere(color);
}

void buttai::draw_sphere(const float (&color)[4]) const { painter().sphere(radius, slice_count(slices), color); }
