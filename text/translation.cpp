/*
 * Holds a table of Japanese strings with their English equivalents, and a process-wide switch that
 * is off at start, so Japanese is the default. english_of looks up an exact match whatever the
 * switch says, and returns its input unchanged when there is no entry. translated consults the
 * switch and always returns an owned copy. Format entries keep their conversions in the same
 * order, and the full-width percent sign becomes %%, so the English string takes the same numbers.
 */
#include "text/translation.h"

#include <utility>

namespace qon {
namespace {

// Read and written without synchronisation by every caller of these functions.
bool g_english = false;

// Formats keep their conversions in the same order.
constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    // The console.
    {"１：ゲームを開始する２：終了", "1: start the game  2: quit"},
    {"!!!注意!!!", "!!! NOTE !!!"},
    {"ゲームが開始するとマウスポインタが見えなくなります．", "The mouse pointer is hidden once the game starts."},
    {"ゲームを途中で終了するときはEscまたはQキーを押してください．", "To quit the game at any time, press Esc or Q."},
    {"ヒット", "Hit"},
    {"ステージクリア", "Stage clear"},
    {"メモリ割り当てエラー", "Memory allocation error"},
    // The menu.
    {"難易度選択", "Choose a course"},
    {"終わる(Q)", "Quit(Q)"},
    {"設定(O)", "Options(O)"},
    {"消音(M)", "Mute(M)"},
    {"記録(R)", "Records(R)"},
    {"リプレイ(W)", "Replays(W)"},
    {"自作コース(C)", "Own courses(C)"},
    // The player's library.
    {"N: メニューへ", "N: menu"},
    {"記録", "Records"},
    {"まだ記録がありません", "No results yet"},
    {"最高", "Best"},
    {"最近の10回", "Last 10"},
    {"回", " attempts"},
    {"←→: コース", "Left/Right: course"},
    {"命中率", "Hit rate"},
    {"ステージ", "Stage"},
    {"リプレイ", "Replays"},
    {"リプレイがありません", "No replays kept"},
    {"↑↓: 選択  Enter: 再生", "Up/Down: choose  Enter: watch"},
    {"ランキング", "ranked"},
    {"ショット分析", "Shot review"},
    {"N: 戻る", "N: back"},
    {"命中", "Hits"},
    {"はずれ", "Misses"},
    {"平均のずれ", "Mean miss"},
    {"中央値", "Median"},
    {"かたより", "Bias"},
    {"左", "left"},
    {"右", "right"},
    {"上", "high"},
    {"下", "low"},
    {"遅れ", "Behind"},
    {"先行", "Ahead"},
    {"初弾まで", "First shot"},
    {"この記録は再現できません", "This run does not play again as recorded"},
    {"自作コース", "Own courses"},
    {"courses/ にコースがありません", "No courses in courses/"},
    {"↑↓: 選択  Enter: 開始", "Up/Down: choose  Enter: play"},
    {"警告あり", "warnings"},
    {"エラー", "error"},
    // The options page.
    {"設定", "Options"},
    {"感度（度／カウント）", "Sensitivity (degrees a count)"},
    {"上下の感度の倍率", "Vertical factor"},
    {"上下反転", "Invert vertical"},
    {"マウスのDPI", "Mouse DPI"},
    {"色", "Palette"},
    {"残り命中の印", "Hits cue"},
    {"音楽の音量", "Music volume"},
    {"効果音の音量", "Effects volume"},
    {"文字の大きさ", "Text scale"},
    {"言語", "Language"},
    {"射撃キー", "Fire key"},
    {"↑↓：選ぶ　←→：変える　N：保存して戻る", "Up/Down: choose  Left/Right: change  N: save, back"},
    // The play frame and the results.
    {"ステージ %d", "Stage %d"},
    {"ステージ%d クリア!!", "Stage %d cleared!!"},
    {"弾:%d", "Ammo:%d"},
    {"オールクリア!!!1流スナイパーの称号を授けます", "All clear!!! You are hereby a first-rate sniper"},
    {"命中率:%d％", "Hit rate:%d%%"},
    {"もう一度(Y) メニューに戻る(N)", "Again(Y)  Back to the menu(N)"},
    {"COMBO BONUS：LIFE+1!", "COMBO BONUS: LIFE+1!"},
    {"COMBO BONUS：LIFE+2!!", "COMBO BONUS: LIFE+2!!"},
    {"COMBO BONUS：LIFE+3!!!", "COMBO BONUS: LIFE+3!!!"},
    {"COMBO BONUS：LIFE+5!!!", "COMBO BONUS: LIFE+5!!!"},
    {"COMBO BONUS：LIFE+10!!!!", "COMBO BONUS: LIFE+10!!!!"},
    // The twelve rank titles, as the results show them.
    {"称号:論外", "Title: Hopeless"},
    {"称号:へたれ", "Title: Wimp"},
    {"称号:素人", "Title: Amateur"},
    {"称号:一般人", "Title: Civilian"},
    {"称号:夜店の射撃名人", "Title: Fairground Sharpshooter"},
    {"称号:警察官", "Title: Police Officer"},
    {"称号:火縄銃使い", "Title: Matchlock Gunner"},
    {"称号:マスケット銃士", "Title: Musketeer"},
    {"称号:１等小銃兵", "Title: Rifleman First Class"},
    {"称号:１流スナイパー", "Title: First-Rate Sniper"},
    {"称号:ダブルオーセブン", "Title: Double-O Seven"},
    {"称号:ごるご１３", "Title: Golgo 13"},
    // And as the replay check names them.
    {"論外", "Hopeless"},
    {"へたれ", "Wimp"},
    {"素人", "Amateur"},
    {"一般人", "Civilian"},
    {"夜店の射撃名人", "Fairground Sharpshooter"},
    {"警察官", "Police Officer"},
    {"火縄銃使い", "Matchlock Gunner"},
    {"マスケット銃士", "Musketeer"},
    {"1等小銃兵", "Rifleman First Class"},
    {"１流スナイパー", "First-Rate Sniper"},
    {"ダブルオーセブン", "Double-O Seven"},
    {"ごるご１３", "Golgo 13"},
};

}  // namespace

// Affects every later call to translated and english(), in any part of the program.
void set_english(bool english) { g_english = english; }

bool english() { return g_english; }

// A linear search comparing whole strings; the first match wins. For example, "ヒット" gives "Hit",
// while "NOW LOADING…" has no entry and comes back as given. In that case, the returned view
// points into the caller's argument, not into the static table.
std::string_view english_of(std::string_view japanese) {
  for (const auto& [ja, en] : kEnglish) {
    if (ja == japanese) return en;
  }
  return japanese;
}

// Copies into a std::string, so the result outlives the argument even when no entry matched or
// English is off.
std::string translated(std::string_view japanese) {
  return std::string(g_english ? english_of(japanese) : japanese);
}

}  // namespace qon
