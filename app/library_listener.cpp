/*
 * Passes each play event on, setting at each course start whether its results are kept;
 * kept_replay trims a course of one's own to its file name.
 */
#include "app/library_listener.h"

#include "custom/custom_courses.h"
#include "play/play_state.h"
#include "states/gamesystem.h"

void Library_Listener::course_started(const Play_State& play, const Gamesystem& sys) {
  play_.keep_results = !is_custom_course(sys.stagefile);
  next_.course_started(play, sys);
}

replay::Replay kept_replay(const replay::Replay& recorded) {
  replay::Replay kept = recorded;
  // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so nothing is erased.
  if (is_custom_course(kept.course_name)) kept.course_name.erase(0, kept.course_name.find_last_of('/') + 1);
  return kept;
}
