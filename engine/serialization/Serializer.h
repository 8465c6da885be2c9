#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/object/Vectors.h"

namespace TarnEngine {

// The scene text format: line-oriented, whitespace-separated words, ASCII.
//
// Writing: every item is preceded by a line break and never followed by one, so a
// written scene starts with an empty line and ends right after its last value.
//   float   "Key 0.5"  (6 significant digits, shorter of fixed/exponent: 1, 1e-07, 1e+06)
//   int/u16 "Key -3"
//   bool    "Key 1" / "Key 0"
//   string  "Key any text up to the line end" (empty: "Key ")
//   vector  "Key" then "x 1", "y 2" [, "z 3" [, "w 4"]] on their own lines
//
// Reading matches keys by position, never by lookup, and recovers the way older scene
// files rely on:
//   - A keyed scalar read whose word is not the key stores 0 (false) and leaves the word
//     for the next read.
//   - A keyed Vec2 read whose word is not the key leaves the vector untouched.
//   - Vec3/Vec4, string and wide-string reads take their key word without comparing it.
//   - A word that is not a number where one is due (or a bool other than 0/1) fails the
//     stream: from then on every word reads empty and every value reads 0. The end of
//     the input behaves the same way.
//
// A Serializer only points at a stream; the caller opens and closes the file.
class Serializer {
 public:
  explicit Serializer(std::istream& in) : in_(&in) {}
  explicit Serializer(std::ostream& out) : out_(&out) {}

  std::istream* Input() const { return in_; }
  std::ostream* Output() const { return out_; }

  // --- Word level (reading) ---

  // The next whitespace-separated word; empty when the input is failed or exhausted.
  // Words longer than kMaxWordLength are consumed whole but truncated: no key, type or
  // object name comes near that length, and it keeps a hostile file's memory bounded.
  std::string ReadWord();
  // The next word without consuming it (empty, and the input failed, when there is none).
  std::string PeekWord();
  // Whether the input can still deliver words.
  bool Good() const;

  // Where the next read starts, and a way back to it: a keyed read that misses its key
  // returns here so the following read sees the same word again.
  std::streampos Mark() const;
  void Rewind(std::streampos mark);

  static constexpr size_t kMaxWordLength = 4096;
  // String values: at most this many characters; a longer line fails the input.
  static constexpr size_t kMaxStringLength = 1023;

 private:
  std::istream* in_ = nullptr;
  std::ostream* out_ = nullptr;
};

// --- Writers ---

// "\nGameObject <name>"
void WriteObjectHeader(Serializer& s, std::string_view name);
// "\nComponent <typeName>"
void WriteComponentHeader(Serializer& s, std::string_view typeName);
void WriteFloat(Serializer& s, std::string_view key, float value);
void WriteInt(Serializer& s, std::string_view key, int32_t value);
void WriteU16(Serializer& s, std::string_view key, uint16_t value);
void WriteBool(Serializer& s, std::string_view key, bool value);
// The value must not contain a line break.
void WriteString(Serializer& s, std::string_view key, std::string_view value);
// Each character is written as its low byte; only 7-bit ASCII survives a round trip.
void WriteWideString(Serializer& s, std::string_view key, std::u16string_view value);
void WriteVec2(Serializer& s, std::string_view key, const Vec2& value);
void WriteVec3(Serializer& s, std::string_view key, const Vec3& value);
void WriteVec4(Serializer& s, std::string_view key, const Vec4& value);

// The float text used by WriteFloat: the default stream formatting (%g, 6 digits).
std::string FormatFloat(float value);

// --- Readers ---

// Keyed: a missing key stores 0 / false and leaves the word for the next read.
void ReadFloat(Serializer& s, std::string_view key, float& value);
void ReadInt(Serializer& s, std::string_view key, int32_t& value);
void ReadU16(Serializer& s, std::string_view key, uint16_t& value);
// Only the digits 0 and 1 are booleans; any other word fails the input.
void ReadBool(Serializer& s, std::string_view key, bool& value);
// Keyed: a missing key leaves the vector as it was; its "x"/"y" lines are keyed floats.
void ReadVec2(Serializer& s, std::string_view key, Vec2& value);
// The key word is taken without comparing it; the coordinates are keyed floats.
void ReadVec3(Serializer& s, std::string_view key, Vec3& value);
void ReadVec4(Serializer& s, std::string_view key, Vec4& value);
// The key word is taken without comparing it, then one separating character, then the
// rest of the line (the line break is consumed, not stored). When the key is the last
// thing on its line the value is empty and the next line is left alone.
void ReadString(Serializer& s, std::string_view key, std::string& value);
// As ReadString; each byte is widened with sign extension.
void ReadWideString(Serializer& s, std::string_view key, std::u16string& value);

}  // namespace TarnEngine
