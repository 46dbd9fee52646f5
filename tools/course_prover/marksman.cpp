/*
 * Plays a course as an aimer with human-like limits. observe runs after each tick. It gives each
 * newly seen person a track holding its future path, predicted once by running a copy of its
 * motion code. It also drops the tracks, target and pending shots of persons who are gone. act
 * runs before a tick: it picks a target, turns the view toward the earliest meeting point by at
 * most turn_per_tick through the scene's own input, and clicks when a bullet simulated from the
 * aim actually reached would hit. A track's path is indexed by now_ minus first_seen, so path[0]
 * is where the person stood when first seen.
 */
#include "tools/course_prover/marksman.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "states/mouse_codes.h"
#include "world/angle.h"
#include "world/hito.h"
#include "world/sweep.h"
#include "world/tama.h"

namespace course {
namespace {

// The mouse turns the view by 0.2 degrees a pixel, from a straight start.
constexpr double kDegreesPerPixel = 0.2;
// A flight is followed this long at most: 100 seconds.
constexpr std::size_t kLongestPath = 1000;

// The aim is snapped to whole pixels: 1.13 degrees is 5.65 pixels, which rounds to 6 pixels,
// giving 1.2 degrees.
double quantised(double degrees) { return std::round(degrees / kDegreesPerPixel) * kDegreesPerPixel; }

// The bullet the play scene fires along this aim.
tama bullet_along(const Aim& aim) {
  tama bullet;
  bullet.life = 1.0;
  bullet.pos = kEye;
  bullet.size = 0.3;
  bullet.accel = 0.0;
  const double y = rad(aim.yaw);
  const double p = rad(aim.pitch);
  // Yaw 0 and pitch 0 fly straight along -z. Positive yaw turns toward +x, and positive pitch
  // turns toward -y.
  bullet.vel = {bullet_speed * std::sin(y) * std::cos(p), bullet_speed * -std::sin(p),
                bullet_speed * -std::cos(y) * std::cos(p)};
  bullet.prevpos = bullet.pos;
  bullet.slices = 10;
  bullet.kind = 0;
  bullet.pattern = 0;
  bullet.syoki();
  return bullet;
}

// The positions the person will take, flown by its own motion code from
// where it stands, up to the first one outside the arena.
std::vector<VECTORD> future_path(const buttai& person) {
  hito ghost;
  ghost.dt = person.dt;
  ghost.life = person.life;
  ghost.pos = person.pos;
  ghost.vel = person.vel;
  ghost.accel = person.accel;
  ghost.radius = person.radius;
  ghost.phase = person.phase;
  ghost.dirx = person.dirx;
  ghost.dirz = person.dirz;
  ghost.pattern = person.pattern;
  // path[0] is the current position. The loop also keeps the first position outside the arena, and
  // it stops at 1000 entries.
  std::vector<VECTORD> path{ghost.pos};
  while (inside_arena(ghost.pos) && path.size() < kLongestPath) {
    ghost.move();
    path.push_back(ghost.pos);
  }
  return path;
}

double distance(const VECTORD& a, const VECTORD& b) {
  const VECTORD d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

double turn_between(const Aim& from, const Aim& to) {
  return std::hypot(to.yaw - from.yaw, to.pitch - from.pitch);
}

}  // namespace

void Marksman::observe(const Sniper_Field& field) {
  ++now_;
  std::unordered_set<const buttai*> present;
  for (const auto& person : field.hitoset) {
    const buttai* p = person.get();
    present.insert(p);
    auto found = tracks_.find(p);
    // For a person already known, only life is refreshed; the path is never recomputed.
    if (found != tracks_.end()) {
      found->second.life = p->life;
      continue;
    }
    Track track;
    track.first_seen = now_;
    // A hit needs the bullet's sweep to pass within the person's radius plus half the bullet's
    // radius.
    track.reach = p->radius + bullet_along(Aim{}).radius / 2.0;
    track.life = p->life;
    track.path = future_path(*p);
    tracks_.emplace(p, std::move(track));
    ++launched_;
  }
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    if (present.count(it->first) != 0) {
      ++it;
      continue;
    }
    // A person who leaves with life above 0 at the last observe counts as an escape.
    if (it->second.life > 0.0) ++escapes_;
    if (target_ == it->first) target_ = nullptr;
    const buttai* gone = it->first;
    shots_in_flight_.erase(std::remove_if(shots_in_flight_.begin(), shots_in_flight_.end(),
                                          [gone](const Shot& s) { return s.target == gone; }),
                           shots_in_flight_.end());
    it = tracks_.erase(it);
  }
  // Shots whose landing tick has come are forgotten, so only shots still in the air count as
  // coming hits.
  shots_in_flight_.erase(std::remove_if(shots_in_flight_.begin(), shots_in_flight_.end(),
                                        [this](const Shot& s) { return s.lands <= now_; }),
                         shots_in_flight_.end());
}

// Flies the bullet tick by tick against where the person will be on that same tick. It returns the
// absolute landing tick, or -1 if the path or the bullet's life runs out first. share scales the
// reach, so 0.5 asks for a pass within half of it.
std::int64_t Marksman::shot_lands(const Track& track, const Aim& aim, double share) const {
  const std::int64_t age = now_ - track.first_seen;
  const auto last = static_cast<std::int64_t>(track.path.size()) - 1;
  tama bullet = bullet_along(aim);
  for (std::int64_t tick = 1; age + tick <= last; ++tick) {
    const VECTORD from = bullet.pos;
    bullet.move();
    if (sweep_reaches(from, bullet.pos, track.path[age + tick], share * track.reach)) {
      return now_ + tick;
    }
    if (bullet.life <= 0.0) break;  // out of its box: this was its last sweep
  }
  return -1;
}

bool Marksman::solve(const Track& track, Solution& solution) const {
  const std::int64_t age = now_ - track.first_seen;
  const auto last = static_cast<std::int64_t>(track.path.size()) - 1;
  const double per_tick = bullet_speed * 0.01;
  // Looks for the first future tick by which the bullet could travel as far as the person will be.
  // At 2 units a tick with the person 7 away at tick 3, the bullet reaches only 6, so tick 3 is
  // skipped.
  for (std::int64_t tick = 1; age + tick <= last; ++tick) {
    const VECTORD& meet = track.path[age + tick];
    const double range = distance(meet, kEye);
    if (range > per_tick * static_cast<double>(tick)) continue;
    // The bullet reaches that far on this very tick: aim there or not at all.
    const Aim aim = aim_toward(meet);
    // Only that first reachable point is tried. If it fails the aim limits, the far plane or range
    // hiding, the track is ruled out for this tick.
    if (!within_aim_limits(aim) || range > kFarPlane || hidden_by_range(meet)) return false;
    solution.aim = aim;
    solution.lands = shot_lands(track, aim, 1.0);
    return solution.lands >= 0;
  }
  return false;
}

int Marksman::hits_still_needed(const buttai* person, const Track& track) const {
  // Life 150 needs ceil(1.5) = 2 hits. Each shot already flying at this person takes one off, so 0
  // or less means no more shots are needed.
  const int hits_left = static_cast<int>(std::ceil(track.life / 100.0));
  const auto coming = std::count_if(shots_in_flight_.begin(), shots_in_flight_.end(),
                                    [person](const Shot& s) { return s.target == person; });
  return hits_left - static_cast<int>(coming);
}

const buttai* Marksman::choose_target(const Aim& aim) const {
  const buttai* best = nullptr;
  std::int64_t best_left = std::numeric_limits<std::int64_t>::max();
  double best_turn = 0.0;
  for (const auto& [person, track] : tracks_) {
    // Persons seen for fewer than reaction_ticks ticks are not yet considered.
    if (now_ - track.first_seen < limits_.reaction_ticks) continue;
    if (hits_still_needed(person, track) <= 0) continue;
    Solution solution;
    if (!solve(track, solution)) continue;
    // Finish what is begun: a new target must not pull the aim away.
    if (person == target_) return person;
    const std::int64_t left =
        static_cast<std::int64_t>(track.path.size()) - 1 - (now_ - track.first_seen);
    // At 2 degrees a tick, a 10 degree turn needs 5 ticks, so a person with only 4 ticks left is
    // dropped.
    const double turn = turn_between(aim, solution.aim);
    // One that cannot be reached before it escapes is given up.
    if (turn / limits_.turn_per_tick > static_cast<double>(left)) continue;
    // The candidate with the fewest ticks left before escaping wins, and a tie goes to the smaller
    // turn.
    if (best == nullptr || left < best_left || (left == best_left && turn < best_turn)) {
      best = person;
      best_left = left;
      best_turn = turn;
    }
  }
  return best;
}

void Marksman::act(Play_State& play, Gamesystem& sys) {
  Aim aim{play.yaw, play.pitch};
  target_ = choose_target(aim);
  if (target_ == nullptr) return;
  const Track& track = tracks_.at(target_);
  Solution solution;
  if (!solve(track, solution)) return;

  const double turn = turn_between(aim, solution.aim);
  // Within one tick's turn, the aim jumps straight to the solution. Otherwise it moves along the
  // straight line: a 5 degree turn at 2 degrees a tick goes 0.4 of the way.
  if (turn <= limits_.turn_per_tick) {
    aim = solution.aim;
  } else {
    const double share = limits_.turn_per_tick / turn;
    aim.yaw += (solution.aim.yaw - aim.yaw) * share;
    aim.pitch += (solution.aim.pitch - aim.pitch) * share;
  }
  aim = clamp_aim(Aim{quantised(aim.yaw), quantised(aim.pitch)});
  // The aim turns as the mouse turns it, by whole pixels through the scene,
  // so that a recording of the run holds every turn.
  play.turn_view(std::round((aim.yaw - play.yaw) / kDegreesPerPixel),
                 std::round((aim.pitch - play.pitch) / kDegreesPerPixel));
  // The aim is read back from the scene, because the scene applies its own limits to the turn.
  aim = Aim{play.yaw, play.pitch};

  if (now_ - last_shot_ < limits_.ticks_between_shots) return;
  // The shot is judged from the aim actually reached, with the reach scaled by steadiness.
  const std::int64_t lands = shot_lands(track, aim, limits_.steadiness);
  if (lands < 0) return;
  // Without ammo no click is sent, and the would-be shot is counted in dry_shots_.
  if (play.ammo <= 0) {
    ++dry_shots_;
    return;
  }
  play.mouse(left_button, button_down, 0, 0, &sys);
  last_shot_ = now_;
  // Remembering the shot lets hits_still_needed stop further shots once the flying ones cover the
  // person's remaining hits.
  shots_in_flight_.push_back(Shot{target_, lands});
}

}  // namespace course
