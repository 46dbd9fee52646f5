/*
 * Lists a folder's .qsr files for the replays page in passes over two parallel vectors: names give
 * dates, ranking entries mark replays oldest first, each file is decoded for its course and result
 * or its error, and the list is sorted newest first.
 */
#include "replay/replay_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "replay/replay_file.h"

namespace replay {
namespace {

// "20261211-171502-00..." to "2026-12-11 17:15:02".
std::string date_of(const std::string& name) {
  // Only names parse_name accepted reach here, so digits stand at 0-7 and 9-14 and every slice is
  // in range.
  return name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + " " + name.substr(9, 2) + ":" +
         name.substr(11, 2) + ":" + name.substr(13, 2);
}

}  // namespace

std::vector<Listed> list_replays(const std::string& folder, const std::vector<Ranked>& ranking) {
  std::vector<Listed> listed;
  std::vector<Named> named;  // parallel to listed
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The size test stops compare from throwing on names shorter than the suffix.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".qsr") != 0 || !it->is_regular_file(ec)) continue;
    Listed entry;
    entry.name = name;
    Named parsed;
    if (parse_name(name, parsed)) entry.date = date_of(name);
    listed.push_back(entry);
    named.push_back(parsed);
  }
  // Oldest first for the ranking's choice, as the keeper makes it.
  std::vector<std::size_t> order(listed.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const bool a_ours = !listed[a].date.empty();
    const bool b_ours = !listed[b].date.empty();
    // Dated names come first, and their leading time stamp makes ascending name order oldest
    // first.
    if (a_ours != b_ours) return a_ours;
    return listed[a].name < listed[b].name;
  });
  // Each entry claims at most one file, so two equal entries mark two different files.
  for (const Ranked& entry : ranking) {
    for (const std::size_t i : order) {
      if (!listed[i].date.empty() && !listed[i].ranked && named[i].stage == entry.stage &&
          named[i].hit_rate == entry.hit_rate) {
        listed[i].ranked = true;
        break;
      }
    }
  }
  for (Listed& entry : listed) {
    const Decoded decoded = read_replay_file((std::filesystem::path(folder) / entry.name).string());
    entry.error = decoded.error;
    if (decoded.ok()) {
      entry.course = decoded.replay.course_name;
      entry.result = decoded.replay.result;
    }
  }
  // Newest first; names of another kind after ours, by name.
  std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
    // Dated by name descending, then undated by name ascending.
    if (a.date.empty() != b.date.empty()) return b.date.empty();
    return a.date.empty() ? a.name < b.name : a.name > b.name;
  });
  return listed;
}

}  // namespace replay
