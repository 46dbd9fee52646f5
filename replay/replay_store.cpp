/*
 * Names, writes and clears replay files in one folder. file_name packs the time, a sequence
 * number, the course, stage, hit rate and outcome into a name that parse_name reads back, so
 * numbering, ranking matches and cleanup all work from names alone. save numbers each new file
 * past every sequence present; prune deletes what to_remove picks, keeping ranked replays and the
 * newest unranked ones.
 */
#include "replay/replay_store.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/atomic_file.h"
#include "replay/replay_file.h"

namespace replay {
namespace {

constexpr const char* kSuffix = ".qsr";
// Sequence numbers have 2 to 18 digits: any int64 that the names can reach.
constexpr std::size_t kMostNumberDigits = 18;
// New names tried after a taken one (another game writing at the same time).
constexpr int kNameAttempts = 100;

// Drops a ".txt" ending, turns every byte but letters, digits and '-' into '-' and keeps 40 bytes:
// "Ice Run.txt" gives "Ice-Run". No '_' survives, so parse_name meets only the separators
// file_name adds.
std::string course_part(const std::string& course_name) {
  std::string base = course_name;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".txt") == 0) base.resize(base.size() - 4);
  std::string part;
  for (const char c : base) {
    const auto u = static_cast<unsigned char>(c);
    part.push_back(std::isalnum(u) != 0 || c == '-' ? c : '-');
    if (part.size() == 40) break;
  }
  return part.empty() ? "course" : part;
}

// An empty range is true; one running past the end is false.
bool digits(const std::string& s, std::size_t from, std::size_t count) {
  if (from + count > s.size()) return false;
  for (std::size_t i = from; i < from + count; ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i])) == 0) return false;
  }
  return true;
}

}  // namespace

// Number 7, course "Ice Run.txt", stage 0, rate 85 and a clear give the 15-byte time stamp, then
// "-07_Ice-Run_s1_85pct_clear.qsr"; %02lld pads to the two digits parse_name requires.
std::string file_name(const Replay& recorded, std::int32_t hit_rate, const std::tm& when, std::int64_t number) {
  char stamp[128];  // room for any int the fields could hold
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%02lld", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec, static_cast<long long>(number));
  return std::string(stamp) + "_" + course_part(recorded.course_name) + "_s" +
         std::to_string(static_cast<long long>(recorded.result.stage) + 1) + "_" + std::to_string(hit_rate) +
         "pct_" + (recorded.result.cleared ? "clear" : "over") + kSuffix;
}

// The sequence runs from byte 16 to the next '_'; the rest is read backwards from ".qsr": outcome,
// rate ending in "pct", then the "_s" stage, which must lie after the sequence.
// "...-07_Ice-Run_s1_85pct_clear.qsr" yields sequence 7, stage 0, rate 85.
bool parse_name(const std::string& name, Named& named) {
  // 8 digits, '-', 6 digits, '-', 2 to 18 digits, '_' course '_s' stage '_' rate 'pct_' end ".qsr"
  if (!digits(name, 0, 8) || name.size() < 19 || name[8] != '-' || !digits(name, 9, 6) || name[15] != '-') {
    return false;
  }
  const std::size_t number_end = name.find('_', 16);
  // At least 18 means two digits or more; the 18-digit cap keeps the sequence, and save's +1 on
  // it, within int64.
  if (number_end == std::string::npos || number_end < 18 || number_end - 16 > kMostNumberDigits ||
      !digits(name, 16, number_end - 16)) {
    return false;
  }
  const std::size_t suffix = name.size() >= 4 ? name.size() - 4 : 0;
  if (name.compare(suffix, 4, kSuffix) != 0) return false;
  const std::size_t end_at = name.rfind('_', suffix);
  const std::string end = name.substr(end_at + 1, suffix - end_at - 1);
  if (end_at == std::string::npos || (end != "clear" && end != "over")) return false;
  const std::size_t rate_at = name.rfind('_', end_at - 1);
  const std::size_t stage_at = rate_at == std::string::npos ? rate_at : name.rfind("_s", rate_at - 1);
  if (stage_at == std::string::npos || stage_at < number_end) return false;
  const std::string rate = name.substr(rate_at + 1, end_at - rate_at - 1);
  const std::string stage = name.substr(stage_at + 2, rate_at - stage_at - 2);
  if (rate.size() < 4 || rate.compare(rate.size() - 3, 3, "pct") != 0) return false;
  const std::string rate_digits = rate.substr(0, rate.size() - 3);
  if (!digits(rate_digits, 0, rate_digits.size()) || rate_digits.size() > 9) return false;
  if (stage.empty() || !digits(stage, 0, stage.size()) || stage.size() > 9) return false;
  named.name = name;
  named.sequence = std::stoll(name.substr(16, number_end - 16));
  named.stage = static_cast<std::int32_t>(std::stol(stage)) - 1;
  named.hit_rate = static_cast<std::int32_t>(std::stol(rate_digits));
  // A stage field of 0 gives -1 and refuses the name.
  return named.stage >= 0;
}

// An empty `path` lets save choose the name; a given one is written as is. saved.path stays set
// when the write fails, next to the error.
Saved save(const std::string& folder, const Replay& recorded, std::int32_t hit_rate, const std::tm& when,
           const std::string& path) {
  Saved saved;
  const std::string bad = problem(recorded);
  if (!bad.empty()) {
    saved.error = "the replay cannot be written: " + bad;
    return saved;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  saved.path = path;
  if (saved.path.empty()) {
    // One more than every replay's in the folder, whatever their dates.
    std::int64_t next = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      Named named;
      if (parse_name(it->path().filename().string(), named)) next = std::max(next, named.sequence + 1);
    }
    for (int attempt = 0; saved.path.empty() && attempt < kNameAttempts; ++attempt, ++next) {
      const std::string candidate = folder + "/" + file_name(recorded, hit_rate, when, next);
      if (!std::filesystem::exists(candidate, ec)) saved.path = candidate;
    }
  }
  if (saved.path.empty()) {
    saved.error = "no free name for a replay in " + folder;
    return saved;
  }
  if (!platform::write_file_atomically(saved.path, encode(recorded))) {
    saved.error = "cannot write " + saved.path;
  }
  return saved;
}

// Unparsable names are never returned. Replays go oldest first by sequence; each ranking entry
// keeps the oldest unkept one with its stage and rate, and from the newest down unkept ones fill
// the `others` places, with `written` always spared and taking a place too.
std::vector<std::string> to_remove(std::vector<std::string> names, const std::vector<Ranked>& ranking,
                                   std::size_t others, const std::string& written) {
  std::vector<Named> replays;
  for (const std::string& name : names) {
    Named named;
    if (parse_name(name, named)) replays.push_back(named);
  }
  // Oldest first, by the order they were written in.
  std::sort(replays.begin(), replays.end(), [](const Named& a, const Named& b) {
    return a.sequence != b.sequence ? a.sequence < b.sequence : a.name < b.name;
  });
  std::vector<bool> kept(replays.size(), false);
  for (const Ranked& entry : ranking) {
    for (std::size_t i = 0; i < replays.size(); ++i) {
      if (!kept[i] && replays[i].stage == entry.stage && replays[i].hit_rate == entry.hit_rate) {
        kept[i] = true;
        break;
      }
    }
  }
  std::vector<std::string> removed;
  std::size_t others_kept = 0;
  // With others 2, unranked sequences 1 to 4 and written 1: 4 and 3 fill the places, 2 is removed,
  // 1 is spared.
  for (std::size_t i = replays.size(); i-- > 0;) {
    if (kept[i]) continue;
    if (others_kept < others || replays[i].name == written) {
      ++others_kept;
    } else {
      removed.push_back(replays[i].name);
    }
  }
  return removed;
}

// Deletes a temporary only when platform::temporary_name yields a replay name as its target and
// platform::writer_gone reports its writer's process gone.
void remove_stale_temporaries(const std::string& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string file;
    long pid = 0;
    Named named;
    const std::string name = it->path().filename().string();
    if (platform::temporary_name(name, file, pid) && parse_name(file, named) && platform::writer_gone(pid) &&
        it->is_regular_file(ec)) {
      stale.push_back(it->path());
    }
  }
  // Removing after the listing keeps the directory iteration undisturbed; errors are ignored.
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

// to_remove drops names that are not replays, so other regular files in the folder stay; a failed
// removal is ignored.
void prune(const std::string& folder, const std::vector<Ranked>& ranking, std::size_t others,
           const std::string& written) {
  std::error_code ec;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  for (const std::string& name : to_remove(names, ranking, others, written)) {
    std::filesystem::remove(std::filesystem::path(folder) / name, ec);
  }
}

}  // namespace replay
