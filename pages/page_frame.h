#pragma once
// Drawing one frame of a page: white, unlit, laid out in the centred square
// of the window's smaller side, in pixels from its top-left corner.
#include <string>

#include "states/window_square.h"

class Gamesystem;

struct Colour {
  float r, g, b;
};

inline constexpr Colour ink{0.05f, 0.05f, 0.05f};
inline constexpr Colour faint{0.6f, 0.6f, 0.6f};
inline constexpr Colour highlight{0.85f, 0.05f, 0.05f};
inline constexpr Colour rate_colour{0.1f, 0.3f, 0.9f};
inline constexpr Colour stage_colour{0.95f, 0.5f, 0.0f};
inline constexpr Colour hit_colour{0.0f, 0.65f, 0.0f};

class Page_Frame {
 public:
  // Clears the window and sets up the square; the side is `side()`.
  explicit Page_Frame(Gamesystem* sys);
  ~Page_Frame();
  Page_Frame(const Page_Frame&) = delete;
  Page_Frame& operator=(const Page_Frame&) = delete;

  int side() const { return square_.side; }
  // The rows every page shares: the title's at the top, the one below it
  // where a page with nothing to show says so, and the foot's, where the
  // page's keys stand on the left and the way back on the right.
  int title_row() const { return side() / 60; }
  int nothing_row() const { return side() / 6; }
  int foot_row() const { return side() - side() / 18; }
  // The title from `left` and the way back in its place at the foot.
  void title_and_back(int left, const std::string& title, const std::string& back) const;
  // The pixels of one glyph's side as the font draws it now, at its scale.
  int glyph() const;
  // Rows of text `spacing` pixels apart in a 600-pixel square, scaled with
  // the square, and never closer than the texts' own height allows.
  int row_step(int spacing) const;
  // A Shift-JIS text with its top-left corner at (x, y).
  void text(int x, int y, const std::string& sjis, Colour colour = ink) const;
  void line(double x0, double y0, double x1, double y1, Colour colour) const;
  void box(double x0, double y0, double x1, double y1, Colour colour) const;
  void dot(double x, double y, double size, Colour colour) const;

 private:
  Gamesystem* sys_;
  Window_Square square_;
  Square_Viewport viewport_;
};
