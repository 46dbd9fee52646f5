// Opening the review of a run plays it again headless and measures every
// shot: here the longest shipped course played through, the marksman's run
// of Extreme, against playing it back alone as --verify does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "play/headless_run.h"
#include "play/replay_recorder.h"
#include "review/shot_review.h"
#include "review/summary.h"
#include "tools/course_prover/marksman.h"

namespace {

const replay::Replay& extreme_run() {
  static const replay::Replay recorded = [] {
    std::ifstream file(std::string(QS_SOURCE_DIR) + "/data/extreme.txt");
    std::ostringstream text;
    text << file.rdbuf();
    Run_Start start;
    start.course_name = "extreme.txt";
    start.course_text = text.str();
    start.level = 3;
    replay::Replay r;
    Replay_Recorder recorder([&r](const replay::Replay& got, std::int64_t) { r = got; });
    Headless_Run run(start, &recorder);
    course::Marksman marksman(course::HumanLimits{});
    while (!run.play().finished) {
      marksman.act(run.scene(), run.system());
      run.tick();
      marksman.observe(run.play().field);
    }
    return r;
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
