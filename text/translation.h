#pragma once
// The game's texts in English. Every text is written in Japanese where it is
// used; in English it is looked up here, and a text the table lacks stays as
// it is (names, numbers, and texts that are English already).
#include <string>
#include <string_view>

namespace qon {

void set_english(bool english);
bool english();

// The text in the language in force, UTF-8.
std::string translated(std::string_view japanese);

// The English for a text, or the text itself: the table alone.
std::string_view english_of(std::string_view japanese);

}  // namespace qon
