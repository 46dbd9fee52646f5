#include "play/figure_look.h"

#include <GL/freeglut.h>

#include <cmath>

#include "states/settings_file.h"
#include "world/hito.h"
#include "world/sniper_field.h"

namespace {

// The classic colours, as persons draw themselves.
constexpr float kClassic[3][4] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}};
// Vermilion, deep blue and pale cyan: far apart in lightness as well as in
// hue, so that each pair stays apart with any one kind of cone missing.
constexpr float kSafe[3][4] = {{0.9f, 0.3f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.6f, 1.0f}, {0.45f, 1.0f, 1.0f, 1.0f}};

// Bands stand out from the figure: dark on a light colour, light on a dark one.
constexpr float kDarkBand[4] = {0.02f, 0.02f, 0.02f, 1.0f};
constexpr float kLightBand[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr double kDarkBelow = 0.15;  // relative luminance of the figure's colour

double luminance(const float (&c)[4]) { return 0.2126 * c[0] * c[0] + 0.7152 * c[1] * c[1] + 0.0722 * c[2] * c[2]; }
// A band's thickness as a share of the figure's radius, and the heights of
// the bands' centres for one, two and three hits left.
constexpr double kBandThickness = 0.1;
constexpr double kBandHeights[3][3] = {{0.0, 0, 0}, {-0.3, 0.3, 0}, {-0.5, 0.0, 0.5}};

void draw_bands(double radius, int hits, int slices, const float (&figure)[4]) {
  glMaterialfv(GL_FRONT, GL_DIFFUSE, luminance(figure) < kDarkBelow ? kLightBand : kDarkBand);
  for (int i = 0; i < hits; ++i) {
    const double height = kBandHeights[hits - 1][i] * radius;
    // Standing just proud of the surface at that height.
    const double across = std::sqrt(radius * radius - height * height);
    glPushMatrix();
    glTranslated(0, height, 0);
    glRotated(90, 1, 0, 0);
    glutSolidTorus(kBandThickness * radius, across, 8, slices < 8 ? 8 : slices);
    glPopMatrix();
  }
}

}  // namespace

Figure_Look current_figure_look() {
  const Settings& settings = current_settings();
  Figure_Look look;
  look.palette = settings.palette;
  look.hits_cue = settings.hits_cue;
  return look;
}

int hits_left(const buttai& object) {
  if (dynamic_cast<const hito*>(&object) == nullptr) return 0;
  // The bands persons use for their colours.
  if (object.life > 0.0 && object.life <= 101.0) return 1;
  if (object.life > 101.0 && object.life <= 200.0) return 2;
  if (object.life > 200.0 && object.life <= 300.0) return 3;
  return 0;
}

const float (&figure_colour(Palette palette, int hits))[4] {
  const int row = hits < 1 ? 0 : (hits > 3 ? 2 : hits - 1);
  return palette == Palette::safe ? kSafe[row] : kClassic[row];
}

void draw_figure_body(buttai& object, const Figure_Look& look) {
  const int hits = hits_left(object);
  if (look.classic() || hits == 0) {
    object.draw2();
    return;
  }
  const int slices = object.slices > 0 && object.slices < 64 ? static_cast<int>(object.slices) : 10;
  const float(&colour)[4] = figure_colour(look.palette, hits);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, colour);
  glutSolidSphere(object.radius, slices, slices);
  if (look.hits_cue) draw_bands(object.radius, hits, slices, colour);
}

void paint_figures(const Sniper_Field& field, const Figure_Look& look) {
  for (const auto* list : {&field.hitoset, &field.tamaset, &field.buildingset}) {
    for (const auto& object : *list) {
      object->draw1();
      draw_figure_body(*object, look);
      object->draw3();
    }
  }
}
