/*
 * Sends each console line, translated when a translation is set, to the installed sink, unless the
 * console is quiet. The default sink is TerminalSink. The quiet flag and the translation are plain
 * globals, and each setter returns the old value so a caller can restore it.
 */
#include "platform/console.h"

#include <cstdio>
#include <string>

#include "platform/encoding.h"
#include "platform/seam.h"

namespace platform {
namespace {

class TerminalSink final : public ConsoleSink {
 public:
  // Converts with to_console, adds the line end itself and flushes after every line.
  void line(std::string_view utf8) override {
    const std::string text = to_console(utf8);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
};

TerminalSink terminal;
Seam<ConsoleSink> sinks(terminal);
bool quiet_console = false;
ConsoleTranslation console_translation = nullptr;

}  // namespace

ConsoleSink* set_console_sink(ConsoleSink* sink) { return sinks.install(sink); }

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
  // A quiet console drops the line before any translation runs.
  if (quiet_console) return;
  if (console_translation != nullptr) {
    sinks.get().line(console_translation(utf8));
  } else {
    sinks.get().line(utf8);
  }
}

}  // namespace platform
