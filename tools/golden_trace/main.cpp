// Prints the golden trace of a course, played again from the replay of its
// run: golden_trace COURSE [TICKS]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/golden_trace/golden_script.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: golden_trace COURSE [TICKS]\n";
    return 2;
  }
  const std::string course = argv[1];
  const long ticks = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 3000;
  if (ticks <= 0 || ticks > 1000000) {
    std::cerr << "golden_trace: TICKS must be 1 to 1000000\n";
    return 2;
  }
  if (!std::ifstream(course).is_open()) {
    std::cerr << "golden_trace: cannot read " << course << "\n";
    return 2;
  }
  const auto n = static_cast<std::int32_t>(ticks);
  // The run is recorded, written and read back as a replay, and played again
  // from it: the checksum printed is that of the run played again, and it
  // must be the live run's.
  std::string live;
  std::string error;
  const std::string replayed = golden::trace_through_replay(course, n, live, error);
  if (!error.empty()) {
    std::cerr << "golden_trace: the run's replay does not read back: " << error << "\n";
    return 1;
  }
  if (replayed != live) {
    std::cerr << "golden_trace: the run played from its replay gives " << replayed << ", the live run " << live
              << "\n";
    return 1;
  }
  std::cout << replayed << "\n";
  return 0;
}
