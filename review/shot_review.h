#pragma once
// The review of a run: every shot measured after the fact by playing the run
// again headless. For each shot it finds the figure whose flight came nearest
// to the bullet's path, and how far the shot missed it as seen from where it
// was fired: the angle, across and up, between the bullet's line and the
// figure at the moment of closest approach. A shot that hits missed by 0.
#include <cstdint>
#include <map>
#include <vector>

#include "play/headless_run.h"
#include "replay/replay.h"
#include "world/vectord.h"

class buttai;
class Play_State;

namespace review {

struct Shot {
  std::int32_t tick = 0;   // ticks of the course played when it was fired
  std::int32_t stage = 0;  // from 0
  double yaw = 0.0;        // the bullet's line, degrees, positive right
  double elevation = 0.0;  // degrees, positive up
  int hits = 0;            // figures the bullet hit
  bool aimed = false;      // some figure was in flight while the bullet flew
  // The rest holds for an aimed shot only.
  std::int32_t figure = -1;        // the nearest figure, numbered in launch order
  std::int32_t figure_launch = 0;  // ticks of the course played when it was launched
  std::int32_t closest_tick = 0;   // ticks played when the bullet came nearest
  double distance = 0.0;           // world units from the figure to the bullet's path
  double miss_x = 0.0;             // degrees the shot went right (negative: left)
  double miss_y = 0.0;             // degrees the shot went high (negative: low)
  double motion_x = 0.0;           // the figure's motion as seen, degrees a tick
  double motion_y = 0.0;
  // The miss measured along the figure's motion: negative when the shot fell
  // behind the figure (too little lead), positive ahead; 0 for a still figure.
  double lead = 0.0;
};

// Follows a run played headless: told after the inputs of a tick were
// handed to the scene and after the tick itself.
class Shot_Watcher {
 public:
  void before_tick(const Play_State& play);
  void after_tick(const Play_State& play);
  const std::vector<Shot>& shots() const { return shots_; }
  // Hits the watcher found, and those the field counted: the same when the
  // watcher's sweeps agree with the game's.
  std::int64_t hits_found() const { return hits_found_; }

 private:
  struct Flight {
    std::size_t shot;  // index in shots_
    VECTORD origin;
    VECTORD before;    // where the bullet stood before this tick
    bool moving;       // alive before this tick, so this tick moves it
  };
  void see_figures(const Play_State& play);

  std::vector<Shot> shots_;
  std::map<const buttai*, Flight> flights_;
  std::map<const buttai*, std::pair<std::int32_t, std::int32_t>> figures_;  // number, launch tick
  std::int32_t figures_seen_ = 0;
  bool field_moves_ = false;  // the coming tick moves the field: the course runs
  std::int64_t hits_found_ = 0;
};

struct Review {
  std::vector<Shot> shots;
  replay::Result result;        // as the run played again ended
  bool ended = false;           // the course ended within the recorded ticks
  bool hits_agree = true;       // the watcher's hits equal the field's
};

// Plays the recorded run again and measures every shot.
Review review_run(const replay::Replay& recorded);

}  // namespace review
