/*
 * Copies the scene's counters into a replay::Result. The title is the rank title for the stage
 * reached.
 */
#include "play/run_result.h"

#include "play/results.h"

replay::Result result_of(const Play_State& play) {
  replay::Result result;
  result.ticks = play.ticks_played;
  result.stage = play.stage;
  result.shots = play.shots;
  result.hits = play.field.hits;
  result.lives = play.field.lives;
  result.cleared = play.allclear;
  result.title = rank_title(play.stage).ranked;
  return result;
}
