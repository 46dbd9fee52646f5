/*
 * Fills scopeVertices as four groups of ten (x, y, z) points, each a square corner followed by
 * nine points on a circle of radius 0.6, all at z = -1.
 */
#include "play/scope_outline.h"

#include <cmath>

#include "world/angle.h"

double scopeVertices[120];

void initscope() {
  const double r = 0.6;
  const double corners[4][2] = {{0.6, -0.6}, {-0.6, -0.6}, {-0.6, 0.6}, {0.6, 0.6}};
  int m = 0;
  for (int group = 0; group < 4; ++group) {
    double* corner = &scopeVertices[group * 30];
    corner[0] = corners[group][0];
    corner[1] = corners[group][1];
    corner[2] = -1;
    for (int k = 1; k < 10; ++k, ++m) {
      // m counts the 36 arc points over all groups, so the angles step down by 10 from 360. For
      // example, group 1 starts at m = 9, the angle 270 passed to rad.
      const double a = rad(360.0 - 10.0 * m);
      double* point = &scopeVertices[(group * 10 + k) * 3];
      point[0] = r * std::cos(a);
      point[1] = r * std::sin(a);
      point[2] = -1;
    }
  }
}
