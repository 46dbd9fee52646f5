#include "platform/console.h"

#include <cstdio>
#include <string>

#include "platform/encoding.h"

namespace platform {
namespace {

bool quiet_console = false;
ConsoleTranslation console_translation = nullptr;

}  // namespace

bool set_console_quiet(bool quiet) {
  const bool previous = quiet_console;
  quiet_console = quiet;
  return previous;
}

ConsoleTranslation set_console_translation(ConsoleTranslation translation) {
  const ConsoleTranslation previous = console_translation;
  console_translation = translation;
  return previous;
}

void console_line(std::string_view utf8) {
  if (quiet_console) return;
  const std::string text = to_console(console_translation != nullptr ? console_translation(utf8) : std::string(utf8));
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace platform
