/*
 * Turns sRGB colours into what an eye with one kind of cone missing would see, and measures how
 * far apart two colours look. simulate decodes each channel to linear light, multiplies by the
 * chosen vision's 3x3 matrix and encodes back to sRGB. to_lab decodes again and goes through XYZ
 * to CIELAB, and ciede2000 compares two Lab values. closest_pair chains all three over each pair
 * of colours. The only state shared between calls is constant tables.
 */
#include "tools/colour_check/colour_difference.h"

#include <algorithm>
#include <cmath>

namespace colour {
namespace {

constexpr double kPi = 3.14159265358979323846;

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, on linear RGB.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

// sRGB decoding is a straight line below 0.04045 and a 2.4 power above it, so 0.5 becomes about
// 0.214.
double to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double to_srgb(double c) {
  // The matrices can push a channel outside 0 to 1. Blue (0, 0, 1) through the first row of
  // kProtanopia sums to -0.2049, which is clamped to 0 before encoding.
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

double radians(double degrees) { return degrees * kPi / 180; }
double degrees(double radians) { return radians * 180 / kPi; }

// Hue angle in degrees, 0 to 360.
double hue(double b, double a) {
  // A colour with no chroma is given hue 0.
  if (a == 0 && b == 0) return 0;
  const double h = degrees(std::atan2(b, a));
  // atan2 yields -180 to 180, and negatives are wrapped, so -90 becomes 270.
  return h < 0 ? h + 360 : h;
}

}  // namespace

const std::vector<Vision>& every_vision() {
  static const std::vector<Vision> all = {Vision::full, Vision::protanopia, Vision::deuteranopia, Vision::tritanopia};
  return all;
}

std::string vision_name(Vision vision) {
  switch (vision) {
    case Vision::protanopia:
      return "protanopia";
    case Vision::deuteranopia:
      return "deuteranopia";
    case Vision::tritanopia:
      return "tritanopia";
    case Vision::full:
      break;
  }
  // Vision::full, and any value the switch does not name, falls through to here.
  return "full colour vision";
}

Rgb simulate(const Rgb& colour, Vision vision) {
  // Full vision returns the input untouched, so it never passes through the clamp or the curves.
  if (vision == Vision::full) return colour;
  // Any vision other than protanopia and deuteranopia uses kTritanopia.
  const Matrix& m =
      vision == Vision::protanopia ? kProtanopia : (vision == Vision::deuteranopia ? kDeuteranopia : kTritanopia);
  const Rgb linear = {to_linear(colour[0]), to_linear(colour[1]), to_linear(colour[2])};
  Rgb seen{};
  for (int row = 0; row < 3; ++row) {
    double sum = 0;
    for (int col = 0; col < 3; ++col) sum += m[row][col] * linear[col];
    seen[row] = to_srgb(sum);
  }
  return seen;
}

Lab to_lab(const Rgb& colour) {
  const double r = to_linear(colour[0]);
  const double g = to_linear(colour[1]);
  const double b = to_linear(colour[2]);
  // This is the sRGB-to-XYZ matrix for D65. X and Z are divided by the D65 white's X and Z so that
  // white maps to 1 on each axis; Y needs no division because white's Y is already 1.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // This is CIELAB's f. It takes the cube root above 216/24389 (about 0.008856) and a straight
  // segment below it, so very dark colours keep a finite slope.
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double ciede2000(const Lab& first, const Lab& second) {
  const double l1 = first[0], a1 = first[1], b1 = first[2];
  const double l2 = second[0], a2 = second[1], b2 = second[2];
  const double c_mean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
  const double c7 = std::pow(c_mean, 7);
  // g stretches a* for low-chroma pairs. At a mean chroma of 25, c7/(c7 + 25^7) is 0.5, so g = 0.5
  // × (1 − 0.7071) ≈ 0.146. At high chroma g tends to 0.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1p = (1 + g) * a1;
  const double a2p = (1 + g) * a2;
  const double c1p = std::hypot(a1p, b1);
  const double c2p = std::hypot(a2p, b2);
  const double h1p = hue(b1, a1p);
  const double h2p = hue(b2, a2p);

  const double dl = l2 - l1;
  const double dc = c2p - c1p;
  double dh = 0;
  // If either chroma is zero, the hue difference stays 0, since that colour's hue carries no
  // meaning.
  if (c1p * c2p != 0) {
    dh = h2p - h1p;
    // The hue difference goes the short way round: 10 minus 350 gives -340, which becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dh_big = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

  const double l_mean = (l1 + l2) / 2;
  const double cp_mean = (c1p + c2p) / 2;
  // When either chroma is zero, the mean hue stays the plain sum.
  double h_mean = h1p + h2p;
  if (c1p * c2p != 0) {
    // The mean hue is taken on the circle. For 350 and 10, the hues differ by 340 and sum to 360,
    // which is not below 360, so the mean is (360 − 360)/2 = 0 rather than 180.
    if (std::fabs(h1p - h2p) <= 180) {
      h_mean = (h1p + h2p) / 2;
    } else if (h1p + h2p < 360) {
      h_mean = (h1p + h2p + 360) / 2;
    } else {
      h_mean = (h1p + h2p - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(radians(h_mean - 30)) + 0.24 * std::cos(radians(2 * h_mean)) +
                   0.32 * std::cos(radians(3 * h_mean + 6)) - 0.20 * std::cos(radians(4 * h_mean - 63));
  // d_theta is at most 30, reached at a mean hue of 275, and it falls off within a few tens of
  // degrees either side. Through rt it couples the chroma and hue terms there.
  const double d_theta = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
  const double cp7 = std::pow(cp_mean, 7);
  const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  // sl is 1 at L = 50 and grows as the mean lightness moves away from 50.
  const double sl = 1 + 0.015 * std::pow(l_mean - 50, 2) / std::sqrt(20 + std::pow(l_mean - 50, 2));
  const double sc = 1 + 0.045 * cp_mean;
  const double sh = 1 + 0.015 * cp_mean * t;
  const double rt = -std::sin(radians(2 * d_theta)) * rc;
  const double tl = dl / sl;
  const double tc = dc / sc;
  const double th = dh_big / sh;
  return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

// Each unordered pair is compared once (j > i) after both colours are simulated. Because the test
// is strictly "smaller than", a tie keeps the earlier pair. With fewer than two colours, the
// default Closest comes back: difference 0, indices 0 and 0.
Closest closest_pair(const std::vector<Rgb>& colours, Vision vision) {
  Closest closest;
  bool first = true;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      // A colour is simulated and converted again for every pair it takes part in.
      const double d = ciede2000(to_lab(simulate(colours[i], vision)), to_lab(simulate(colours[j], vision)));
      if (first || d < closest.difference) {
        closest = {d, static_cast<int>(i), static_cast<int>(j)};
        first = false;
      }
    }
  }
  return closest;
}

}  // namespace colour
