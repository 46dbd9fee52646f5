// The game's --verify as a program of its own, for machines without a
// window: replay_verifier FILE
#include <clocale>
#include <iostream>
#include <string>

#include "app/options.h"
#include "app/replay_commands.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: replay_verifier FILE\n";
    return usage_error_status;
  }
  // Its line follows the user's locale, as the game's does.
  std::setlocale(LC_CTYPE, "");
  return verify_replay(argv[1], std::cout, std::cerr);
}
