// Opening the review of a run plays it again headless and measures every
// shot: here the longest shipped course played through, the marksman's run
// of Extreme, against playing it back alone as --verify does.
#include <benchmark/benchmark.h>

#include <string>

#include "play/headless_run.h"
#include "replay/replay_file.h"
#include "review/shot_review.h"
#include "review/summary.h"
#include "tools/course_prover/marksman_run.h"

namespace {

const replay::Replay& extreme_run() {
  static const replay::Replay recorded = [] {
    const Run_Start start = course::course_start(std::string(QS_SOURCE_DIR) + "/data/extreme.txt", 3);
    return course::record_marksman_run(start, replay::kMaxTicks).recorded;
  }();
  return recorded;
}

void BM_ReviewExtreme(benchmark::State& state) {
  const replay::Replay& run = extreme_run();
  for (auto _ : state) {
    const review::Review reviewed = review::review_run(run);
    const review::Summary summary = review::summarize(reviewed.shots);
    benchmark::DoNotOptimize(summary.mean_miss);
  }
  state.counters["shots"] = static_cast<double>(run.result.shots);
}
BENCHMARK(BM_ReviewExtreme)->Unit(benchmark::kMillisecond);

void BM_PlayBackExtreme(benchmark::State& state) {
  const replay::Replay& run = extreme_run();
  for (auto _ : state) {
    const Playback back = play_back(run_start_of(run), run.inputs, run.result.ticks);
    benchmark::DoNotOptimize(back.result.hits);
  }
}
BENCHMARK(BM_PlayBackExtreme)->Unit(benchmark::kMillisecond);

}  // namespace
