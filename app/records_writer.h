#pragma once
// Adds every course finished in the window to the results log, once per
// course however often its replay is written again, and ranks the results
// of a course of one's own in that course's ranking.
#include <cstdint>
#include <string>
#include <utility>

#include "records/records_log.h"
#include "replay/replay.h"

class Records_Writer {
 public:
  explicit Records_Writer(std::string path) : path_(std::move(path)) {}

  // `replay_path` is where the run's replay was kept, empty when it was not.
  void note(const replay::Replay& recorded, std::int64_t run, const std::string& replay_path);

 private:
  std::string path_;
  std::int64_t last_run_ = -1;
  bool warned_ = false;
};

// The log's entry for a finished run; the date is given by the caller.
records::Entry records_entry(const replay::Replay& recorded, const std::string& date,
                             const std::string& replay_path);
