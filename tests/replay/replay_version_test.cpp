// Version 2 of the replay file carries the aim sensitivity; a run at the
// default sensitivity is still written as version 1, and version 1 reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "replay/replay_file.h"
#include "tests/replay/replay_test_data.h"

namespace {

using replay_test::sample;

// Copies the sample replay and overrides only its three aim settings, so any change in how the
// file is encoded comes from the aim alone.
replay::Replay at(double degrees, double vertical, bool invert) {
  replay::Replay r = sample();
  r.aim.degrees_per_count = degrees;
  r.aim.vertical_factor = vertical;
  r.aim.invert_vertical = invert;
  return r;
}

// The version is the byte right after the magic bytes, where file_around also puts it; the cast
// through unsigned char keeps a byte above 127 from reading as negative.
unsigned version_of(const std::string& file) { return static_cast<unsigned char>(file[sizeof replay::kMagic]); }

TEST(ReplayVersion, TheDefaultSensitivityIsWrittenAsVersionOne) {
  const std::string file = replay::encode(sample());
  EXPECT_EQ(version_of(file), 1u);
  const replay::Decoded back = replay::decode(file);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_TRUE(back.replay.aim.is_default());
}

TEST(ReplayVersion, AnyOtherSensitivityIsWrittenAsVersionTwoAndReadsBack) {
  // The test takes each of these as a sensitivity other than the default, so each must be written
  // as version 2 and decode back equal, aim included.
  for (const replay::Replay& r : {at(0.1, 1, false), at(0.2, 0.5, false), at(0.2, 1, true), at(0.001, 10, true)}) {
    const std::string file = replay::encode(r);
    EXPECT_EQ(version_of(file), 2u);
    const replay::Decoded back = replay::decode(file);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(back.replay == r);
  }
}

TEST(ReplayVersion, AVersionOneFileMadeBeforeVersionTwoStillReads) {
  // Written by the game as it was before the sensitivity could be set.
  std::ifstream in(QS_REPLAY_CORPUS "/sample.qsr", std::ios::binary);
  // Stops the test if the corpus file could not be opened, so the checks below never run on a file
  // that was not read.
  ASSERT_TRUE(in.is_open());
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(version_of(file), 1u);
  const replay::Decoded back = replay::decode(file);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_TRUE(back.replay.aim.is_default());
  // A version 1 file written again from its decoded replay must come out byte for byte the same,
  // so encoding a default aim cannot have changed.
  EXPECT_EQ(replay::encode(back.replay), file) << "written again, byte for byte the same";
}

TEST(ReplayVersion, AVersionTwoFileIsCheckedLikeTheRest) {
  using replay_test::body_with_inputs;
  using replay_test::file_around;
  using replay_test::put_field;
  // A valid body of the first version, with an inputs field of a single zero byte; the cases below
  // only append or leave out field 8.
  const std::string v1_body = body_with_inputs(std::string(1, '\0'));
  // Builds field 8: the bits of each double, low byte first, copied out with memcpy, then one
  // invert byte, all wrapped by put_field with its tag and length.
  const auto aim_field = [](double degrees, double vertical, char invert) {
    std::string bytes;
    for (const double v : {degrees, vertical}) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    bytes.push_back(invert);
    std::string field;
    put_field(field, 8, bytes);
    return field;
  };
  // A well-formed version 2 file is accepted first, so each failure below comes from the one thing
  // that case changes.
  ASSERT_TRUE(replay::decode(file_around(v1_body + aim_field(0.1, 1, 0), 2)).ok());
  const struct {
    const char* what;
    std::string file;
    const char* says;
  } cases[] = {
      {"version 1 with a sensitivity", file_around(v1_body + aim_field(0.1, 1, 0), 1), "does not know"},
      {"version 2 without one", file_around(v1_body, 2), "missing"},
      {"no sensitivity at all", file_around(v1_body + aim_field(0, 1, 0), 2), "sensitivity is out of range"},
      {"a NaN sensitivity", file_around(v1_body + aim_field(std::nan(""), 1, 0), 2), "out of range"},
      {"a huge vertical factor", file_around(v1_body + aim_field(0.2, 1e9, 0), 2), "out of range"},
      {"an invert flag of 2", file_around(v1_body + aim_field(0.2, 1, 2), 2), "neither 0 nor 1"},
      {"a sensitivity cut short", file_around(v1_body + std::string("\x08\x03\x00\x00\x00", 5), 2), "cut short"},
  };
  // Each file must be rejected, and its error must contain the case's phrase, so the reader's
  // checks are told apart as well as tripped.
  for (const auto& c : cases) {
    const replay::Decoded d = replay::decode(c.file);
    EXPECT_FALSE(d.ok()) << c.what;
    EXPECT_NE(d.error.find(c.says), std::string::npos) << c.what << ": " << d.error;
  }
}

}  // namespace
