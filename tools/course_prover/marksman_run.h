#pragma once
// The marksman playing a course through the play scene, recorded as the
// window would record a player.
#include <cstdint>
#include <string>

#include "play/headless_run.h"
#include "replay/replay.h"

namespace course {

struct Marksman_Run {
  replay::Replay recorded;
  bool ended = false;  // the course ended within tick_limit ticks
};

Marksman_Run record_marksman_run(const Run_Start& start, std::int32_t tick_limit);

// The start of a course read from its file, named by the file's name; the
// text is empty when the file cannot be read.
Run_Start course_start(const std::string& path, std::int32_t level);

}  // namespace course
