/*
 * Keeps the music and effect volumes and the mute in atomics, turns them into mixer gains, and
 * tells the installed device after each change so that it can pass the gains on.
 */
#include "sound/volume.h"

#include <algorithm>
#include <atomic>

#include "sound/effect_seam.h"

namespace sound {
namespace {

// The mixer's full volume.
constexpr int kFullGain = 128;

// Read by the audio thread while it renders the music.
std::atomic<int> g_music_percent{100};
std::atomic<int> g_effects_percent{100};
std::atomic<bool> g_muted{false};

// Rounds to the nearest step: 50 percent gives (6400 + 50) / 100 = 64.
int gain_of(int percent) { return g_muted ? 0 : (percent * kFullGain + 50) / 100; }

}  // namespace

void set_volumes(int music_percent, int effects_percent) {
  g_music_percent = std::clamp(music_percent, 0, 100);
  g_effects_percent = std::clamp(effects_percent, 0, 100);
  audio_device().volumes_changed();
}

void set_muted(bool muted) {
  g_muted = muted;
  audio_device().volumes_changed();
}

bool muted() { return g_muted; }

int music_gain() { return gain_of(g_music_percent); }

int effects_gain() { return gain_of(g_effects_percent); }

void scale_samples(std::int16_t* samples, int count, int gain) {
  if (gain >= kFullGain) return;
  // Truncates toward zero: sample 1001 at gain 64 becomes 500.
  for (int i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(samples[i] * gain / kFullGain);
}

}  // namespace sound
