/*
 * Builds the play frame's texts in the current language, each translated and passed through
 * to_sjis once, then cached in a per-language slot; every_hud_text gathers them all.
 */
#include "play/hud_texts.h"

#include <utility>

#include "platform/encoding.h"
#include "play/results.h"
#include "text/translation.h"

namespace {

// Stages 0 to 17 reach every row of the rank table.
constexpr std::int32_t kLastTitleRow = 17;

std::string text(const char* japanese) { return platform::to_sjis(qon::translated(japanese)); }

// Each language's texts are converted once, on first use.
int language() { return qon::english() ? 1 : 0; }

// The banners for the combos that earn lives.
const std::vector<std::pair<int, std::string>>& combo_banners() {
  // One slot per language; an empty slot is built on first use, so switching language builds the
  // other slot without discarding this one.
  static std::vector<std::pair<int, std::string>> banners[2];
  std::vector<std::pair<int, std::string>>& in_language = banners[language()];
  if (in_language.empty()) {
    in_language = {
        {5, text("COMBO BONUS：LIFE+1!")},
        {10, text("COMBO BONUS：LIFE+2!!")},
        {20, text("COMBO BONUS：LIFE+3!!!")},
        {30, text("COMBO BONUS：LIFE+5!!!")},
        {50, text("COMBO BONUS：LIFE+10!!!!")},
    };
  }
  return in_language;
}

}  // namespace

const HudTexts& hud_texts() {
  static HudTexts texts[2];
  HudTexts& in_language = texts[language()];
  if (in_language.stage.empty()) {
    // Filled by position, so the order must follow HudTexts' members, the same order
    // every_hud_text lists them in.
    in_language = {
        text("ステージ %d"),
        text("ステージ%d クリア!!"),
        text("LIFE:%d"),
        text("弾:%d"),
        text("%d COMBO!!"),
        text("CLEAR!!!"),
        text("オールクリア!!!1流スナイパーの称号を授けます"),
        text("Try to Next Stage !!!"),
        text("命中率:%d％"),
        text("もう一度(Y) メニューに戻る(N)"),
    };
  }
  return in_language;
}

// Only an exact match counts: combo 10 gets the LIFE+2 banner, and combo 11 gets none.
const std::string* combo_banner(int combo) {
  for (const auto& banner : combo_banners()) {
    if (banner.first == combo) return &banner.second;
  }
  return nullptr;
}

const std::string& shown_title(std::int32_t stage) {
  static std::string by_stage[2][kLastTitleRow + 1];
  // Clamped to the table: stage -3 shows row 0, and stage 25 shows row 17.
  const std::int32_t row = stage < 0 ? 0 : (stage > kLastTitleRow ? kLastTitleRow : stage);
  std::string& title = by_stage[language()][row];
  if (title.empty()) title = text(rank_title(row).shown);
  return title;
}

// Ten texts, five banners and eighteen titles make 33 strings for the current language.
std::vector<std::string> every_hud_text() {
  const HudTexts& t = hud_texts();
  std::vector<std::string> all = {t.stage, t.stage_clear, t.lives,       t.ammo,     t.combo,
                                  t.clear, t.all_clear,   t.next_course, t.hit_rate, t.retry};
  for (const auto& banner : combo_banners()) all.push_back(banner.second);
  for (std::int32_t stage = 0; stage <= kLastTitleRow; ++stage) all.push_back(shown_title(stage));
  return all;
}
