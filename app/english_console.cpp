/*
 * Puts a console line into English: the text table's English when it has one, else a ranking line
 * rebuilt from its numbers and translated title, else the line unchanged.
 */
#include "app/english_console.h"

#include <regex>

#include "text/translation.h"

std::string english_console_line(std::string_view utf8) {
  const std::string_view english = qon::english_of(utf8);
  // Only a result unlike the input counts as the table's English; an equal one goes on to the
  // ranking match.
  if (english != utf8) return std::string(english);
  // A line of the ranking: place, points, stage, hit rate, title.
  static const std::regex listing("^([0-9]+)位　(-?[0-9]+)点　ステージ(-?[0-9]+)クリア　命中率(-?[0-9]+)％　称号(.*)$");
  std::smatch found;
  const std::string line(utf8);
  if (!std::regex_match(line, found, listing)) return line;
  return found[1].str() + ". " + found[2].str() + " points  stage " + found[3].str() + " cleared  hit rate " +
         found[4].str() + "%  title " + std::string(qon::english_of(found[5].str()));
}
