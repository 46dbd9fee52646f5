// The effect and music calls without the audio library: silent, and opening
// nothing, until a device is installed; then every call reaches it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sound/effect.h"
#include "sound/effect_seam.h"
#include "sound/music.h"

namespace {

// Stands in for the audio device. Its constructor installs it and its destructor installs the one
// found before; each override records its call as a line of text in calls.
class DeviceRecorder final : public sound::AudioDevice {
 public:
  // install_audio_device returns the device it replaces, which is kept for the destructor to put
  // back.
  DeviceRecorder() : previous_(sound::install_audio_device(*this)) {}
  ~DeviceRecorder() override { sound::install_audio_device(previous_); }
  DeviceRecorder(const DeviceRecorder&) = delete;
  DeviceRecorder& operator=(const DeviceRecorder&) = delete;

  void open_on_first_use() override { calls.push_back("open"); }
  std::uint32_t open_music(int type, const char* file) override {
    calls.push_back("open_music " + std::to_string(type) + " " + file);
    // Returning next_id lets a test choose the result: 0 makes Init report a failed open.
    return next_id;
  }
  bool play_music(std::uint32_t id) override {
    calls.push_back("play_music " + std::to_string(id));
    // Setting plays to false makes the next play fail, which closes the piece.
    return plays;
  }
  void close_music(std::uint32_t id) override { calls.push_back("close_music " + std::to_string(id)); }

  std::vector<std::string> calls;
  std::uint32_t next_id = 7;
  bool plays = true;

 private:
  sound::AudioDevice& previous_;
};

TEST(SoundCalls, WithoutADeviceMusicNeverOpensAndEffectsAreSilent) {
  music bgm;
  EXPECT_EQ(bgm.Init(2, "bgm.mid"), 0);
  EXPECT_EQ(bgm.IsOpen, 0);
  EXPECT_EQ(bgm.Play(), 1);  // nothing open: nothing failed
  bgm.Term();
  play_effect("shot.wav");  // no sink, no device: nothing happens, nothing breaks
}

TEST(SoundCalls, MusicReachesTheDeviceAndAFailedPlayClosesThePiece) {
  DeviceRecorder device;
  music bgm;
  ASSERT_EQ(bgm.Init(2, "bgm.mid"), 1);
  EXPECT_EQ(bgm.DeviceID, 7u);
  EXPECT_EQ(bgm.Play(), 1);
  device.plays = false;
  // A failed play returns 0 and closes the piece, which adds close_music 7 to the record.
  EXPECT_EQ(bgm.Play(), 0);
  EXPECT_EQ(bgm.IsOpen, 0);
  EXPECT_EQ(bgm.Play(), 1);  // closed: nothing more is sent
  const std::vector<std::string> expected = {"open", "open_music 2 bgm.mid", "play_music 7", "play_music 7",
                                             "close_music 7"};
  EXPECT_EQ(device.calls, expected);

  device.calls.clear();
  device.next_id = 0;
  // With the id 0 returned, Init gives 0 and leaves the piece closed, so Term sends no close.
  EXPECT_EQ(bgm.Init(1, "missing.wav"), 0);
  EXPECT_EQ(bgm.IsOpen, 0);
  bgm.Term();
  const std::vector<std::string> failed = {"open", "open_music 1 missing.wav"};
  EXPECT_EQ(device.calls, failed);
}

TEST(SoundCalls, AnEffectOpensTheDeviceOnlyWhileNoOtherSinkIsChosen) {
  DeviceRecorder device;
  // With the sink reset, play_effect falls back to the device and opens it on first use.
  reset_effect_sink();
  play_effect("shot.wav");
  EXPECT_EQ(device.calls, std::vector<std::string>{"open"});
  device.calls.clear();
  // set_effect_sink returns the sink it replaces; a null sink means silence, so the device is
  // never touched.
  EffectSink* const previous = set_effect_sink(nullptr);  // silence chosen
  play_effect("shot.wav");
  EXPECT_TRUE(device.calls.empty());
  set_effect_sink(previous);
  reset_effect_sink();
}

}  // namespace
