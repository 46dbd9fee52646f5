#pragma once
// The figures a review sums up to: how far shots missed, which way, and how
// quickly the player fired at a new figure.
#include <cstddef>
#include <vector>

#include "review/shot_review.h"

namespace review {

struct Summary {
  std::size_t shots = 0;
  std::size_t hit_shots = 0;   // shots that hit at least one figure
  std::size_t hits = 0;        // figures hit, a bullet through two counting two
  std::size_t aimed = 0;       // shots with a figure in flight
  std::size_t misses = 0;      // aimed shots that hit nothing
  double mean_miss = 0.0;      // degrees from the figure, over aimed shots, hits as 0
  double median_miss = 0.0;
  double bias_x = 0.0;         // mean over misses: positive right, negative left
  double bias_y = 0.0;         // positive high, negative low
  std::size_t behind = 0;      // misses that fell behind a moving figure
  std::size_t ahead = 0;       // misses ahead of it
  double mean_lead = 0.0;      // mean lead of those misses, degrees
  std::size_t figures_shot_at = 0;
  double median_first_shot = 0.0;  // seconds from a figure's launch to the first shot at it
};

// The length of a shot's miss in degrees.
double miss_of(const Shot& shot);

Summary summarize(const std::vector<Shot>& shots);

// The half-width of a scatter of the misses in degrees: the smallest of a
// few round values that holds every miss across and up.
double scatter_range(const std::vector<Shot>& shots);

}  // namespace review
