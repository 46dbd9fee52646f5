#pragma once
// Waiting in the sound's own time, for tests that capture what the mixer
// plays through SDL's disk driver.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

// The time of the sound itself, read from how much of it the disk driver has
// written: the tests wait in it, not in wall time, since on a busy machine
// the driver falls behind the clock and a wall-time wait would land at
// another place in the sound.
class SoundTime {
 public:
  SoundTime(std::string capture_file, int rate, int channels)
      : file_(std::move(capture_file)), bytes_a_second_(static_cast<double>(rate) * channels * 2) {}

  // Waits until the given seconds of sound have been written from now on
  // (a call that starts music can itself take a while on a busy machine);
  // false if the driver stops writing.
  bool wait(double seconds) const {
    const auto target = written() + static_cast<std::uintmax_t>(seconds * bytes_a_second_);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30) +
                         std::chrono::duration<double>(10 * seconds);
    while (written() < target) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

 private:
  std::uintmax_t written() const {
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(file_, ignored);
    return ignored ? 0 : size;
  }

  std::string file_;
  double bytes_a_second_;
};
