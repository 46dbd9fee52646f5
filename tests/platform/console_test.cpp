// Console lines go to the sink in place, as UTF-8; quiet silences every
// sink, and null brings back the terminal.
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LineRecorder final : public platform::ConsoleSink {
 public:
  void line(std::string_view utf8) override { lines.emplace_back(utf8); }
  std::vector<std::string> lines;
};

TEST(Console, LinesGoToTheSinkInPlaceUntilTheTerminalIsPutBack) {
  LineRecorder recorder;
  ASSERT_EQ(platform::set_console_sink(&recorder), nullptr) << "a sink was left installed";
  platform::console_line("ヒット");
  const bool was_quiet = platform::set_console_quiet(true);
  platform::console_line("silenced");
  platform::set_console_quiet(was_quiet);
  platform::console_line("ステージクリア");
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"ヒット", "ステージクリア"}));

  EXPECT_EQ(platform::set_console_sink(nullptr), &recorder);
  testing::internal::CaptureStdout();
  platform::console_line("back on the terminal");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "back on the terminal\n");
  EXPECT_EQ(recorder.lines.size(), 2u);
}

}  // namespace
