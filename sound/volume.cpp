#include "sound/volume.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

#include "sound/audio.h"

namespace sound {
namespace {

// Read by the audio thread while it renders the music.
std::atomic<int> g_music_percent{100};
std::atomic<int> g_effects_percent{100};
std::atomic<bool> g_muted{false};

int gain_of(int percent) { return g_muted ? 0 : (percent * MIX_MAX_VOLUME + 50) / 100; }

}  // namespace

void set_volumes(int music_percent, int effects_percent) {
  g_music_percent = std::clamp(music_percent, 0, 100);
  g_effects_percent = std::clamp(effects_percent, 0, 100);
  apply_volumes();
}

void set_muted(bool muted) {
  g_muted = muted;
  apply_volumes();
}

bool muted() { return g_muted; }

int music_gain() { return gain_of(g_music_percent); }

int effects_gain() { return gain_of(g_effects_percent); }

void apply_volumes() {
  if (!audio_is_open()) return;
  Mix_Volume(kEffectChannel, effects_gain());
  Mix_Volume(kWaveMusicChannel, music_gain());
}

void scale_samples(std::int16_t* samples, int count, int gain) {
  if (gain >= MIX_MAX_VOLUME) return;
  for (int i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(samples[i] * gain / MIX_MAX_VOLUME);
}

}  // namespace sound
