/*
 * Checks that ParseOptions reads bare words starting with w or h as a width or a height, reads the
 * exact word "window" as the windowed switch, and reads "--" switches together with their values.
 * A value that belongs to a switch is used by that switch and is never read as a game word.
 * Unknown switches and bad values each add a warning and change nothing.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace TarnEngine {
namespace {

struct WordCase {
  std::vector<std::string> args;
  bool windowed;
  std::optional<int32_t> width;
  std::optional<int32_t> height;
};

// The digits after a word's first letter go through atoi, so missing digits still give 0 and
// trailing junk is dropped: "h-12x" gives -12. A word starting with a capital W is not read at
// all.
TEST(OptionsTest, GameWordsFollowTheCommandLineTable) {
  const std::vector<WordCase> cases = {
      {{"window", "w1024", "h600"}, true, 1024, 600},
      {{"w800", "window"}, true, 800, std::nullopt},
      {{"h"}, false, std::nullopt, 0},           // a bare h sets the height to 0
      {{"Window"}, false, std::nullopt, std::nullopt},  // capital W is not the switch
      {{"w640", "w320"}, false, 320, std::nullopt},      // later arguments win
      {{"wide"}, false, 0, std::nullopt},        // no digits: atoi gives 0
      {{"h-12x"}, false, std::nullopt, -12},
      {{"windows"}, false, 0, std::nullopt},     // not exactly "window": a width word
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Options o = ParseOptions(c.args);
    EXPECT_EQ(o.windowed, c.windowed);
    EXPECT_EQ(o.width, c.width);
    EXPECT_EQ(o.height, c.height);
    EXPECT_TRUE(o.warnings.empty());
  }
}

// --dump is accepted both with its value as the next argument and in the "=" form, and each one
// adds an entry in argument order.
TEST(OptionsTest, SwitchValuesAreNeverReadAsGameWords) {
  const Options o = ParseOptions({"--start", "wind1", "--dump", "2:out.scn", "--frames", "120", "--fixed-dt",
                                  "0.0166667", "--seed", "7", "--headless", "--unpaced", "--dump=5:b.scn"});
  EXPECT_FALSE(o.width.has_value());
  EXPECT_EQ(o.start, "wind1");
  ASSERT_EQ(o.dumps.size(), 2u);
  EXPECT_EQ(o.dumps[0].frame, 2u);
  EXPECT_EQ(o.dumps[0].path, "out.scn");
  EXPECT_EQ(o.dumps[1].frame, 5u);
  EXPECT_EQ(o.frames, 120u);
  EXPECT_FLOAT_EQ(*o.fixedDt, 0.0166667f);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.unpaced);
  EXPECT_TRUE(o.warnings.empty());
}

// Five warnings come from this list: the unknown --fly, the values "abc" and "-3", the malformed
// dump "x", and the final --frames that has no value after it. None of these sets a field.
TEST(OptionsTest, UnknownOrBadSwitchesWarnOnceAndAreIgnored) {
  const Options o = ParseOptions({"--fly", "--frames", "abc", "--seed", "-3", "--dump", "x", "--frames"});
  EXPECT_EQ(o.warnings.size(), 5u);
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_TRUE(o.dumps.empty());
  EXPECT_FALSE(o.windowed);
}

}  // namespace
}  // namespace TarnEngine
