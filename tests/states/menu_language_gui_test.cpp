// The menu in a real window in either language, with a font of solid blocks:
// each text is a block as wide as its characters, so the English texts show
// as blocks of other widths in the same places, and the further pages' keys
// stand below the course texts.
#include <gtest/gtest.h>

#include "states/gamesystem.h"
#include "states/menu_state.h"
#include "tests/support/gl_window.h"
#include "text/translation.h"

namespace {

class TestSystem final : public Gamesystem {};

class MenuLanguage : public testing::Test {
 protected:
  void SetUp() override {
    if (!open_game_window("menu language test")) GTEST_SKIP() << kNoDisplayReason;
    load_block_font(sys.kanji);
    menu.resize(600, 600, &sys);
  }
  void TearDown() override { qon::set_english(false); }

  // The width of the block that starts at (x, y).
  static int block_width(const Frame& frame, int x, int y) {
    int width = 0;
    while (x + width < 600 && !frame.white(x + width, y + 8)) ++width;
    return width;
  }

  TestSystem sys;
  Menu_State menu;
};

TEST_F(MenuLanguage, EachTextStandsInItsPlaceInEitherLanguage) {
  const struct {
    int x, y;
    int japanese, english;  // widths: 16 a full-width character, 8 a letter
  } texts[] = {
      {200, 180, 5 * 16, 15 * 8},        // 難易度選択, Choose a course
      {214, 330, 3 * 16 + 3 * 8, 7 * 8},  // 終わる(Q), Quit(Q)
      {214, 390, 2 * 16 + 3 * 8, 10 * 8},  // 設定(O), Options(O)
      {214, 414, 2 * 16 + 3 * 8, 7 * 8},  // 消音(M), Mute(M)
      {214, 210, 8 * 8, 8 * 8},           // Basic(B), the same in both
  };
  for (const bool english : {false, true}) {
    qon::set_english(english);
    menu.display(&sys);
    const Frame frame;
    for (const auto& t : texts) {
      SCOPED_TRACE(testing::Message() << (english ? "English" : "Japanese") << " text at " << t.x << "," << t.y);
      EXPECT_TRUE(frame.text_starts_at(t.x, t.y));
      EXPECT_EQ(block_width(frame, t.x, t.y), english ? t.english : t.japanese);
    }
  }
}

}  // namespace
