#pragma once
// Console lines in English: the text table's lines, and the ranking
// listing, whose lines are made from numbers and a title.
#include <string>
#include <string_view>

std::string english_console_line(std::string_view utf8);
