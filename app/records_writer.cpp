/*
 * Turns a finished run's replay into a results-log entry and appends it once per run number; a
 * course of one's own also adds its result to that course's ranking file. Only the first failed
 * append is said on the console.
 */
#include "app/records_writer.h"

#include <ctime>

#include "custom/custom_courses.h"
#include "platform/console.h"
#include "platform/encoding.h"
#include "play/results.h"
#include "score/result_record.h"
#include "score/score.h"

records::Entry records_entry(const replay::Replay& recorded, const std::string& date,
                             const std::string& replay_path) {
  const replay::Result& r = recorded.result;
  records::Entry entry;
  entry.date = date;
  entry.course = recorded.course_name;
  // The log stores stage + 1, as the verify output does: a recorded 0 is logged as 1.
  entry.stage = r.stage + 1;
  entry.shots = r.shots;
  entry.hits = r.hits;
  entry.hit_rate = hit_rate(r.hits, r.shots);
  entry.lives = r.lives;
  entry.cleared = r.cleared;
  entry.title = r.title;
  // Only the file name is logged; an empty path gives npos + 1 = 0 and an empty name.
  entry.replay = replay_path.substr(replay_path.find_last_of('/') + 1);
  return entry;
}

void Records_Writer::note(const replay::Replay& recorded, std::int64_t run, const std::string& replay_path) {
  // The same run noted again, its replay rewritten, adds no second line.
  if (run == last_run_) return;
  last_run_ = run;
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &when);
  const records::Entry entry = records_entry(recorded, date, replay_path);
  if (!records::append(path_, entry) && !warned_) {
    platform::console_line("result not logged: cannot write " + path_);
    warned_ = true;
  }
  if (is_custom_course(recorded.course_name)) {
    // The game's ranking is the four courses'; each course of one's own has its own.
    Score ranking;
    ranking.file_open(custom_ranking_file(recorded.course_name));
    ranking.inputdata(result_record(recorded.result.stage, entry.hit_rate, platform::to_sjis(recorded.result.title)));
  }
}
