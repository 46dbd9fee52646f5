// The settings reader on any bytes: it never fails, every value it keeps is
// one a settings file may hold, every problem names a line of the text, and
// the file written from what it read reads back the same, with no problem.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "states/settings.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Settings read;
  const auto problems = read_settings_text(text, read);

  int lines = 0;
  for (std::size_t at = 0; at < size; ++lines) {
    const std::size_t end = text.find('\n', at);
    at = end == std::string_view::npos ? size : end + 1;
  }
  int previous = 0;
  for (const SettingProblem& problem : problems) {
    fuzz::require(problem.line > previous && problem.line <= lines, "a problem on no line of the text, or out of order");
    fuzz::require(!problem.message.empty() && problem.message.find('\n') == std::string::npos,
                  "a problem not told in one line");
    previous = problem.line;
  }
  for (const std::string& key : setting_keys()) {
    Settings fresh;
    fuzz::require(apply_setting(fresh, key, setting_text(read, key)).empty(), "a value kept that a file may not hold");
  }
  Settings again;
  fuzz::require(read_settings_text(settings_file_text(read), again).empty(), "the written file has problems");
  fuzz::require(again == read, "the written file reads back otherwise");
  return 0;
}
