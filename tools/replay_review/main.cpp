// The shot review of a recorded run, built without the window so that it
// runs where the game cannot:
//   replay_review FILE [--csv]
// Prints what `quorrelstead --review FILE [--csv]` prints, in UTF-8.
#include <iostream>
#include <string>

#include "review/report.h"

int main(int argc, char** argv) {
  const bool csv = argc == 3 && std::string(argv[2]) == "--csv";
  if (argc != 2 && !csv) {
    std::cerr << "usage: replay_review FILE [--csv]\n";
    return 2;
  }
  return review::review_replay_file(argv[1], csv, std::cout, std::cerr);
}
