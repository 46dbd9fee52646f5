// Opening the replays page reads every kept replay through; the keeper keeps
// at most the ranking's 20 and 20 others, but a folder of 500 must open too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "replay/replay_file.h"
#include "replay/replay_list.h"

namespace {

// A folder of `count` replays of a five-minute run each: an aim every tick,
// a click every ten.
std::string folder_of(int count) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("replay_list_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  replay::Replay r;
  r.course_name = "extreme.txt";
  r.course_text = std::string(4000, '1');
  r.result.ticks = 3000;
  r.result.stage = 9;
  r.result.shots = 300;
  r.result.hits = 250;
  r.result.title = "火縄銃使い";
  for (std::int32_t t = 0; t < r.result.ticks; ++t) {
    replay::Input aim;
    aim.tick = t;
    aim.kind = replay::InputKind::aim;
    aim.dx = t % 7 - 3;
    aim.dy = t % 5 - 2;
    r.inputs.push_back(aim);
    if (t % 10 == 0) r.inputs.push_back(replay::Input{t, replay::InputKind::click, 0.0, 0.0, 0});
  }
  const std::string bytes = replay::encode(r);
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "2026%04d-120000-00_extreme_s10_83pct_over.qsr", 1000 + i);
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  return folder.string();
}

void BM_OpenReplaysPage(benchmark::State& state) {
  const std::string folder = folder_of(static_cast<int>(state.range(0)));
  const std::vector<replay::Ranked> ranking(20, replay::Ranked{9, 83});
  for (auto _ : state) {
    const std::vector<replay::Listed> listed = replay::list_replays(folder, ranking);
    benchmark::DoNotOptimize(listed.data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenReplaysPage)->Arg(40)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
