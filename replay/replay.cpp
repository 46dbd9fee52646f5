/*
 * Equality for replays and their parts. Doubles are compared by their bits, so +0 and -0 differ,
 * and a NaN equals a NaN with the same bits.
 */
#include "replay/replay.h"

#include <cstring>

namespace replay {
namespace {

// Compared by their bits: a replay must restore every input exactly.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

bool operator==(const Input& a, const Input& b) {
  return a.tick == b.tick && a.kind == b.kind && same_bits(a.dx, b.dx) && same_bits(a.dy, b.dy) &&
         a.key == b.key;
}

bool operator==(const Result& a, const Result& b) {
  return a.ticks == b.ticks && a.stage == b.stage && a.shots == b.shots && a.hits == b.hits &&
         a.lives == b.lives && a.cleared == b.cleared && a.title == b.title;
}

// The default is a default-constructed AimSensitivity. encode uses this test to write a
// first-version file with no aim field.
bool AimSensitivity::is_default() const { return *this == AimSensitivity{}; }

bool operator==(const AimSensitivity& a, const AimSensitivity& b) {
  return same_bits(a.degrees_per_count, b.degrees_per_count) && same_bits(a.vertical_factor, b.vertical_factor) &&
         a.invert_vertical == b.invert_vertical;
}

// Every field takes part, the inputs and the result included, so a replay read back from a file
// can be checked against the one written.
bool operator==(const Replay& a, const Replay& b) {
  return a.course_name == b.course_name && a.course_text == b.course_text &&
         a.random_state == b.random_state && a.start_tick == b.start_tick && a.level == b.level &&
         a.aim == b.aim && a.inputs == b.inputs && a.result == b.result;
}

}  // namespace replay
