// Opening the records page reads the whole results log and sums it up per
// course; the goal is under 100 ms for 100,000 lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/records_log.h"
#include "records/records_table.h"

namespace {

const char* const kCourses[] = {"basic.txt", "advanced.txt", "sniper.txt", "extreme.txt", "courses/mine.txt"};

// A log of `lines` results spread over five courses, written once.
std::string log_of(int lines) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("records_bench_" + std::to_string(::getpid()) + "_" + std::to_string(lines)))
                               .string();
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < lines; ++i) {
    records::Entry e;
    e.date = "2026-12-12 23:11:05";
    e.course = kCourses[i % 5];
    e.stage = i % 18 + 1;
    e.shots = 40 + i % 50;
    e.hits = 30 + i % 20;
    e.hit_rate = e.hits * 100 / e.shots;
    e.lives = i % 7;
    e.cleared = i % 4 == 0;
    e.title = "夜店の射撃名人";
    e.replay = "20261212-231105-00_basic_s6_85pct_clear.qsr";
    out << records::format_line(e);
  }
  return path;
}

void BM_OpenRecordsPage(benchmark::State& state) {
  const std::string path = log_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const records::Log log = records::read_log(path);
    const std::vector<records::Course_Records> courses = records::by_course(log);
    benchmark::DoNotOptimize(courses.data());
  }
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenRecordsPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
