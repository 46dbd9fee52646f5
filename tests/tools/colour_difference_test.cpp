// The colour measure: CIEDE2000 against published reference pairs, the
// dichromacy simulations on colours whose fate is known, and the palettes'
// own colours measured.
#include "tools/colour_check/colour_difference.h"

#include <gtest/gtest.h>

#include "play/figure_look.h"

namespace {

using colour::Vision;

TEST(Ciede2000, MatchesPublishedPairs) {
  // Sharma, Wu and Dalal (2005), pairs 1, 2, 3, 7, 17 to 20 and 25.
  const struct {
    colour::Lab a, b;
    double difference;
  } pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
      {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
      {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
      {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
  };
  for (const auto& p : pairs) {
    EXPECT_NEAR(colour::ciede2000(p.a, p.b), p.difference, 5e-5);
    EXPECT_NEAR(colour::ciede2000(p.b, p.a), p.difference, 5e-5) << "the difference is symmetric";
  }
}

TEST(Ciede2000, SRGBWhiteAndBlackAreTheEndsOfLightness) {
  const colour::Lab white = colour::to_lab({1, 1, 1});
  EXPECT_NEAR(white[0], 100, 1e-3);
  EXPECT_NEAR(white[1], 0, 1e-2);
  EXPECT_NEAR(white[2], 0, 1e-2);
  EXPECT_NEAR(colour::to_lab({0, 0, 0})[0], 0, 1e-9);
}

TEST(Dichromacy, GreysStayGreyAndTheClassicConfusionsAppear) {
  for (const Vision v : colour::every_vision()) {
    const colour::Rgb grey = colour::simulate({0.5, 0.5, 0.5}, v);
    for (const double c : grey) EXPECT_NEAR(c, 0.5, 0.01) << colour::vision_name(v);
  }
  const auto apart = [](const colour::Rgb& a, const colour::Rgb& b, Vision v) {
    return colour::ciede2000(colour::to_lab(colour::simulate(a, v)), colour::to_lab(colour::simulate(b, v)));
  };
  // Red against green: far apart to full sight, close without green cones.
  EXPECT_GT(apart({0.6, 0.05, 0.05}, {0.05, 0.6, 0.05}, Vision::full), 60);
  EXPECT_LT(apart({0.6, 0.05, 0.05}, {0.05, 0.6, 0.05}, Vision::deuteranopia), 20);
  // Blue against green, close without blue cones.
  EXPECT_LT(apart({0, 0.4, 0.6}, {0.1, 0.55, 0.1}, Vision::tritanopia),
            apart({0, 0.4, 0.6}, {0.1, 0.55, 0.1}, Vision::full) / 2);
}

std::vector<colour::Rgb> palette_colours(Palette palette) {
  std::vector<colour::Rgb> colours;
  for (int hits = 1; hits <= 3; ++hits) {
    const float(&c)[4] = figure_colour(palette, hits);
    colours.push_back({c[0], c[1], c[2]});
  }
  return colours;
}

TEST(Palettes, TheSafeKindsStayAtLeastTwentyApartUnderEveryVision) {
  for (const Vision v : colour::every_vision()) {
    EXPECT_GE(colour::closest_pair(palette_colours(Palette::safe), v).difference, 20) << colour::vision_name(v);
  }
  // The classic palette is the one that fails: red and green under deuteranopia.
  const colour::Closest classic = colour::closest_pair(palette_colours(Palette::classic), Vision::deuteranopia);
  EXPECT_LT(classic.difference, 20);
  EXPECT_EQ(classic.first, 0);
  EXPECT_EQ(classic.second, 2);
}

}  // namespace
