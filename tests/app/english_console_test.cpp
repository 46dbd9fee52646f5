// Console lines in English, the ranking listing's among them.
#include "app/english_console.h"

#include <gtest/gtest.h>

namespace {

TEST(EnglishConsole, TranslatesTableLinesAndRankingLines) {
  const struct {
    const char* line;
    const char* english;
  } cases[] = {
      {"ヒット", "Hit"},
      {"ステージクリア", "Stage clear"},
      {"1位　60点　ステージ0クリア　命中率6％　称号論外", "1. 60 points  stage 0 cleared  hit rate 6%  title Hopeless"},
      {"10位　-5点　ステージ17クリア　命中率100％　称号ごるご１３",
       "10. -5 points  stage 17 cleared  hit rate 100%  title Golgo 13"},
      // A title from a hand-edited file stays as it is; other lines too.
      {"2位　1点　ステージ1クリア　命中率1％　称号名人", "2. 1 points  stage 1 cleared  hit rate 1%  title 名人"},
      {"replay not saved: disk full", "replay not saved: disk full"},
  };
  for (const auto& c : cases) EXPECT_EQ(english_console_line(c.line), c.english) << c.line;
}

}  // namespace
