// Measures how far apart the three kinds of figure look: draws a figure of
// each kind in each palette, simulates protanopia, deuteranopia and
// tritanopia on the drawn colours and prints the smallest CIEDE2000
// difference between two kinds. With a folder given, also writes a picture
// of each kind in each look there (PPM).
#include <GL/freeglut.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/colour_check/figure_frame.h"

namespace {

const char* palette_name(Palette palette) { return palette == Palette::safe ? "safe" : "classic"; }

// The middle 120x120 of the frame, around the figure, top row first.
void write_picture(const std::string& path, const std::vector<unsigned char>& frame) {
  constexpr int side = 120;
  constexpr int from = (kFrameSide - side) / 2;
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << side << " " << side << "\n255\n";
  for (int row = from + side - 1; row >= from; --row) {
    const auto* line = frame.data() + (static_cast<std::size_t>(row) * kFrameSide + from) * 3;
    out.write(reinterpret_cast<const char*>(line), side * 3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string pictures = argc > 1 ? argv[1] : "";
  int glut_argc = 1;
  glutInitWindowSize(kFrameSide, kFrameSide);
  glutInit(&glut_argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
  glutCreateWindow("colour check");
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  std::printf("| palette | kind: drawn colour (sRGB 0-255) |\n|---|---|\n");
  std::vector<std::vector<colour::Rgb>> drawn;
  for (const Palette palette : {Palette::classic, Palette::safe}) {
    std::vector<colour::Rgb> kinds;
    std::string row = std::string("| ") + palette_name(palette) + " |";
    for (int hits = 1; hits <= 3; ++hits) {
      for (const bool cue : {false, true}) {
        Figure_Look look;
        look.palette = palette;
        look.hits_cue = cue;
        const auto frame = figure_frame(hits, look);
        if (!cue) kinds.push_back(figure_colour_in(frame));
        if (!pictures.empty()) {
          write_picture(pictures + "/figure_" + palette_name(palette) + (cue ? "_cue_" : "_") +
                            std::to_string(hits) + ".ppm",
                        frame);
        }
      }
      const colour::Rgb& c = kinds.back();
      char cell[64];
      std::snprintf(cell, sizeof cell, " %d hit%s: %.0f %.0f %.0f;", hits, hits == 1 ? "" : "s", c[0] * 255,
                    c[1] * 255, c[2] * 255);
      row += cell;
    }
    std::printf("%s |\n", row.c_str());
    drawn.push_back(kinds);
  }
  std::printf("\nSmallest CIEDE2000 difference between two kinds, drawn and simulated:\n\n");
  std::printf("| vision | classic | safe |\n|---|---|---|\n");
  for (const colour::Vision vision : colour::every_vision()) {
    std::printf("| %s |", colour::vision_name(vision).c_str());
    for (const auto& kinds : drawn) {
      const colour::Closest c = colour::closest_pair(kinds, vision);
      std::printf(" %.1f (%d and %d hits) |", c.difference, c.first + 1, c.second + 1);
    }
    std::printf("\n");
  }
  return 0;
}
