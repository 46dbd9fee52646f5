// Puts the audio device behind the effect and music calls as the program
// starts. This file is linked into every program that links the audio
// library, whether or not the program names anything in it.
#include <cstdint>

#include "sound/audio.h"
#include "sound/effect_seam.h"
#include "sound/music_player.h"
#include "sound/volume.h"

namespace sound {
namespace {

class SdlDevice final : public AudioDevice {
 public:
  void open_on_first_use() override { open_audio_on_first_use(); }
  std::uint32_t open_music(int type, const char* file) override {
    MusicPlayer* const player = music_player();
    return player != nullptr ? player->open(type, file) : 0;
  }
  bool play_music(std::uint32_t id) override {
    MusicPlayer* const player = music_player();
    return player != nullptr && player->play(id);
  }
  void close_music(std::uint32_t id) override {
    if (MusicPlayer* const player = music_player()) player->close(id);
  }
  void volumes_changed() override { apply_volumes(); }
};

const bool device_installed = [] {
  static SdlDevice device;
  install_audio_device(device);
  return true;
}();

}  // namespace
}  // namespace sound
