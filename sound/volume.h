#pragma once
// How loud the music and the effects play, and the mute that silences both.
// Full volume plays every sample exactly as the files have it.
#include <cstdint>

namespace sound {

// Each 0 to 100; values outside are held to the range.
void set_volumes(int music_percent, int effects_percent);
// Mute keeps the volumes, to come back to when unmuted.
void set_muted(bool muted);
bool muted();

// The gains in force, 0 to 128 (the mixer's full volume), mute counted.
int music_gain();
int effects_gain();

// Hands the gains to the open audio device's mixer; called when it opens
// and whenever they change.
void apply_volumes();

// Scales samples by a gain of 0 to 128; 128 leaves them untouched.
void scale_samples(std::int16_t* samples, int count, int gain);

}  // namespace sound
