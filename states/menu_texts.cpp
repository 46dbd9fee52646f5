/*
 * Builds the menu's seven texts, each paired with the clear level it needs, translated and
 * converted to Shift-JIS.
 */
#include "states/menu_texts.h"

#include "platform/encoding.h"
#include "text/translation.h"

namespace {

std::vector<MenuText> texts_in_language() {
  const auto text = [](const char* japanese) { return platform::to_sjis(qon::translated(japanese)); };
  return {{text("Quorrelstead"), 0}, {text("難易度選択"), 0}, {text("Basic(B)"), 0},  {text("Advanced(A)"), 1},
          {text("Sniper(S)"), 2},    {text("Extreme(E)"), 3}, {text("終わる(Q)"), 0}};
}

}  // namespace

const std::vector<MenuText>& menu_texts() {
  // Converted once for each language.
  static const std::vector<MenuText> japanese = texts_in_language();
  static std::vector<MenuText> english;
  if (!qon::english()) return japanese;
  // The English list is filled on the first call made while English is in force, and is then kept.
  if (english.empty()) english = texts_in_language();
  return english;
}
