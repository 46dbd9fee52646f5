/*
 * Builds the page texts twice, once in Japanese and once in English, both in Shift-JIS; page_texts
 * picks between them on each call by the language in force.
 */
#include "pages/page_texts.h"

#include "platform/encoding.h"
#include "text/translation.h"

namespace {

// The braces fill Page_Texts in member order, so a text added or moved here without the same
// change there shifts every text after it.
Page_Texts texts_in(bool english) {
  const auto to_sjis = [english](const char* japanese) {
    return platform::to_sjis(english ? qon::english_of(japanese) : std::string_view(japanese));
  };
  return {
      to_sjis("N: メニューへ"),
      to_sjis("記録"),
      to_sjis("まだ記録がありません"),
      to_sjis("最高"),
      to_sjis("最近の10回"),
      to_sjis("回"),
      to_sjis("←→: コース"),
      to_sjis("命中率"),
      to_sjis("ステージ"),
      to_sjis("リプレイ"),
      to_sjis("リプレイがありません"),
      to_sjis("↑↓: 選択  Enter: 再生"),
      to_sjis("ランキング"),
      to_sjis("ショット分析"),
      to_sjis("N: 戻る"),
      to_sjis("命中"),
      to_sjis("はずれ"),
      to_sjis("平均のずれ"),
      to_sjis("中央値"),
      to_sjis("かたより"),
      to_sjis("左"),
      to_sjis("右"),
      to_sjis("上"),
      to_sjis("下"),
      to_sjis("遅れ"),
      to_sjis("先行"),
      to_sjis("初弾まで"),
      to_sjis("この記録は再現できません"),
      to_sjis("自作コース"),
      to_sjis("courses/ にコースがありません"),
      to_sjis("↑↓: 選択  Enter: 開始"),
      to_sjis("ステージ"),
      to_sjis("OK"),
      to_sjis("警告あり"),
      to_sjis("エラー"),
  };
}

}  // namespace

const Page_Texts& page_texts() {
  // Both tables are built on the first call; a later change of language only picks the other
  // table.
  static const Page_Texts japanese = texts_in(false);
  static const Page_Texts english = texts_in(true);
  return qon::english() ? english : japanese;
}
