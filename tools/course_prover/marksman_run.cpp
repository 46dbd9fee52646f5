/*
 * Drives a headless run with a Marksman and keeps the last replay the run's recorder hands over.
 * It also loads a course file as a run start.
 */
#include "tools/course_prover/marksman_run.h"

#include <fstream>
#include <sstream>

#include "play/replay_recorder.h"
#include "tools/course_prover/marksman.h"

namespace course {

Marksman_Run record_marksman_run(const Run_Start& start, std::int32_t tick_limit) {
  Marksman_Run out;
  Replay_Recorder recorder([&out](const replay::Replay& r, std::int64_t) { out.recorded = r; });
  Headless_Run run(start, &recorder);
  Marksman marksman(HumanLimits{});
  // Each tick the marksman acts, then the run ticks, then the marksman observes, so observe sees
  // the field that its act led to.
  while (!run.play().finished && run.play().ticks_played < tick_limit) {
    marksman.act(run.scene(), run.system());
    run.tick();
    marksman.observe(run.play().field);
  }
  out.ended = run.play().finished;
  return out;
}

Run_Start course_start(const std::string& path, std::int32_t level) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  Run_Start start;
  // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes the
  // name.
  start.course_name = path.substr(path.find_last_of('/') + 1);
  start.course_text = text.str();
  start.level = level;
  return start;
}

}  // namespace course
