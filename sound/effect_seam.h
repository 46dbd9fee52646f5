#pragma once
// How the audio device takes its place behind play_effect and the music
// without pushing aside a sink a test has installed. The effects and the
// music class know the device only through this seam, so that programs
// without sound link none of it.
#include <cstdint>

#include "sound/effect.h"

namespace sound {

// Installs sink unless one has been chosen with set_effect_sink.
void offer_effect_sink(EffectSink* sink);
// Removes sink if it is the one installed, leaving the choice open again.
void withdraw_effect_sink(EffectSink* sink);

// The audio device as effects and music reach it. The default has no device:
// nothing opens, and music never plays.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Opens the device the first time any sound is wanted.
  virtual void open_on_first_use() {}
  // The identifier of the piece opened on the device, 0 when none opened.
  virtual std::uint32_t open_music(int /*type*/, const char* /*file*/) { return 0; }
  // False when the piece is not open or cannot play.
  virtual bool play_music(std::uint32_t /*id*/) { return false; }
  virtual void close_music(std::uint32_t /*id*/) {}
  // The volumes or the mute changed.
  virtual void volumes_changed() {}
};

// Installs the device (not owned, living until the process ends) and returns
// the one it replaces; the audio library does this when it is part of the
// program.
AudioDevice& install_audio_device(AudioDevice& device);
AudioDevice& audio_device();

}  // namespace sound
