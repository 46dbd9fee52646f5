// The game in English: every text the window draws and every console line is
// translated, into characters the font draws, with formats that take the
// same numbers; Japanese stays the default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/encoding.h"
#include "play/hud_texts.h"
#include "play/results.h"
#include "states/menu_texts.h"
#include "text/translation.h"

namespace {

class InEnglish : public testing::Test {
 protected:
  void SetUp() override { qon::set_english(true); }
  void TearDown() override { qon::set_english(false); }
};

std::vector<std::string> window_texts() {
  std::vector<std::string> texts;
  for (const MenuText& text : menu_texts()) texts.push_back(text.sjis);
  for (const std::string& text : every_hud_text()) texts.push_back(text);
  return texts;
}

bool printable_ascii(const std::string& text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  return !text.empty();
}

TEST_F(InEnglish, EveryWindowTextIsTranslated) {
  const std::vector<std::string> texts = window_texts();
  ASSERT_GE(texts.size(), 7u + 15u + 18u);  // menu, play frame and rank titles
  for (const std::string& text : texts) EXPECT_TRUE(printable_ascii(text)) << text;
  EXPECT_EQ(menu_texts()[1].sjis, "Choose a course");
  EXPECT_EQ(shown_title(0), "Title: Hopeless");
  EXPECT_EQ(shown_title(17), "Title: Golgo 13");
}

TEST_F(InEnglish, TheTwelveRankTitlesAreTwelveEnglishTitles) {
  std::vector<std::string> titles;
  for (std::int32_t stage = 0; stage <= 17; ++stage) {
    const std::string shown = qon::translated(rank_title(stage).shown);
    const std::string ranked = qon::translated(rank_title(stage).ranked);
    EXPECT_TRUE(printable_ascii(shown) && printable_ascii(ranked)) << stage;
    EXPECT_EQ(shown, "Title: " + ranked) << stage;
    if (titles.empty() || titles.back() != ranked) titles.push_back(ranked);
  }
  EXPECT_EQ(titles.size(), 12u);
}

// The conversions of a format, in order: the numbers it takes.
std::string conversions(const std::string& format) {
  std::string found;
  for (std::size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') continue;
    found += format[i + 1];
    ++i;
  }
  return found;
}

TEST_F(InEnglish, FormatsTakeTheSameNumbers) {
  // The full-width percent sign is plain text; in English it is written %%.
  const struct {
    const char* format;
    const char* takes;
  } cases[] = {{"ステージ %d", "d"}, {"ステージ%d クリア!!", "d"}, {"弾:%d", "d"}, {"命中率:%d％", "d%"}};
  for (const auto& c : cases) {
    EXPECT_EQ(conversions(c.format), "d");
    EXPECT_EQ(conversions(std::string(qon::english_of(c.format))), c.takes) << c.format;
  }
}

TEST_F(InEnglish, EveryConsoleLineIsTranslated) {
  const char* const lines[] = {"１：ゲームを開始する２：終了", "!!!注意!!!",
                               "ゲームが開始するとマウスポインタが見えなくなります．",
                               "ゲームを途中で終了するときはEscまたはQキーを押してください．",
                               "ヒット", "ステージクリア", "メモリ割り当てエラー"};
  for (const char* line : lines) EXPECT_TRUE(printable_ascii(qon::translated(line))) << line;
  EXPECT_EQ(qon::translated("ヒット"), "Hit");
  EXPECT_EQ(qon::translated("NOW LOADING…"), "NOW LOADING…") << "a line with no entry stays as it is";
}

TEST(InJapanese, IsTheDefaultAndLeavesEveryTextAsItWas) {
  ASSERT_FALSE(qon::english());
  EXPECT_EQ(qon::translated("ヒット"), "ヒット");
  EXPECT_EQ(shown_title(0), platform::to_sjis("称号:論外"));
}

}  // namespace
