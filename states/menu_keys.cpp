/*
 * Holds the menu's key labels once and, on each call to menu_key_labels, translates them and
 * converts them to Shift-JIS in list order.
 */
#include "states/menu_keys.h"

#include "platform/encoding.h"
#include "text/translation.h"

const std::vector<MenuKey>& menu_keys() {
  static const std::vector<MenuKey> keys = {
      {'O', "設定(O)"},
      {'M', "消音(M)"},
      {'R', "記録(R)"},
      {'W', "リプレイ(W)"},
      {'C', "自作コース(C)"},
  };
  return keys;
}

std::vector<std::string> menu_key_labels() {
  std::vector<std::string> labels;
  for (const MenuKey& key : menu_keys()) labels.push_back(platform::to_sjis(qon::translated(key.label)));
  return labels;
}
