// Texts drawn larger: every glyph pixel becomes a square of whole pixels, so
// the text at scale n is the text at scale 1 with each pixel n times over,
// nothing blurred, and the pen moves n times as far.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/screen_pointer.h"
#include "text/glkanji.h"

namespace {

constexpr int kWindow = 600;

class ScaledPrint : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!display_available()) return;
    int argc = 1;
    char name[] = "scaled_print_test";
    char* argv[] = {name, nullptr};
    glutInitWindowSize(kWindow, kWindow);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutCreateWindow("scaled print test");
    loaded = font.load(QS_FONT_FILE);
  }

  void SetUp() override {
    if (!display_available()) GTEST_SKIP() << kNoDisplayReason;
    ASSERT_TRUE(loaded) << QS_FONT_FILE;
    glViewport(0, 0, kWindow, kWindow);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
  }

  // The red channel of the window, top row first, after printing the text
  // at (x, y) at the scale.
  std::vector<unsigned char> printed(const std::string& sjis, int x, int y, int scale) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    font.scale = scale;
    font.print(x, y, sjis.c_str());
    font.scale = 1;
    glFinish();
    std::vector<unsigned char> bottom_up(kWindow * kWindow);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWindow, kWindow, GL_RED, GL_UNSIGNED_BYTE, bottom_up.data());
    std::vector<unsigned char> rows(bottom_up.size());
    for (int row = 0; row < kWindow; ++row) {
      std::copy_n(&bottom_up[static_cast<std::size_t>((kWindow - 1 - row) * kWindow)], kWindow,
                  &rows[static_cast<std::size_t>(row * kWindow)]);
    }
    return rows;
  }

  static qon::glKanji font;
  static bool loaded;
};

qon::glKanji ScaledPrint::font(qon::kShiftJis);
bool ScaledPrint::loaded = false;

TEST_F(ScaledPrint, EachPixelBecomesASquareOfWholePixels) {
  const std::string text = platform::to_sjis("命中率:9％ Ag");
  const int width = 8 * 16;  // four full-width, then five half-width characters
  const auto one = printed(text, 10, 10, 1);
  for (const int scale : {2, 3, 4}) {
    SCOPED_TRACE(scale);
    const auto big = printed(text, 50, 100, scale);
    int lit = 0;
    for (int y = 0; y < 16 * scale; ++y) {
      for (int x = 0; x < width * scale; ++x) {
        const unsigned char p = big[static_cast<std::size_t>((100 + y) * kWindow + 50 + x)];
        const unsigned char q = one[static_cast<std::size_t>((10 + y / scale) * kWindow + 10 + x / scale)];
        ASSERT_TRUE(p == 0 || p == 255) << "a blurred pixel at " << x << "," << y;
        ASSERT_EQ(p, q) << "at " << x << "," << y;
        lit += p == 255;
      }
    }
    EXPECT_GT(lit, 200 * scale * scale);
    // Nothing outside the text's cells.
    int outside = 0;
    for (std::size_t i = 0; i < big.size(); ++i) {
      const int x = static_cast<int>(i % kWindow) - 50;
      const int y = static_cast<int>(i / kWindow) - 100;
      if (big[i] != 0 && (x < 0 || y < 0 || x >= width * scale || y >= 16 * scale)) ++outside;
    }
    EXPECT_EQ(outside, 0);
  }
}

}  // namespace
