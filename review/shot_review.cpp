/*
 * Replays a recorded run tick by tick and measures each bullet against the figures. review_run
 * hands the recorded inputs to a Headless_Run and calls Shot_Watcher::before_tick and after_tick
 * around each tick. before_tick turns new bullets into shots and notes where each one stands.
 * after_tick sweeps the segment each bullet moved through against every figure. The random
 * sequence is put back afterwards.
 */
#include "review/shot_review.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "play/play_state.h"
#include "world/buttai.h"
#include "world/random.h"
#include "world/sweep.h"

namespace review {
namespace {

constexpr double kDegrees = 180.0 / M_PI;

struct Direction {
  double yaw;        // degrees, positive right of straight ahead (-z)
  double elevation;  // degrees, positive up
};

// Yaw turns from -z toward +x and elevation rises from the horizontal. For example, a velocity of
// (1, 0, -1) gives a yaw of 45 and an elevation of 0.
Direction direction_of(const VECTORD& v) {
  return {std::atan2(v.x, -v.z) * kDegrees, std::atan2(v.y, std::hypot(v.x, v.z)) * kDegrees};
}

// a - b in degrees, brought within half a turn.
double angle_between(double a, double b) {
  // fmod keeps the sign of a - b, so d lies within (-360, 360) before folding. For example, 350 -
  // 10 gives 340, which folds to -20.
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

double dot(const VECTORD& a, const VECTORD& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The distance from the point to the segment.
double distance_to_segment(const VECTORD& from, const VECTORD& to, const VECTORD& point) {
  const VECTORD d = to - from;
  const VECTORD w = point - from;
  const double dd = dot(d, d);
  // t projects the point onto the segment and is clamped to its ends. A zero-length segment
  // measures from its start.
  const double t = dd > 0.0 ? std::clamp(dot(w, d) / dd, 0.0, 1.0) : 0.0;
  VECTORD along;
  along = t;
  const VECTORD gap = point - (from + d * along);
  return std::sqrt(dot(gap, gap));
}

}  // namespace

void Shot_Watcher::see_figures(const Play_State& play) {
  for (const auto& person : play.field.hitoset) {
    // Numbers come from figures_seen_, which only grows, so they stay in launch order even after
    // earlier entries are erased.
    if (figures_.count(person.get()) == 0) {
      figures_[person.get()] = {figures_seen_++, play.ticks_played};
    }
  }
}

void Shot_Watcher::before_tick(const Play_State& play) {
  see_figures(play);
  // This is kept for after_tick. Once the play is finished, the coming tick is taken not to move
  // bullets, so no hits are searched.
  field_moves_ = !play.finished;
  for (const auto& bullet : play.field.tamaset) {
    const auto found = flights_.find(bullet.get());
    if (found == flights_.end()) {
      Shot shot;
      shot.tick = play.ticks_played;
      shot.stage = play.stage;
      const Direction line = direction_of(bullet->vel);
      shot.yaw = line.yaw;
      shot.elevation = line.elevation;
      flights_[bullet.get()] = {shots_.size(), bullet->pos, bullet->pos, bullet->life > 0.0};
      shots_.push_back(shot);
    } else {
      found->second.before = bullet->pos;
      found->second.moving = bullet->life > 0.0;
    }
  }
}

void Shot_Watcher::after_tick(const Play_State& play) {
  see_figures(play);
  std::set<const buttai*> flying;
  for (const auto& bullet : play.field.tamaset) {
    flying.insert(bullet.get());
    const auto found = flights_.find(bullet.get());
    if (!field_moves_ || found == flights_.end() || !found->second.moving) continue;
    const Flight& flight = found->second;
    Shot& shot = shots_[flight.shot];
    for (const auto& person : play.field.hitoset) {
      // The game's own test, on the same segment against the same figures.
      const bool hit = sweep_reaches(flight.before, bullet->pos, person->pos,
                                     person->radius + bullet->radius / 2.0);
      const double distance = distance_to_segment(flight.before, bullet->pos, person->pos);
      if (hit) ++hits_found_;
      const bool first_hit = hit && shot.hits++ == 0;
      // A figure takes over the shot only as its first hit, or, while nothing is hit, when it is
      // nearer than the nearest so far. Later hits add to the count but keep the first hit's data.
      if (!first_hit && (shot.hits > 0 || (shot.aimed && distance >= shot.distance))) continue;
      const auto [number, launched] = figures_[person.get()];
      shot.aimed = true;
      shot.figure = number;
      shot.figure_launch = launched;
      shot.closest_tick = play.ticks_played;
      shot.distance = distance;
      const Direction seen = direction_of(person->pos - flight.origin);
      const Direction next = direction_of(person->pos + person->vel * person->dt - flight.origin);
      shot.motion_x = angle_between(next.yaw, seen.yaw);
      shot.motion_y = next.elevation - seen.elevation;
      shot.miss_x = hit ? 0.0 : angle_between(shot.yaw, seen.yaw);
      shot.miss_y = hit ? 0.0 : shot.elevation - seen.elevation;
      const double speed = std::hypot(shot.motion_x, shot.motion_y);
      // The lead is the miss projected onto the unit direction of the figure's apparent motion.
      // For example, motion (2, 0) with a miss of (0.5, 0) gives +0.5. A still figure gives 0.
      shot.lead = speed > 1e-12 ? (shot.miss_x * shot.motion_x + shot.miss_y * shot.motion_y) / speed : 0.0;
    }
  }
  // Gone bullets and figures are forgotten: their memory may be reused.
  for (auto it = flights_.begin(); it != flights_.end();) {
    it = flying.count(it->first) != 0 ? std::next(it) : flights_.erase(it);
  }
  std::set<const buttai*> alive;
  for (const auto& person : play.field.hitoset) alive.insert(person.get());
  for (auto it = figures_.begin(); it != figures_.end();) {
    it = alive.count(it->first) != 0 ? std::next(it) : figures_.erase(it);
  }
}

Review review_run(const replay::Replay& recorded) {
  // The game's own sequence runs on afterwards as if no review had been made.
  struct Sequence_Kept {
    // The state is read before the run and written back by the destructor on every way out of the
    // function.
    std::uint32_t state = random15_state();
    ~Sequence_Kept() { seed_random15(state); }
  } const kept;
  Headless_Run run(run_start_of(recorded));
  Shot_Watcher watcher;
  std::size_t next = 0;
  const std::vector<replay::Input>& inputs = recorded.inputs;
  // The loop also stops at the recorded tick count, so a run that would not finish stops there and
  // ended reports false.
  while (!run.play().finished && run.play().ticks_played < recorded.result.ticks) {
    while (next < inputs.size() && inputs[next].tick <= run.play().ticks_played) run.deliver(inputs[next++]);
    watcher.before_tick(run.play());
    run.tick();
    watcher.after_tick(run.play());
  }
  Review review;
  review.shots = watcher.shots();
  review.result = result_of(run.play());
  review.ended = run.play().finished;
  review.hits_agree = watcher.hits_found() == review.result.hits;
  return review;
}

}  // namespace review
