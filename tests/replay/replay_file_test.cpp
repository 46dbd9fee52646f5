// The replay file: what is written reads back bit for bit, and every kind
// of damaged or hostile file is refused with one line.
#include "replay/replay_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/replay/replay_test_data.h"

namespace {

using replay_test::aim;
using replay_test::sample;

TEST(ReplayFile, RoundTripKeepsEveryInputBitForBit) {
  const std::vector<std::vector<replay::Input>> cases = {
      {},
      {aim(0, 1, 1)},
      {aim(0, -0.0, 0.0)},  // minus zero must stay minus zero
      {aim(3, 0.1, -0.2), aim(3, 1e-300, -1e300)},
      {aim(0, (1 << 30) - 1, -(1 << 30) + 1), aim(1, 1 << 30, -(1 << 30))},  // either side of the limit
      {aim(0, 4.9406564584124654e-324, std::numeric_limits<double>::max())},
      // Fixed-point fractions, as pointers with 32-bit fractions report them.
      {aim(0, 3 + 12345.0 / 4294967296.0, -0.5), aim(0, -(1 << 29) - 0.75, 1.0 / 4294967296.0)},
      {aim(2, 0.5, 7), aim(2, -0.0, 0.5), aim(2, 0.1, 0.5)},
      {replay_test::click(replay::kMaxTicks), replay_test::key(replay::kMaxTicks, 27)},
  };
  for (const auto& inputs : cases) {
    replay::Replay r = sample();
    r.inputs = inputs;
    const replay::Decoded back = replay::decode(replay::encode(r));
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(back.replay == r);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      EXPECT_EQ(std::signbit(back.replay.inputs[i].dx), std::signbit(inputs[i].dx)) << i;
    }
  }
}

// The number coding at the edges of its byte counts: seven bits a byte.
TEST(ReplayFile, NumbersAtTheEdgesOfTheirByteCounts) {
  const struct {
    std::uint64_t value;
    std::string bytes;
  } cases[] = {
      {0, std::string(1, '\0')},
      {127, "\x7f"},
      {128, std::string("\x80\x01")},
      {129, "\x81\x01"},
      {16383, "\xff\x7f"},
      {16384, std::string("\x80\x80\x01")},
      {std::uint64_t{1} << 63, std::string(9, '\x80') + "\x01"},
      {~std::uint64_t{0}, std::string(9, '\xff') + "\x01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(replay::number_bytes(c.value), c.bytes);
    std::size_t used = 0;
    const std::string followed = c.bytes + "\x05";
    EXPECT_EQ(replay::read_number(followed, used), c.value);
    EXPECT_EQ(used, c.bytes.size());
    // One byte short is cut short.
    EXPECT_EQ(replay::read_number(c.bytes.substr(0, c.bytes.size() - 1), used), std::nullopt);
  }
  std::size_t used = 0;
  EXPECT_EQ(replay::read_number(std::string(9, '\xff') + "\x02", used), std::nullopt) << "beyond 64 bits";
}

// Counts and values that take a second byte: 128 inputs, an aim of 64 whole
// pixels (128 zigzagged), a tick 16 later (128 with its kind).
TEST(ReplayFile, ACountOf128AndAnAimOf64RoundTrip) {
  replay::Replay r = sample();
  r.inputs.clear();
  for (int i = 0; i < 126; ++i) r.inputs.push_back(replay_test::click(i / 2));
  r.inputs.push_back(aim(80, 64, -64));    // whole pixels
  r.inputs.push_back(aim(96, 64, -64.5));  // halves: 128 and -129
  ASSERT_EQ(r.inputs.size(), 128u);
  r.start_tick = 128;
  r.random_state = 16384;
  const replay::Decoded back = replay::decode(replay::encode(r));
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_TRUE(back.replay == r);
}

TEST(ReplayFile, RoundTripKeepsTheStartAndResult) {
  replay::Replay r = sample();
  r.random_state = 0xffffffffu;
  r.start_tick = 2147483646;
  r.level = 3;
  r.result.lives = -7;
  r.result.cleared = false;
  const replay::Decoded back = replay::decode(replay::encode(r));
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_TRUE(back.replay == r);
}

TEST(ReplayFile, EveryCutIsRefused) {
  const std::string file = replay::encode(sample());
  for (std::size_t size = 0; size < file.size(); ++size) {
    const replay::Decoded d = replay::decode(file.substr(0, size));
    EXPECT_FALSE(d.ok()) << "cut to " << size << " bytes";
  }
}

TEST(ReplayFile, EveryFlippedBitIsRefused) {
  const std::string file = replay::encode(sample());
  for (std::size_t at = 0; at < file.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = file;
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      EXPECT_FALSE(replay::decode(damaged).ok()) << "byte " << at << " bit " << bit;
    }
  }
}

TEST(ReplayFile, BadFilesGiveOneLineErrors) {
  using replay_test::body_with_inputs;
  using replay_test::file_around;
  std::string huge_count;
  replay_test::put_number(huge_count, 1ull << 60);
  huge_count += "\x03\x03";
  std::string backwards;  // ticks beyond the longest run
  replay_test::put_number(backwards, 1);
  replay_test::put_number(backwards, (static_cast<std::uint64_t>(replay::kMaxTicks) + 1) << 3 | 3);
  std::string too_many;  // one click more than a replay may hold
  replay_test::put_number(too_many, replay::kMaxInputs + 1);
  too_many.append(replay::kMaxInputs + 1, '\x03');
  // Aims at the limit, whole (zigzagged: -2^30 and 2^30) and in halves.
  std::string aim_at_minus_limit;
  replay_test::put_number(aim_at_minus_limit, 1);
  replay_test::put_number(aim_at_minus_limit, 1);  // tick 0, a whole aim
  replay_test::put_number(aim_at_minus_limit, (1ull << 31) - 1);
  replay_test::put_number(aim_at_minus_limit, 0);
  std::string aim_at_limit;
  replay_test::put_number(aim_at_limit, 1);
  replay_test::put_number(aim_at_limit, 1);
  replay_test::put_number(aim_at_limit, 0);
  replay_test::put_number(aim_at_limit, 1ull << 31);
  std::string halves_at_minus_limit;
  replay_test::put_number(halves_at_minus_limit, 1);
  replay_test::put_number(halves_at_minus_limit, 5);  // tick 0, a scaled aim
  replay_test::put_number(halves_at_minus_limit, 1);
  replay_test::put_number(halves_at_minus_limit, (1ull << 32) - 1);  // -2^31 halves
  replay_test::put_number(halves_at_minus_limit, 0);
  // Every field once, then the course name again.
  std::string name_twice = body_with_inputs(std::string(1, '\0'));
  replay_test::put_field(name_twice, 1, "basic.txt");
  std::string bad_key;
  replay_test::put_number(bad_key, 1);
  bad_key += "\x04x";
  std::string nan_aim;
  replay_test::put_number(nan_aim, 1);
  nan_aim += '\x02';
  nan_aim += std::string("\0\0\0\0\0\0\xf8\x7f", 8) + std::string(8, '\0');
  std::string empty_course = body_with_inputs(std::string(1, '\0'));
  empty_course.replace(empty_course.find("1\n0 5\n") - 1, 7, std::string(1, '\0'));
  // A body of 64 MiB claimed by a file of a few dozen bytes: refused before
  // any of it is allocated.
  std::string long_claim = file_around(body_with_inputs(std::string(1, '\0')));
  long_claim[9] = '\xff';
  long_claim[10] = '\xff';
  long_claim[11] = '\xff';
  long_claim[12] = '\x03';

  const struct {
    const char* what;
    std::string file;
    const char* says;
  } cases[] = {
      {"garbage", "hello, world, this is no replay", "not a replay file"},
      {"empty", "", "not a replay file"},
      {"a version to come", file_around(body_with_inputs(std::string(1, '\0')), 3), "version 3"},
      {"huge input count", file_around(body_with_inputs(huge_count)), "input count"},
      {"more inputs than a replay holds", file_around(body_with_inputs(too_many)), "may hold"},
      {"tick beyond the longest run", file_around(body_with_inputs(backwards)), "beyond"},
      {"a key not acted on", file_around(body_with_inputs(bad_key)), "key"},
      {"a whole aim of -2^30", file_around(body_with_inputs(aim_at_minus_limit)), "out of range"},
      {"a whole aim of 2^30", file_around(body_with_inputs(aim_at_limit)), "out of range"},
      {"an aim of -2^30 in halves", file_around(body_with_inputs(halves_at_minus_limit)), "out of range"},
      {"a field given twice", file_around(name_twice), "twice"},
      {"a NaN aim", file_around(body_with_inputs(nan_aim)), "finite"},
      {"an empty course", file_around(empty_course), "course is empty"},
      {"a missing field", file_around(std::string("\x01\x01x")), "missing"},
      {"an unknown field", file_around(body_with_inputs(std::string(1, '\0')) + std::string("\x09\x00", 2)), "does not know"},
      {"a huge body claimed", long_claim, "damaged"},
  };
  // The hand-made body itself is good: only each change breaks it.
  ASSERT_TRUE(replay::decode(file_around(body_with_inputs(std::string(1, '\0')))).ok());
  for (const auto& c : cases) {
    const replay::Decoded d = replay::decode(c.file);
    EXPECT_FALSE(d.ok()) << c.what;
    EXPECT_NE(d.error.find(c.says), std::string::npos) << c.what << ": " << d.error;
    EXPECT_EQ(d.error.find('\n'), std::string::npos) << c.what;
  }
}

TEST(ReplayFile, WritesOnlyReplaysThatCanBeRead) {
  const struct {
    const char* what;
    void (*spoil)(replay::Replay&);
  } cases[] = {
      {"no course", [](replay::Replay& r) { r.course_text.clear(); }},
      {"a path for a name", [](replay::Replay& r) { r.course_name = "../basic.txt"; }},
      {"no name", [](replay::Replay& r) { r.course_name.clear(); }},
      {"inputs out of order", [](replay::Replay& r) { r.inputs = {aim(5, 1, 1), aim(4, 1, 1)}; }},
      {"an infinite aim", [](replay::Replay& r) { r.inputs = {aim(5, HUGE_VAL, 1)}; }},
      {"no ticks", [](replay::Replay& r) { r.result.ticks = 0; }},
      {"a level past Extreme", [](replay::Replay& r) { r.level = 4; }},
  };
  EXPECT_EQ(replay::problem(sample()), "");
  for (const auto& c : cases) {
    replay::Replay r = sample();
    c.spoil(r);
    EXPECT_NE(replay::problem(r), "") << c.what;
  }
}

// A replay at every bound at once: the longest name, course and title, and
// `count` aims of random doubles (stored as their bits, which do not pack)
// spread over the longest run.
replay::Replay largest(std::size_t count) {
  std::mt19937_64 random(2024);
  replay::Replay r = sample();
  r.course_name = std::string(replay::kMaxNameBytes, 'c');
  r.course_text.resize(replay::kMaxCourseBytes);
  for (char& c : r.course_text) c = static_cast<char>(random());
  r.result.title = std::string(replay::kMaxTitleBytes, 't');
  r.result.ticks = replay::kMaxTicks;
  r.inputs.clear();
  r.inputs.reserve(count);
  std::uniform_real_distribution<double> pixels(-1000, 1000);
  for (std::size_t i = 0; i < count; ++i) {
    const auto tick = static_cast<std::int32_t>(i * static_cast<std::size_t>(replay::kMaxTicks) / count);
    r.inputs.push_back(aim(tick, pixels(random), pixels(random)));
  }
  return r;
}

// No replay the game may write is refused by its own reader: the largest one
// it writes reads back, and one input more it refuses to write.
TEST(ReplayFile, TheLargestReplayTheGameWritesReadsBack) {
  for (const std::size_t count : {replay::kMaxInputs, replay::kMaxInputs + 1, std::size_t{1} << 20}) {
    SCOPED_TRACE(count);
    const replay::Replay r = largest(count);
    if (!replay::problem(r).empty()) {
      EXPECT_GT(count, replay::kMaxInputs);
      continue;
    }
    EXPECT_LE(count, replay::kMaxInputs);
    const std::string file = replay::encode(r);
    EXPECT_LE(file.size(), replay::kMaxFileBytes);
    const replay::Decoded back = replay::decode(file);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(back.replay == r);
  }
}

TEST(ReplayFile, FixedPointFractionsAreStoredSmall) {
  // Whole pixels, 1/256 pixels and arbitrary doubles: the first two take a
  // few bytes an input before packing, the last 16.
  replay::Replay whole = sample(), fixed = sample(), arbitrary = sample();
  whole.inputs.clear();
  fixed.inputs.clear();
  arbitrary.inputs.clear();
  for (int i = 0; i < 3000; ++i) {
    const double k = (i * 7919) % 61 - 30;
    whole.inputs.push_back(aim(i, k, -k));
    fixed.inputs.push_back(aim(i, k / 256.0, -k / 256.0));
    arbitrary.inputs.push_back(aim(i, k / 3.0, -k / 7.0));
  }
  const std::size_t base = replay::encode(sample()).size();
  EXPECT_LT(replay::encode(whole).size() - base, 3000u);
  EXPECT_LT(replay::encode(fixed).size() - base, 4000u);
  EXPECT_TRUE(replay::decode(replay::encode(fixed)).replay == fixed);
  EXPECT_TRUE(replay::decode(replay::encode(arbitrary)).replay == arbitrary);
}

TEST(ReplayFile, QuietStretchesCostNothing) {
  // A long run with few inputs is no larger than a short one with as many.
  replay::Replay short_run = sample();
  replay::Replay long_run = sample();
  for (std::size_t i = 0; i < long_run.inputs.size(); ++i) long_run.inputs[i].tick *= 1000;
  long_run.result.ticks = 200000;
  EXPECT_LE(replay::encode(long_run).size(), replay::encode(short_run).size() + 8);
}

}  // namespace
