// The command line of the player's library: --records, --review FILE, --csv.
#include <gtest/gtest.h>

#include <vector>

#include "app/options.h"

namespace {

// Puts a program name in front as argv[0], so the listed words start at argv[1] as they would on a
// real command line.
ParsedOptions parse(std::vector<const char*> args) {
  args.insert(args.begin(), "quorrelstead");
  return parse_options(static_cast<int>(args.size()), args.data());
}

TEST(LibraryOptions, RecordsAndReviewAreTaken) {
  EXPECT_TRUE(parse({"--records"}).options.records);
  // The separate-word form and the "=" form of --review must give the same file, and csv stays off
  // unless it is asked for.
  for (const auto& args : {std::vector<const char*>{"--review", "a.qsr"}, {"--review=a.qsr"}}) {
    const ParsedOptions parsed = parse(args);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.review_file, "a.qsr");
    EXPECT_FALSE(parsed.options.csv);
  }
  for (const auto& args : {std::vector<const char*>{"--review", "a.qsr", "--csv"}, {"--csv", "--review=a.qsr"}}) {
    const ParsedOptions parsed = parse(args);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.options.csv);
  }
  EXPECT_FALSE(parse({}).options.records);
}

// Each entry must be refused with a non-empty error: --review without a file, --csv with nothing
// to list, --review together with another mode, and the near miss "--record".
TEST(LibraryOptions, CommandLinesThatCannotBeRunAreRefused) {
  const std::vector<std::vector<const char*>> bad = {
      {"--review"},                              // no file
      {"--review="},
      {"--csv"},                                 // nothing to list
      {"--records", "--csv"},
      {"--review", "a.qsr", "--verify", "b.qsr"},
      {"--review", "a.qsr", "--replay", "b.qsr"},
      {"--review", "a.qsr", "--records"},
      {"--record"},
  };
  for (const auto& args : bad) {
    // The first word names the failing case in the test output.
    SCOPED_TRACE(args.front());
    EXPECT_FALSE(parse(args).error.empty());
  }
}

}  // namespace
