#pragma once
// The replay file: a short header, then the replay's fields compressed with
// zlib. Every count and size is checked against what the file can hold, so
// a damaged or hostile file is refused with one line, never trusted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "replay/replay.h"

namespace replay {

inline constexpr char kMagic[8] = {'Q', 'S', 'R', 'E', 'P', 'L', 'A', 'Y'};
// Version 2 adds the aim sensitivity. A run made at the default sensitivity
// is written as version 1, byte for byte as before, and both are read.
inline constexpr std::uint8_t kFormatVersion = 2;
inline constexpr std::uint8_t kFirstFormatVersion = 1;
// Magic, version, body size, then the CRC-32 of every other byte of the file.
inline constexpr std::size_t kHeaderBytes = 17;

// Bounds a file must keep to be read at all.
inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxCourseBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxNameBytes = 255;
inline constexpr std::size_t kMaxTitleBytes = 64;
inline constexpr std::int32_t kMaxTicks = 864000;  // a day of play
// The sensitivities a replay may carry, those a player can set.
inline constexpr double kLeastDegreesPerCount = 0.001;
inline constexpr double kMostDegreesPerCount = 10.0;
inline constexpr double kLeastVerticalFactor = 0.1;
inline constexpr double kMostVerticalFactor = 10.0;
// The most inputs a replay holds, written or read. An input takes at most
// kMostInputBytes in the fields: its first number (the ticks since the input
// before, at most kMaxTicks, times 8, plus its kind) in 4 bytes, and an aim
// in 2^-32 pixels in a scale byte and two numbers of 9 bytes. With every other field at its bound
// too, this many such inputs pack into a file within kMaxFileBytes (zlib adds
// at most a thousandth to bytes it cannot pack), so no replay the game writes
// is too large for its own reader. In memory they take 32 bytes each; a mouse
// reporting a thousand moves a second fills them in ten minutes of moving.
inline constexpr std::size_t kMostInputBytes = 23;
inline constexpr std::size_t kMaxInputs = 600000;
static_assert(kMaxInputs * kMostInputBytes + kMaxCourseBytes + 4096 <= kMaxFileBytes - kMaxFileBytes / 1000,
              "the longest replay must fit in a file the reader takes");

// The file's bytes. The replay must be valid (see `problem`).
std::string encode(const Replay& replay);

struct Decoded {
  Replay replay;
  std::string error;  // one line; empty when the file was read
  bool ok() const { return error.empty(); }
};

Decoded decode(std::string_view bytes);

// Reads the fields alone, as they stand once unpacked and checked; the fuzz
// target reaches them here, past the checksum.
Decoded decode_body(std::string_view body, unsigned version = kFormatVersion);

// What makes the replay unfit to be written or played, or empty.
std::string problem(const Replay& replay);

// The body's whole numbers as written (LEB128: seven bits a byte, low
// first, the top bit set while more follow), and read back from the front
// of `bytes`, setting `used` to the bytes taken: nullopt when cut short or
// beyond 64 bits.
std::string number_bytes(std::uint64_t value);
std::optional<std::uint64_t> read_number(std::string_view bytes, std::size_t& used);

// Reads and decodes a file; a file that cannot be read gives an error too.
Decoded read_replay_file(const std::string& path);

}  // namespace replay
