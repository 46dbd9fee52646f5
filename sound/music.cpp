/*
 * Runs one music piece through the installed audio device: Init opens it and keeps its identifier,
 * Play starts it, and Term closes it.
 */
#include "sound/music.h"

#include "sound/effect_seam.h"

int music::Init(int type, const char* file) {
  sound::AudioDevice& device = sound::audio_device();
  device.open_on_first_use();
  const std::uint32_t id = device.open_music(type, file);
  if (id == 0) {
    IsOpen = 0;
    return 0;
  }
  DeviceID = id;
  IsOpen = 1;
  return 1;
}

int music::Play() {
  // With nothing open, Play reports success and does nothing.
  if (IsOpen == 0) return 1;
  if (!sound::audio_device().play_music(DeviceID)) {
    Term();
    return 0;
  }
  return 1;
}

void music::Term() {
  if (IsOpen != 1) return;
  sound::audio_device().close_music(DeviceID);
  IsOpen = 0;
}
