/*
 * Saves each finished run's replay into the folder, over its earlier file when the same run is
 * kept again, then has prune remove other replays, given the ranking's stage and hit rate of each
 * record. Only the first failure is said.
 */
#include "app/replay_keeper.h"

#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/console.h"
#include "play/results.h"
#include "replay/replay_store.h"

void Replay_Keeper::keep(const replay::Replay& recorded, std::int64_t run) {
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  const std::int32_t rate = hit_rate(recorded.result.hits, recorded.result.shots);
  // A new run passes an empty path, so save picks a new file; the same run passes its earlier path
  // to be written over.
  const std::string over = run == last_run_ ? last_path_ : std::string();
  const replay::Saved saved = replay::save(folder_, recorded, rate, when, over);
  if (!saved.error.empty()) {
    refuse(saved.error);
    return;
  }
  // The run is remembered only after a save succeeds, so after a failed one kept_path gives
  // nothing for it.
  last_run_ = run;
  last_path_ = saved.path;
  std::vector<replay::Ranked> ranked;
  for (const clData& record : ranking_.records) ranked.push_back({record.stage, record.hitrate});
  // The replay just written stays, whatever the others are.
  replay::prune(folder_, ranked, replay::kKeptOthers, std::filesystem::path(saved.path).filename().string());
}

void Replay_Keeper::refuse(const std::string& why) {
  if (!warned_) platform::console_line("replay not saved: " + why);
  warned_ = true;
}
