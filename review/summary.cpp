/*
 * Reduces measured shots to summary figures. summarize counts shots and hits and collects miss
 * lengths over aimed shots. It collects the signed bias and lead over misses only, then takes
 * means and medians, each 0 over an empty set. scatter_range picks a round scale from the widest
 * miss.
 */
#include "review/summary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace review {
namespace {

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  // An even count averages the two middle values: {1, 3, 4, 8} gives 3.5.
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double mean(const std::vector<double>& values) {
  double sum = 0.0;
  for (const double v : values) sum += v;
  return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

}  // namespace

double miss_of(const Shot& shot) { return std::hypot(shot.miss_x, shot.miss_y); }

Summary summarize(const std::vector<Shot>& shots) {
  Summary s;
  s.shots = shots.size();
  std::vector<double> misses;
  std::vector<double> across;
  std::vector<double> up;
  std::vector<double> leads;
  std::map<std::int32_t, std::int32_t> first_shot;  // figure: ticks from launch to the first shot
  for (const Shot& shot : shots) {
    s.hits += static_cast<std::size_t>(shot.hits);
    if (shot.hits > 0) ++s.hit_shots;
    if (!shot.aimed) continue;
    ++s.aimed;
    misses.push_back(miss_of(shot));
    // emplace keeps a figure's first entry, so with shots in firing order the earliest shot at it
    // sets the delay.
    first_shot.emplace(shot.figure, shot.tick - shot.figure_launch);
    if (shot.hits > 0) continue;
    ++s.misses;
    across.push_back(shot.miss_x);
    up.push_back(shot.miss_y);
    if (shot.lead < 0.0) ++s.behind;
    if (shot.lead > 0.0) ++s.ahead;
    // Only nonzero leads enter mean_lead, so misses at still figures do not pull it toward 0.
    if (shot.lead != 0.0) leads.push_back(shot.lead);
  }
  s.mean_miss = mean(misses);
  s.median_miss = median(misses);
  s.bias_x = mean(across);
  s.bias_y = mean(up);
  s.mean_lead = mean(leads);
  std::vector<double> seconds;
  // Ticks become seconds at ten a second: 15 ticks gives 1.5 s.
  for (const auto& [figure, ticks] : first_shot) seconds.push_back(ticks / 10.0);
  s.figures_shot_at = seconds.size();
  s.median_first_shot = median(seconds);
  return s;
}

double scatter_range(const std::vector<Shot>& shots) {
  double widest = 0.0;
  for (const Shot& s : shots) {
    if (s.aimed) widest = std::fmax(widest, std::fmax(std::fabs(s.miss_x), std::fabs(s.miss_y)));
  }
  for (const double range : {1.0, 2.0, 5.0, 10.0, 20.0, 45.0, 90.0}) {
    // A widest miss of 3.2 degrees gives 5. Anything past 90 gives 180.
    if (widest <= range) return range;
  }
  return 180.0;
}

}  // namespace review
