/*
 * Pins down the text format the serializer reads and writes. Each writer puts a line break before
 * its item and none after it, keys and values are words, and vectors take one line per coordinate.
 * The read tests show how misses and faults behave: a missing scalar key reads zero and leaves the
 * word for the next read, and a missing vector key leaves the vector alone. A failed number fails
 * the stream, so every later read yields zeros and empty words. Strings take the rest of their
 * line, up to a length limit.
 */
#include "engine/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace TarnEngine {
namespace {

// Runs write against a serializer on a fresh string stream and returns everything it wrote.
template <typename F>
std::string Written(F write) {
  std::ostringstream out;
  Serializer s(out);
  write(s);
  return out.str();
}

// Values print as the standard stream prints floats by default, with six significant digits:
// 123456.7 rounds to 123457, 1234567 switches to 1.23457e+06, and negative zero keeps its sign.
TEST(SerializerTest, FloatsUseTheDefaultStreamFormatting) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.0f, "1"},         {0.5f, "0.5"},           {1e-07f, "1e-07"},      {1e+06f, "1e+06"},
      {2.0f / 3.0f, "0.666667"}, {0.1f, "0.1"},     {-9.8f, "-9.8"},        {0.0f, "0"},
      {-0.0f, "-0"},       {123456.7f, "123457"},   {1234567.0f, "1.23457e+06"}, {0.0001f, "0.0001"},
      {0.00001f, "1e-05"}, {100.0f, "100"},          {3.4028235e38f, "3.40282e+38"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Written([&](Serializer& s) { WriteFloat(s, "Mass", c.value); }), std::string("\nMass ") + c.text);
  }
}

// Vectors write their key on its own line, then one line per coordinate named x, y, z and w. A
// wide string writes only the low byte of each character, so U+0141 becomes 0x41, which is A.
TEST(SerializerTest, WritersPutALineBreakBeforeEveryItemAndNoneAfter) {
  const struct {
    const char* name;
    std::function<void(Serializer&)> write;
    const char* text;
  } cases[] = {
      {"object header", [](Serializer& s) { WriteObjectHeader(s, "Ball"); }, "\nGameObject Ball"},
      {"component header", [](Serializer& s) { WriteComponentHeader(s, "CircleCollider"); },
       "\nComponent CircleCollider"},
      {"int", [](Serializer& s) { WriteInt(s, "ZIndex", -3); }, "\nZIndex -3"},
      {"u16", [](Serializer& s) { WriteU16(s, "Frame", 65535); }, "\nFrame 65535"},
      {"bool true", [](Serializer& s) { WriteBool(s, "IsTrigger", true); }, "\nIsTrigger 1"},
      {"bool false", [](Serializer& s) { WriteBool(s, "IsTrigger", false); }, "\nIsTrigger 0"},
      {"string", [](Serializer& s) { WriteString(s, "Action", "LoadLevel Main Menu"); }, "\nAction LoadLevel Main Menu"},
      {"empty string", [](Serializer& s) { WriteString(s, "Action", ""); }, "\nAction "},
      {"wide string", [](Serializer& s) { WriteWideString(s, "Text", u"Score: 10"); }, "\nText Score: 10"},
      {"wide string low bytes", [](Serializer& s) { WriteWideString(s, "Text", u"\u0141"); }, "\nText A"},
      {"Vec2", [](Serializer& s) { WriteVec2(s, "Scale", {1.0f, 2.0f}); }, "\nScale\nx 1\ny 2"},
      {"Vec3", [](Serializer& s) { WriteVec3(s, "Offset", {1.0f, 2.0f, 0.5f}); }, "\nOffset\nx 1\ny 2\nz 0.5"},
      {"Vec4", [](Serializer& s) { WriteVec4(s, "Color", {1.0f, 0.0f, 0.25f, 1.0f}); },
       "\nColor\nx 1\ny 0\nz 0.25\nw 1"},
      // One word per name, or the reader would take the rest of the name as the next key.
      {"object name with a space", [](Serializer& s) { WriteObjectHeader(s, "Score Popup"); }, "\nGameObject Score_Popup"},
      {"empty object name", [](Serializer& s) { WriteObjectHeader(s, ""); }, "\nGameObject _"},
      // A line break would end the value and turn its tail into stray keys.
      {"string with a line break", [](Serializer& s) { WriteString(s, "Text", "two\nlines"); }, "\nText two lines"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.write), c.text);
  }
}

// Every writer's output is read back in the same order. The string keeps its leading, inner and
// trailing spaces because only the one separator after the key is skipped, and the empty string
// replaces the preset x.
TEST(SerializerTest, EveryKindReadsBackWhatWasWritten) {
  const std::string text = Written([](Serializer& s) {
    WriteFloat(s, "F", -9.8f);
    WriteInt(s, "I", -42);
    WriteU16(s, "U", 65535);
    WriteBool(s, "B", true);
    WriteString(s, "S", "  two inner  spaces ");
    WriteString(s, "E", "");
    WriteWideString(s, "W", u"Player 1 wins!");
    WriteVec2(s, "V2", {0.5f, -3.0f});
    WriteVec3(s, "V3", {1.0f, 2.0f, 3.0f});
    WriteVec4(s, "V4", {0.1f, 0.2f, 0.3f, 0.4f});
    WriteInt(s, "Last", 7);
  });
  std::istringstream in(text);
  Serializer s(in);
  float f = 0;
  int32_t i = 0;
  uint16_t u = 0;
  bool b = false;
  std::string str, empty = "x";
  std::u16string wide;
  Vec2 v2;
  Vec3 v3;
  Vec4 v4;
  int32_t last = 0;
  ReadFloat(s, "F", f);
  ReadInt(s, "I", i);
  ReadU16(s, "U", u);
  ReadBool(s, "B", b);
  ReadString(s, "S", str);
  ReadString(s, "E", empty);
  ReadWideString(s, "W", wide);
  ReadVec2(s, "V2", v2);
  ReadVec3(s, "V3", v3);
  ReadVec4(s, "V4", v4);
  ReadInt(s, "Last", last);
  EXPECT_EQ(f, -9.8f);
  EXPECT_EQ(i, -42);
  EXPECT_EQ(u, 65535);
  EXPECT_TRUE(b);
  EXPECT_EQ(str, "  two inner  spaces ");
  EXPECT_EQ(empty, "");
  EXPECT_EQ(wide, u"Player 1 wins!");
  EXPECT_EQ(v2, (Vec2{0.5f, -3.0f}));
  EXPECT_EQ(v3, (Vec3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(v4, (Vec4{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(last, 7);
  EXPECT_TRUE(s.Good());
}

// Restitution starts at 0.8 and ends at 0, so a missed scalar key still overwrites its target;
// Friction then matches because the missed word was not consumed.
TEST(SerializerTest, AMissingScalarKeyReadsZeroAndLeavesTheWordForTheNextKey) {
  // A circle collider block without its "Restitution" line.
  std::istringstream in("\nIsTrigger 1\nFriction 0.2\nRadius 0.25");
  Serializer s(in);
  bool isTrigger = false;
  float restitution = 0.8f, friction = 0, radius = 0;
  ReadBool(s, "IsTrigger", isTrigger);
  ReadFloat(s, "Restitution", restitution);
  ReadFloat(s, "Friction", friction);
  ReadFloat(s, "Radius", radius);
  EXPECT_TRUE(isTrigger);
  EXPECT_EQ(restitution, 0.0f);
  EXPECT_EQ(friction, 0.2f);
  EXPECT_EQ(radius, 0.25f);
  EXPECT_TRUE(s.Good());
}

// Keys compare case-sensitively, and all four scalar reads miss on the same word without consuming
// it.
TEST(SerializerTest, AMisspelledKeyMissesEveryKindOfScalar) {
  std::istringstream in("scale 5");
  Serializer s(in);
  float f = 1;
  int32_t i = 1;
  uint16_t u = 1;
  bool b = true;
  ReadFloat(s, "Scale", f);
  ReadInt(s, "Scale", i);
  ReadU16(s, "Scale", u);
  ReadBool(s, "Scale", b);
  EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(u, 0);
  EXPECT_FALSE(b);
  EXPECT_EQ(s.ReadWord(), "scale");
}

// Unlike a scalar, a Vec2 whose key is missing keeps its old value; Translate then matches the
// word that Scale left behind.
TEST(SerializerTest, AMissingVec2KeyLeavesTheVectorAndTheNextKeyReads) {
  std::istringstream in("\nTranslate\nx 2\ny 3\nRotation 0.5");
  Serializer s(in);
  Vec2 scale{1.0f, 1.0f}, translate;
  float rotation = 0;
  ReadVec2(s, "Scale", scale);
  ReadVec2(s, "Translate", translate);
  ReadFloat(s, "Rotation", rotation);
  EXPECT_EQ(scale, (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(translate, (Vec2{2.0f, 3.0f}));
  EXPECT_EQ(rotation, 0.5f);
}

// The Scale key matches, x misses on y and reads 0, then y reads 4; Rotation still reads
// afterwards.
TEST(SerializerTest, AMissingCoordinateLineReadsZeroForThatCoordinate) {
  std::istringstream in("\nScale\ny 4\nRotation 1");
  Serializer s(in);
  Vec2 scale{1.0f, 1.0f};
  float rotation = 0;
  ReadVec2(s, "Scale", scale);
  ReadFloat(s, "Rotation", rotation);
  EXPECT_EQ(scale, (Vec2{0.0f, 4.0f}));
  EXPECT_EQ(rotation, 1.0f);
}

// Vec3 and Vec4 consume their key word whatever it is, while Vec2 compares it, as the tests above
// show.
TEST(SerializerTest, Vec3AndVec4TakeTheirKeyWordWithoutComparingIt) {
  std::istringstream in("Anything\nx 1\ny 2\nz 3\nColour\nx 4\ny 5\nz 6\nw 7");
  Serializer s(in);
  Vec3 v3;
  Vec4 v4;
  ReadVec3(s, "Offset", v3);
  ReadVec4(s, "Color", v4);
  EXPECT_EQ(v3, (Vec3{1, 2, 3}));
  EXPECT_EQ(v4, (Vec4{4, 5, 6, 7}));
}

// value starts as the opposite of the expected result, so each case proves the read wrote
// something. true and false fail and store false, while 2 fails but stores true.
TEST(SerializerTest, OnlyZeroAndOneAreBooleans) {
  const struct {
    const char* text;
    bool value;
    bool good;
  } cases[] = {
      {"B 1", true, true},
      {"B 0", false, true},
      {"B true", false, false},
      {"B false", false, false},
      {"B 2", true, false},  // a number other than 0 or 1 fails the stream; the standard extraction stores true
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    Serializer s(in);
    bool value = !c.value;
    ReadBool(s, "B", value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(s.Good(), c.good);
  }
}

// heavy fails the Mass read, and the stream stays failed, so Friction and Name read zero and empty
// even though their lines are well formed.
TEST(SerializerTest, ANonNumberFailsTheStreamAndEverythingAfterReadsEmpty) {
  std::istringstream in("\nMass heavy\nFriction 0.2\nName Ball\nScale\nx 2\ny 2");
  Serializer s(in);
  float mass = 5, friction = 5;
  std::string name = "old";
  Vec2 scale{1, 1};
  ReadFloat(s, "Mass", mass);
  ReadFloat(s, "Friction", friction);
  ReadString(s, "Name", name);
  ReadVec2(s, "Scale", scale);
  EXPECT_EQ(mass, 0.0f);
  EXPECT_EQ(friction, 0.0f);
  EXPECT_EQ(name, "");
  EXPECT_EQ(scale, (Vec2{1, 1}));  // a missed vector key leaves the vector alone
  EXPECT_FALSE(s.Good());
  EXPECT_EQ(s.ReadWord(), "");
  EXPECT_EQ(s.PeekWord(), "");
}

// A number stops at the first character that cannot continue it, and the rest becomes the next
// word: 3.5abc gives 3.5 and then abc, and an int read of 7.9 gives 7 and then .9.
TEST(SerializerTest, NumbersStopAtTheFirstCharacterThatCannotContinueThem) {
  std::istringstream in("A 3.5abc\nB 7.9 C -");
  Serializer s(in);
  float a = 0;
  int32_t b = 0;
  ReadFloat(s, "A", a);
  EXPECT_EQ(a, 3.5f);
  EXPECT_EQ(s.ReadWord(), "abc");
  ReadInt(s, "B", b);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(s.ReadWord(), ".9");
  float c = 1;
  ReadFloat(s, "C", c);  // a lone sign is not a number
  EXPECT_EQ(c, 0.0f);
  EXPECT_FALSE(s.Good());
}

// Only the failed state and a finite result are checked, not which finite value is stored.
TEST(SerializerTest, OutOfRangeNumbersFailTheStream) {
  const char* cases[] = {"F 1e999", "F -1e999"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::istringstream in(text);
    Serializer s(in);
    float f = 0;
    ReadFloat(s, "F", f);
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_FALSE(s.Good());
  }
  std::istringstream in("I 99999999999");
  Serializer s(in);
  int32_t i = 0;
  ReadInt(s, "I", i);
  EXPECT_FALSE(s.Good());
}

// Past the end, scalar reads give zero and the string reads empty while the vector keeps (1, 1),
// the same pattern as a missed key.
TEST(SerializerTest, TheEndOfTheInputReadsZerosAndEmptyWords) {
  std::istringstream in("\nTag 3");
  Serializer s(in);
  int32_t tag = 0, zIndex = 9;
  float rotation = 9;
  std::string text = "old";
  Vec2 scale{1, 1};
  ReadInt(s, "Tag", tag);
  ReadFloat(s, "Rotation", rotation);
  ReadInt(s, "ZIndex", zIndex);
  ReadString(s, "Text", text);
  ReadVec2(s, "Scale", scale);
  EXPECT_EQ(tag, 3);
  EXPECT_EQ(rotation, 0.0f);
  EXPECT_EQ(zIndex, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(scale, (Vec2{1, 1}));
  EXPECT_EQ(s.ReadWord(), "");
}

TEST(SerializerTest, AKeyWhoseValueIsCutOffByTheEndReadsZero) {
  std::istringstream in("Rotation");
  Serializer s(in);
  float rotation = 4;
  ReadFloat(s, "Rotation", rotation);
  EXPECT_EQ(rotation, 0.0f);
}

// A string skips the one separator, space or tab, and takes the rest of the line with its inner
// spaces. 1023 characters fit; 1024 keep the first 1023, fail the stream and leave no next word.
TEST(SerializerTest, StringsTakeTheRestOfTheLine) {
  const struct {
    std::string text;
    std::string value;
    bool good;
    std::string next;  // the word after the string
  } cases[] = {
      {"Text Hello there  world\nNext", "Hello there  world", true, "Next"},
      {"Text \nNext", "", true, "Next"},
      {"Text", "", false, ""},
      {"Text tail at the end", "tail at the end", true, ""},
      {"Text\ttab separated\nNext", "tab separated", true, "Next"},
      // Without a separating space the key ends its line: the value is empty and the
      // next line is still its own.
      {"Text\nNext 1", "", true, "Next"},
      {"Text " + std::string(1023, 'a') + "\nNext", std::string(1023, 'a'), true, "Next"},
      {"Text " + std::string(1024, 'a') + "\nNext", std::string(1023, 'a'), false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::istringstream in(c.text);
    Serializer s(in);
    std::string value = "old";
    ReadString(s, "Text", value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(s.Good(), c.good);
    EXPECT_EQ(s.ReadWord(), c.next);
  }
}

// 0xE9 is a negative char, so widening it with its sign gives 0xFFE9 instead of 0x00E9.
TEST(SerializerTest, WideStringsWidenEachByteWithSignExtension) {
  std::istringstream in("Text A\xE9z\n");
  Serializer s(in);
  std::u16string text;
  ReadWideString(s, "Text", text);
  EXPECT_EQ(text, (std::u16string{u'A', static_cast<char16_t>(0xFFE9), u'z'}));
}

// Peeking skips leading spaces and returns the next word without consuming it; at the last word it
// reaches the end and restores the position, so the read still works.
TEST(SerializerTest, PeekLeavesTheWordInPlace) {
  std::istringstream in("  GameObject Ball");
  Serializer s(in);
  EXPECT_EQ(s.PeekWord(), "GameObject");
  EXPECT_EQ(s.ReadWord(), "GameObject");
  EXPECT_EQ(s.PeekWord(), "Ball");  // the last word: peeking meets the end and goes back
  EXPECT_EQ(s.ReadWord(), "Ball");
  EXPECT_EQ(s.PeekWord(), "");
}

// The extra 100 characters are read and discarded, so the next read starts at next instead of at
// the rest of the long word.
TEST(SerializerTest, OverlongWordsAreConsumedWholeButKeptShort) {
  std::istringstream in(std::string(Serializer::kMaxWordLength + 100, 'w') + " next");
  Serializer s(in);
  EXPECT_EQ(s.ReadWord().size(), Serializer::kMaxWordLength);
  EXPECT_EQ(s.ReadWord(), "next");
}

}  // namespace
}  // namespace TarnEngine
