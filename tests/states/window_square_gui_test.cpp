// The square's viewport in a real GL context: GL counts the viewport's rows
// from the bottom of the window, so the square's margin below it, not the
// one above, is its y. The two differ by one when the sides differ by an odd
// number.
#include <gtest/gtest.h>

#include <array>

#include "states/window_square.h"
#include "tests/support/gl_window.h"

namespace {

std::array<GLint, 4> viewport() {
  std::array<GLint, 4> v{};
  glGetIntegerv(GL_VIEWPORT, v.data());
  return v;
}

TEST(SquareViewport, IsTheSquareCountedFromTheWindowsBottom) {
  if (!open_game_window("square viewport")) GTEST_SKIP() << kNoDisplayReason;
  const struct {
    int width, height;
    std::array<GLint, 4> square;
  } cases[] = {
      {451, 640, {0, 95, 451, 451}},  // 94 rows above the square, 95 below
      {640, 451, {94, 0, 451, 451}},
      {600, 600, {0, 0, 600, 600}},
      {300, 500, {0, 100, 300, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    glViewport(0, 0, c.width, c.height);
    {
      const Square_Viewport in_square(window_square(c.width, c.height));
      EXPECT_EQ(viewport(), c.square);
    }
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, c.width, c.height}));
  }
  glViewport(0, 0, 600, 600);
}

}  // namespace
