#pragma once
// Console output. Every line is given as UTF-8 and goes to the console sink
// in place; the default one writes it in the terminal's encoding, flushed at
// once so that it interleaves correctly with other output.
#include <string>
#include <string_view>

namespace platform {

// Where console lines go.
class ConsoleSink {
 public:
  virtual ~ConsoleSink() = default;
  // One line of UTF-8 text, without its line end.
  virtual void line(std::string_view /*utf8*/) {}
};

// Hands the text to the console sink as one line.
void console_line(std::string_view utf8);

// Installs a sink (not owned) and returns the previous one; null installs
// the terminal's sink again.
ConsoleSink* set_console_sink(ConsoleSink* sink);

// Silences console_line (true) or lets it write again (false); returns the
// previous setting. A run played again headless keeps its log to itself.
bool set_console_quiet(bool quiet);

// Turns every line into the player's language before it is written; null
// writes lines as given. Returns the previous one.
using ConsoleTranslation = std::string (*)(std::string_view utf8);
ConsoleTranslation set_console_translation(ConsoleTranslation translation);

}  // namespace platform
