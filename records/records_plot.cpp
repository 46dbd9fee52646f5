/*
 * Scales every attempt at a course into a width × height box. A first pass raises top_rate and
 * top_stage to the largest values seen; they never fall below 100 and 1, so the divisions stay
 * non-zero. The attempts are then cut into at most one column per unit of width, each plotted at
 * the mean rate and stage of its attempts.
 */
#include "records/records_plot.h"

#include <algorithm>

Records_Plot records_plot(const records::Course_Records& course, double width, double height) {
  Records_Plot plot;
  const std::vector<const records::Entry*>& attempts = course.attempts;
  for (const records::Entry* e : attempts) {
    plot.top_rate = std::max(plot.top_rate, e->hit_rate);
    plot.top_stage = std::max(plot.top_stage, e->stage);
  }
  const std::size_t n = attempts.size();
  // Width is taken as at least 1, and there are never more columns than attempts. No attempts
  // gives no points.
  const std::size_t columns = std::min<std::size_t>(n, static_cast<std::size_t>(std::max(1.0, width)));
  for (std::size_t c = 0; c < columns; ++c) {
    // Integer bounds share the attempts evenly, and each column gets at least one. For example, 5
    // attempts in 2 columns gives [0, 2) and [2, 5).
    const std::size_t from = c * n / columns;
    const std::size_t to = (c + 1) * n / columns;
    double rate = 0.0;
    double stage = 0.0;
    for (std::size_t i = from; i < to; ++i) {
      rate += attempts[i]->hit_rate;
      stage += attempts[i]->stage;
    }
    const double count = static_cast<double>(to - from);
    // A lone column sits at the middle; otherwise the first is at 0 and the last at width.
    const double x = columns == 1 ? width / 2.0 : width * static_cast<double>(c) / static_cast<double>(columns - 1);
    plot.points.push_back({x, height * rate / count / plot.top_rate, height * stage / count / plot.top_stage});
  }
  return plot;
}
