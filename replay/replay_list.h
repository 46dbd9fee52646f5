#pragma once
// The kept replays as the replays page lists them: newest first, each read
// through, so that a damaged file shows why it cannot be watched.
#include <string>
#include <vector>

#include "replay/replay.h"
#include "replay/replay_store.h"

namespace replay {

struct Listed {
  std::string name;     // the file's name in the folder
  std::string date;     // "2026-12-11 17:15:02", from the name; empty for a name of another kind
  std::string course;   // the course's name as played
  Result result;
  bool ranked = false;  // kept for a result in the ranking
  std::string error;    // why it cannot be watched; empty when it can
};

// Every *.qsr file of the folder, newest first (names of another kind last).
// A replay is ranked when it is the one the keeper keeps for a ranking
// entry: the oldest of that result not yet taken by another entry.
std::vector<Listed> list_replays(const std::string& folder, const std::vector<Ranked>& ranking);

}  // namespace replay
