// The gains handed to SDL's mixer.
#include <SDL_mixer.h>

#include "sound/audio.h"
#include "sound/volume.h"

namespace sound {

void apply_volumes() {
  if (!audio_is_open()) return;
  Mix_Volume(kEffectChannel, effects_gain());
  Mix_Volume(kWaveMusicChannel, music_gain());
}

}  // namespace sound
