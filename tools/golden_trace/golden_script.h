#pragma once
// The golden trace: a shipped course played headless from a fixed input
// script, every tick folded into one checksum. Every build must agree on it.
#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace golden {

// The script for `ticks` ticks, stamped with the tick of the whole run: the
// aim sweeps the range in whole and fractional pixels, a shot every second
// tick, and Y every 25 ticks so that a course that ended starts again.
// Each of the first four ticks begins with a trip past one of the aim's
// four limits and back to where the aim was, which it reaches again only if
// that limit held: a limit that gives anywhere sends the whole run
// elsewhere.
std::vector<replay::Input> script(std::int32_t ticks);

// Plays the course file from the random sequence's start-up state through
// the script and returns the checksum in hex. With `recorded`, the run is
// also recorded there as a replay: every input the scene acted on, stamped
// with the tick of the whole run, and the state it ended in as its result.
std::string trace(const std::string& course_file, const std::vector<replay::Input>& inputs,
                  std::int32_t ticks, replay::Replay* recorded = nullptr);

// The golden run as the game keeps a run: recorded as a replay, written out
// as a replay file, read back, and played again from what was read. Returns
// the checksum of the run played again, and sets `live` to that of the run
// recorded; empty, with `error` set, when the file does not read back.
std::string trace_through_replay(const std::string& course_file, std::int32_t ticks, std::string& live,
                                 std::string& error);

}  // namespace golden
