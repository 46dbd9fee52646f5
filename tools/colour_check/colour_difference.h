#pragma once
// How far apart two colours look, to a full-sighted eye and to eyes with one
// kind of cone missing: sRGB colours, the dichromacy simulations of Machado,
// Oliveira and Fernandes (2009) at severity 1, and the CIEDE2000 difference.
#include <array>
#include <string>
#include <vector>

namespace colour {

using Rgb = std::array<double, 3>;  // sRGB, each 0 to 1
using Lab = std::array<double, 3>;  // CIELAB under D65

enum class Vision { full, protanopia, deuteranopia, tritanopia };

const std::vector<Vision>& every_vision();
std::string vision_name(Vision vision);

// The colour as an eye with that vision sees it, back in sRGB.
Rgb simulate(const Rgb& colour, Vision vision);

Lab to_lab(const Rgb& colour);

// The CIEDE2000 colour difference, with kL = kC = kH = 1.
double ciede2000(const Lab& a, const Lab& b);

// The smallest difference between any two of the colours under a vision.
struct Closest {
  double difference = 0;
  int first = 0;  // indices of the closest pair
  int second = 0;
};
Closest closest_pair(const std::vector<Rgb>& colours, Vision vision);

}  // namespace colour
