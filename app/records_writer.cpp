#include "app/records_writer.h"

#include <ctime>

#include "platform/console.h"
#include "play/results.h"

records::Entry records_entry(const replay::Replay& recorded, const std::string& date,
                             const std::string& replay_path) {
  const replay::Result& r = recorded.result;
  records::Entry entry;
  entry.date = date;
  entry.course = recorded.course_name;
  entry.stage = r.stage + 1;
  entry.shots = r.shots;
  entry.hits = r.hits;
  entry.hit_rate = hit_rate(r.hits, r.shots);
  entry.lives = r.lives;
  entry.cleared = r.cleared;
  entry.title = r.title;
  entry.replay = replay_path.substr(replay_path.find_last_of('/') + 1);
  return entry;
}

void Records_Writer::note(const replay::Replay& recorded, std::int64_t run, const std::string& replay_path) {
  if (run == last_run_) return;
  last_run_ = run;
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &when);
  if (!records::append(path_, records_entry(recorded, date, replay_path)) && !warned_) {
    platform::console_line("result not logged: cannot write " + path_);
    warned_ = true;
  }
}
