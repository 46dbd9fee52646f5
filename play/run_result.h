#pragma once
// The result of a course as the scene shows it and a replay records it.
#include "play/play_state.h"
#include "replay/replay.h"

replay::Result result_of(const Play_State& play);
