// Volumes and the mute: what reaches the effect sink, and what the mixer
// writes out through SDL's disk driver, read back from its file.
#include "sound/volume.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "sound/audio.h"
#include "sound/effect.h"
#include "sound/music.h"
#include "tests/sound/sound_files.h"
#include "tests/sound/sound_time.h"
#include "tests/support/recorders.h"

namespace {

// Puts full volume and no mute back, as every other test expects.
class VolumeTest : public testing::Test {
 protected:
  void TearDown() override {
    sound::set_muted(false);
    sound::set_volumes(100, 100);
  }
};

TEST_F(VolumeTest, FullVolumeLeavesSamplesUntouchedAndLowerScalesThem) {
  const std::vector<std::int16_t> original = {32767, -32768, 1, -1, 12345, 0};
  const struct {
    int gain;
    std::vector<std::int16_t> expected;
  } cases[] = {
      {128, original},
      {64, {16383, -16384, 0, 0, 6172, 0}},
      {0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::vector<std::int16_t> samples = original;
    sound::scale_samples(samples.data(), static_cast<int>(samples.size()), c.gain);
    EXPECT_EQ(samples, c.expected) << c.gain;
  }
}

TEST_F(VolumeTest, GainsFollowThePercentagesAndTheMute) {
  sound::set_volumes(100, 50);
  EXPECT_EQ(sound::music_gain(), 128);
  EXPECT_EQ(sound::effects_gain(), 64);
  sound::set_volumes(-5, 300);  // held to the range
  EXPECT_EQ(sound::music_gain(), 0);
  EXPECT_EQ(sound::effects_gain(), 128);
  sound::set_muted(true);
  EXPECT_EQ(sound::music_gain(), 0);
  EXPECT_EQ(sound::effects_gain(), 0);
  sound::set_muted(false);
  EXPECT_EQ(sound::effects_gain(), 128) << "unmuted, the volume set comes back";
}

TEST_F(VolumeTest, MutedOrAtZeroEffectsReachNoSink) {
  EffectRecorder recorder;
  play_effect("shot.wav");
  sound::set_muted(true);
  play_effect("ata.wav");
  sound::set_muted(false);
  sound::set_volumes(100, 0);
  play_effect("kara.wav");
  sound::set_volumes(0, 1);
  play_effect("life.wav");
  EXPECT_EQ(recorder.played, (std::vector<std::string>{"shot.wav", "life.wav"}));
}

// Stretches of sound between quiets of a tenth of a second at least, each
// with its loudest sample.
struct Burst {
  double start;
  int peak;
};

std::vector<Burst> bursts(const std::vector<std::int16_t>& left, int rate) {
  constexpr int kLoud = 1500;
  const auto quiet_gap = static_cast<std::size_t>(rate / 10);
  std::vector<Burst> found;
  std::size_t last_loud = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    const int level = std::abs(int{left[i]});
    if (level < kLoud) continue;
    if (found.empty() || i - last_loud > quiet_gap) found.push_back({static_cast<double>(i) / rate, 0});
    found.back().peak = std::max(found.back().peak, level);
    last_loud = i;
  }
  return found;
}

TEST_F(VolumeTest, TheMixerPlaysAtTheVolumeSetAndNothingWhileMuted) {
  SoundFiles files;
  const std::string capture_file = files.path("capture.raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture_file.c_str(), 1);
  const std::string tone = files.tone("tone.wav", 0.3, 440.0);
  const std::string clicks = files.clicks("clicks.mid", 0.3);
  ASSERT_TRUE(sound::open_audio());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  ASSERT_EQ(format, AUDIO_S16LSB);
  const SoundTime sound_time(capture_file, rate, channels);
  music bgm;
  ASSERT_EQ(bgm.Init(2, clicks.c_str()), 1);

  // Sections of half a second: the effect at full volume, at half, and
  // muted; then the music muted, and the music unmuted.
  for (const int section : {0, 1, 2, 3, 4}) {
    if (section == 1) sound::set_volumes(100, 50);
    if (section == 2 || section == 3) sound::set_muted(true);
    if (section == 4) sound::set_muted(false);
    if (section <= 2) play_effect(tone.c_str());
    if (section >= 3) {
      EXPECT_EQ(bgm.Play(), 1);
    }
    ASSERT_TRUE(sound_time.wait(0.5)) << "the driver stopped writing";
  }
  bgm.Term();
  sound::close_audio();

  std::ifstream in(capture_file, std::ios::binary);
  std::vector<std::int16_t> left;
  std::vector<std::int16_t> frame(static_cast<std::size_t>(channels));
  while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(2 * channels))) {
    left.push_back(frame[0]);
  }
  const std::vector<Burst> heard = bursts(left, rate);
  // Muted, neither the third effect nor the first two clicks are heard.
  ASSERT_EQ(heard.size(), 4u) << "two effects, then the two clicks played unmuted";
  EXPECT_GT(heard[0].peak, 8000) << "the effect at full volume";
  EXPECT_NEAR(heard[1].peak, heard[0].peak / 2, heard[0].peak / 10) << "at 50 the effect plays at half";
  EXPECT_NEAR(heard[2].start - heard[1].start, 1.5, 0.2) << "the clicks come only once unmuted";
  EXPECT_NEAR(heard[3].start - heard[2].start, 0.3, 0.01);
}

}  // namespace
