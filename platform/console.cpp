#include "platform/console.h"

#include <cstdio>
#include <string>

#include "platform/encoding.h"

namespace platform {
namespace {

class TerminalSink final : public ConsoleSink {
 public:
  void line(std::string_view utf8) override {
    const std::string text = to_console(utf8);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
};

TerminalSink terminal;
ConsoleSink* sink = &terminal;
bool quiet_console = false;

}  // namespace

ConsoleSink* set_console_sink(ConsoleSink* next) {
  ConsoleSink* const previous = sink == &terminal ? nullptr : sink;
  sink = next != nullptr ? next : &terminal;
  return previous;
}

bool set_console_quiet(bool quiet) {
  const bool previous = quiet_console;
  quiet_console = quiet;
  return previous;
}

void console_line(std::string_view utf8) {
  if (!quiet_console) sink->line(utf8);
}

}  // namespace platform
