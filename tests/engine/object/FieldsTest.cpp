// Field lists: the text of each value kind, round trips, the reading rules they keep,
// resets, copies, the marks, and FieldComponent's slots.
#include "engine/object/Fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

namespace TarnEngine {
namespace {

// Storage behind the Shared key; tests change it, so the fixture sets it back to 3 before and
// after each test.
float sharedSetting = 3.0f;

// One member of every keyed kind, then one entry of each other sort.
struct Sample {
  float f = 0.5f;
  int32_t i = -3;
  uint16_t u = 7;
  bool b = true;
  std::string text = "two words";
  std::u16string wide = u"wide";
  Vec2 v2{1.0f, 2.0f};
  Vec3 v3{1.0f, 2.0f, 3.0f};
  Vec4 v4{1.0f, 2.0f, 3.0f, 4.0f};
  // NotCopied: written, read and reset like the others, but CopyFields leaves it alone.
  float notCopied = 1.0f;
  // NotReset: ResetFields leaves whatever value it has.
  int32_t notReset = 4;
  // A reset gives 0.25, not the initialiser's 2.
  float resetElsewhere = 2.0f;
  // A full reset gives "plain"; a soft reset keeps the current text.
  std::string softKept = "look";
  // A Value entry has no key, so it is never written, but CopyFields copies it and ResetFields
  // restores 9.
  int32_t copiedOnly = 9;
  // A State entry is neither written under its own key nor copied; a reset brings back 6. It
  // reaches the text only through the Half custom key.
  float state = 6.0f;

  static constexpr auto Fields() {
    using T = Sample;
    // List order is write order, as kSampleText shows.
    return FieldList(Key("F", &T::f), Key("I", &T::i), Key("U", &T::u), Key("B", &T::b), Key("Text", &T::text),
                     Key("Wide", &T::wide), Key("V2", &T::v2), Key("V3", &T::v3), Key("V4", &T::v4),
                     Key("NotCopied", &T::notCopied).NotCopied(), Key("NotReset", &T::notReset).NotReset(),
                     Key("ResetTo", &T::resetElsewhere).ResetTo(0.25f),
                     Key("Soft", &T::softKept).KeptBySoftReset().ResetTo("plain"), Value(&T::copiedOnly),
                     State(&T::state), Shared("Shared", &sharedSetting),
                     // The state travels as half its value.
                     Custom<Sample>(
                         "Half", [](Serializer& s, std::string_view key, const Sample& o) { WriteFloat(s, key, o.state / 2); },
                         [](Serializer& s, std::string_view key, Sample& o) {
                           float half = 0.0f;
                           ReadFloat(s, key, half);
                           // Round trip: state 10 is written as "Half 5", and reading 5 sets state
                           // back to 10.
                           o.state = half * 2;
                         }));
  }
};

// Every keyed line starts with a newline; a vector writes its key alone and then one line per
// component, a bool writes 1, and the state's 6 appears only as Half 3.
constexpr const char* kSampleText =
    "\nF 0.5\nI -3\nU 7\nB 1\nText two words\nWide wide\nV2\nx 1\ny 2\nV3\nx 1\ny 2\nz 3\nV4\nx 1\ny 2\nz 3\nw 4"
    "\nNotCopied 1\nNotReset 4\nResetTo 2\nSoft look\nShared 3\nHalf 3";

std::string Written(const Sample& sample) {
  std::ostringstream out;
  Serializer s(out);
  WriteFields(s, sample);
  return out.str();
}

// Starts from a default Sample, so for a key missing from the text, that kind's reading rule
// decides the value.
Sample ReadBack(const std::string& text) {
  std::istringstream in(text);
  Serializer s(in);
  Sample sample;
  ReadFields(s, sample);
  return sample;
}

// Every field that has a key (the state through its custom key).
void ExpectSameKeyed(const Sample& a, const Sample& b) {
  EXPECT_EQ(a.f, b.f);
  EXPECT_EQ(a.i, b.i);
  EXPECT_EQ(a.u, b.u);
  EXPECT_EQ(a.b, b.b);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.wide, b.wide);
  EXPECT_EQ(a.v2, b.v2);
  EXPECT_EQ(a.v3, b.v3);
  EXPECT_EQ(a.v4, b.v4);
  EXPECT_EQ(a.notCopied, b.notCopied);
  EXPECT_EQ(a.notReset, b.notReset);
  EXPECT_EQ(a.resetElsewhere, b.resetElsewhere);
  EXPECT_EQ(a.softKept, b.softKept);
  EXPECT_EQ(a.state, b.state);
}

// Sets every field away from its default.
void Change(Sample& s) {
  s.f = -9.8f;
  s.i = 12;
  s.u = 65535;
  s.b = false;
  s.text = "changed";
  s.wide = u"changed";
  s.v2 = {-1.0f, 0.25f};
  s.v3 = {4.0f, 5.0f, 6.0f};
  s.v4 = {0.1f, 0.2f, 0.3f, 0.4f};
  s.notCopied = 7.0f;
  s.notReset = 8;
  s.resetElsewhere = 9.0f;
  s.softKept = "other look";
  s.copiedOnly = 10;
  s.state = 11.0f;
}

class FieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { sharedSetting = 3.0f; }
  void TearDown() override { sharedSetting = 3.0f; }
};

TEST_F(FieldsTest, KeyedEntriesAreWrittenInListOrderInTheirKindsForm) { EXPECT_EQ(Written(Sample{}), kSampleText); }

TEST_F(FieldsTest, EveryKindRoundTrips) {
  const struct {
    const char* name;
    std::function<void(Sample&)> set;
  } cases[] = {
      {"defaults", [](Sample&) {}},
      {"changed", Change},
      {"empty strings",
       [](Sample& s) {
         s.text.clear();
         s.wide.clear();
         s.softKept.clear();
       }},
      {"extremes",
       [](Sample& s) {
         s.f = 1e-07f;
         s.i = std::numeric_limits<int32_t>::min();
         s.u = 0;
         s.v2 = {1e+06f, -0.0f};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sample written;
    c.set(written);
    ExpectSameKeyed(ReadBack(Written(written)), written);
  }
}

TEST_F(FieldsTest, ReadingKeepsEachKindsRuleForAMissingLine) {
  // Without its line a scalar reads 0 and a Vec2 keeps its value; the next key still reads.
  std::string text = kSampleText;
  for (const char* line : {"\nI -3", "\nV2\nx 1\ny 2"}) text.erase(text.find(line), std::string(line).size());
  Sample read;
  read.v2 = {5.0f, 6.0f};
  std::istringstream in(text);
  Serializer s(in);
  ReadFields(s, read);
  // The scalar becomes zero although the Sample started at -3, while the Vec2 keeps the 5, 6 set
  // before reading, and U and V3 after the gaps still read.
  EXPECT_EQ(read.i, 0);
  EXPECT_EQ(read.u, 7);
  EXPECT_EQ(read.v2, (Vec2{5.0f, 6.0f}));
  EXPECT_EQ(read.v3, (Vec3{1.0f, 2.0f, 3.0f}));
}

TEST_F(FieldsTest, SharedAndCustomKeysGoThroughTheirOwnStorage) {
  sharedSetting = -1.5f;
  Sample written;
  written.state = 10.0f;
  const std::string text = Written(written);
  EXPECT_NE(text.find("\nShared -1.5\nHalf 5"), std::string::npos);
  // Zeroed before reading, so the -1.5 can only come from the text.
  sharedSetting = 0.0f;
  EXPECT_EQ(ReadBack(text).state, 10.0f);
  EXPECT_EQ(sharedSetting, -1.5f);
}

TEST_F(FieldsTest, ResetsTakeTheDefaultsTheExplicitValuesAndLeaveTheMarkedFields) {
  const struct {
    ResetScope scope;
    const char* softKept;
  } cases[] = {{ResetScope::kFull, "plain"}, {ResetScope::kSoft, "other look"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.softKept);
    Sample s;
    Change(s);
    sharedSetting = -1.0f;
    // Expected: the changed notReset 8 survives, resetElsewhere takes 0.25, and every other keyed
    // field returns to its initialiser, the state among them.
    ResetFields(s, c.scope);
    Sample expected;
    expected.notReset = 8;
    expected.resetElsewhere = 0.25f;
    expected.softKept = c.softKept;
    ExpectSameKeyed(s, expected);
    EXPECT_EQ(s.copiedOnly, 9);
    // In both scopes the reset leaves the shared global at -1.
    EXPECT_EQ(sharedSetting, -1.0f);
  }
}

TEST_F(FieldsTest, CopyTakesKeysAndValuesButNotTheNotCopiedStateOrSharedOnes) {
  Sample from;
  Change(from);
  Sample to;
  CopyFields(to, from);
  Sample expected = from;
  // Expected keeps from's values except the NotCopied field and the state, which stay at their
  // defaults.
  expected.notCopied = Sample{}.notCopied;
  expected.state = Sample{}.state;
  ExpectSameKeyed(to, expected);
  EXPECT_EQ(to.copiedOnly, 10);
  // Copying touches no shared global.
  EXPECT_EQ(sharedSetting, 3.0f);
}

// Two component types, under numbers of types that keep no fields of their own here.
class Gauge : public FieldComponent<Gauge> {
 public:
  // The type name given here becomes the header line's word, "Component LineRender".
  TARN_COMPONENT_TYPE(LineRender)
  float Level = 0.5f;
  std::string Label = "Gauge";
  // A State entry: Write leaves it out, yet Activate sets it back to 0.
  int32_t ticks = 0;
  static constexpr auto Fields() {
    return FieldList(Key("Level", &Gauge::Level), Key("Label", &Gauge::Label), State(&Gauge::ticks));
  }
};

class Dial : public FieldComponent<Dial> {
 public:
  // A different type number from Gauge, so Gauge's CopyFrom ignores a Dial even though both have a
  // Level.
  TARN_COMPONENT_TYPE(UIComponent)
  float Level = 0.5f;
  static constexpr auto Fields() { return FieldList(Key("Level", &Dial::Level)); }
};

TEST_F(FieldsTest, FieldComponentWritesItsHeaderThenItsKeys) {
  Gauge gauge;
  std::ostringstream out;
  Serializer s(out);
  gauge.Write(s);
  EXPECT_EQ(out.str(), "\nComponent LineRender\nLevel 0.5\nLabel Gauge");
}

TEST_F(FieldsTest, FieldComponentActivatesAtTheDefaultsAndCopiesOnlyItsOwnType) {
  Gauge gauge;
  gauge.Level = 0.9f;
  gauge.Label = "Old";
  gauge.ticks = 3;
  // Activate returns the keyed and state fields to their initialisers and marks the component
  // alive.
  gauge.Activate();
  EXPECT_TRUE(gauge.IsAlive());
  EXPECT_EQ(gauge.Level, 0.5f);
  EXPECT_EQ(gauge.Label, "Gauge");
  EXPECT_EQ(gauge.ticks, 0);

  Dial dial;
  dial.Level = 0.1f;
  gauge.CopyFrom(dial);
  // Unchanged, because the source's type differs.
  EXPECT_EQ(gauge.Level, 0.5f);
  Gauge other;
  other.Level = 0.75f;
  other.Label = "Copied";
  gauge.CopyFrom(other);
  EXPECT_EQ(gauge.Level, 0.75f);
  EXPECT_EQ(gauge.Label, "Copied");
}

}  // namespace
}  // namespace TarnEngine
