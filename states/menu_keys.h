#pragma once
// The keys of the pages beyond the courses, listed in the menu's free space
// below the course texts. A page reached from the menu adds its line here.
#include <string>
#include <vector>

struct MenuKey {
  unsigned char key;      // upper case; lower case works the same
  const char* label;      // Japanese, UTF-8; the text table gives the English
};

const std::vector<MenuKey>& menu_keys();

// The labels in the language in force, in Shift-JIS, in drawing order.
std::vector<std::string> menu_key_labels();
