#include "engine/serialization/Serializer.h"

#include <cstdio>
#include <istream>
#include <ostream>

namespace TarnEngine {
namespace {

// The classic "C" locale's whitespace set, which is what word extraction uses.
bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Line breaks inside a value would end the value early and turn its tail into stray
// keys, so a written string keeps to its one line.
void WriteOneLine(std::ostream& out, std::string_view text) {
  for (char c : text) out.put(c == '\n' ? ' ' : c);
}

// Keyed reads compare the next word with the key; on a miss the word goes back so the
// next read sees it again.
bool TakeKey(Serializer& s, std::string_view key) {
  const std::streampos mark = s.Mark();
  const std::string word = s.ReadWord();
  if (word == key) return true;
  s.Rewind(mark);
  return false;
}

template <typename T>
void ReadKeyedNumber(Serializer& s, std::string_view key, T& value) {
  T read{};
  if (TakeKey(s, key)) *s.Input() >> read;
  value = read;
}

void ReadLine(Serializer& s, std::string& value) {
  value.clear();
  std::istream& in = *s.Input();
  if (s.ReadWord().empty()) return;
  // The one character that separates key and value.
  const int separator = in.get();
  if (separator == std::char_traits<char>::eof() || separator == '\n') return;
  char buffer[Serializer::kMaxStringLength + 1];
  in.getline(buffer, sizeof buffer);
  std::streamsize taken = in.gcount();
  // gcount includes the line break when one was consumed; without one the read stopped
  // at the end of the input or at the length limit (which fails the input).
  if (!in.eof() && !in.fail() && taken > 0) --taken;
  value.assign(buffer, static_cast<size_t>(taken));
}

}  // namespace

// --- Serializer ---

std::string Serializer::ReadWord() {
  std::string word;
  if (in_ == nullptr) return word;
  // The sentry skips leading whitespace and fails the stream at the end of the input.
  std::istream::sentry sentry(*in_);
  if (!sentry) return word;
  std::streambuf* buffer = in_->rdbuf();
  for (;;) {
    const int c = buffer->sgetc();
    if (c == std::char_traits<char>::eof()) {
      in_->setstate(std::ios::eofbit);
      break;
    }
    if (IsSpace(c)) break;
    if (word.size() < kMaxWordLength) word.push_back(static_cast<char>(c));
    buffer->sbumpc();
  }
  return word;
}

std::string Serializer::PeekWord() {
  if (in_ == nullptr || !*in_) return {};
  const std::streampos mark = Mark();
  std::string word = ReadWord();
  if (!word.empty()) Rewind(mark);
  return word;
}

bool Serializer::Good() const { return in_ != nullptr && !in_->fail(); }

std::streampos Serializer::Mark() const {
  if (in_ == nullptr || in_->fail()) return std::streampos(-1);
  return in_->tellg();
}

void Serializer::Rewind(std::streampos mark) {
  if (in_ == nullptr || mark == std::streampos(-1) || in_->fail()) return;
  // Reading the last word may have met the end of the input; going back undoes that.
  in_->clear();
  in_->seekg(mark);
}

// --- Writers ---

std::string FormatFloat(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

void WriteObjectHeader(Serializer& s, std::string_view name) {
  std::ostream& out = *s.Output();
  out << "\nGameObject ";
  // The reader takes the name as one word: whitespace inside it, or no name at all,
  // would shift every following word of the scene.
  if (name.empty()) {
    out.put('_');
    return;
  }
  for (char c : name) out.put(IsSpace(static_cast<unsigned char>(c)) ? '_' : c);
}

void WriteComponentHeader(Serializer& s, std::string_view typeName) {
  *s.Output() << "\nComponent " << typeName;
}

void WriteFloat(Serializer& s, std::string_view key, float value) {
  *s.Output() << '\n' << key << ' ' << FormatFloat(value);
}

void WriteInt(Serializer& s, std::string_view key, int32_t value) { *s.Output() << '\n' << key << ' ' << value; }

void WriteU16(Serializer& s, std::string_view key, uint16_t value) {
  *s.Output() << '\n' << key << ' ' << static_cast<unsigned>(value);
}

void WriteBool(Serializer& s, std::string_view key, bool value) {
  *s.Output() << '\n' << key << ' ' << (value ? '1' : '0');
}

void WriteString(Serializer& s, std::string_view key, std::string_view value) {
  std::ostream& out = *s.Output();
  out << '\n' << key << ' ';
  WriteOneLine(out, value);
}

void WriteWideString(Serializer& s, std::string_view key, std::u16string_view value) {
  std::string bytes;
  bytes.reserve(value.size());
  for (char16_t c : value) bytes.push_back(static_cast<char>(c & 0xFF));
  WriteString(s, key, bytes);
}

void WriteVec2(Serializer& s, std::string_view key, const Vec2& value) {
  *s.Output() << '\n' << key;
  WriteFloat(s, "x", value.x);
  WriteFloat(s, "y", value.y);
}

void WriteVec3(Serializer& s, std::string_view key, const Vec3& value) {
  *s.Output() << '\n' << key;
  WriteFloat(s, "x", value.x);
  WriteFloat(s, "y", value.y);
  WriteFloat(s, "z", value.z);
}

void WriteVec4(Serializer& s, std::string_view key, const Vec4& value) {
  *s.Output() << '\n' << key;
  WriteFloat(s, "x", value.x);
  WriteFloat(s, "y", value.y);
  WriteFloat(s, "z", value.z);
  WriteFloat(s, "w", value.w);
}

// --- Readers ---

void ReadFloat(Serializer& s, std::string_view key, float& value) { ReadKeyedNumber(s, key, value); }

void ReadInt(Serializer& s, std::string_view key, int32_t& value) { ReadKeyedNumber(s, key, value); }

void ReadU16(Serializer& s, std::string_view key, uint16_t& value) { ReadKeyedNumber(s, key, value); }

void ReadBool(Serializer& s, std::string_view key, bool& value) { ReadKeyedNumber(s, key, value); }

void ReadVec2(Serializer& s, std::string_view key, Vec2& value) {
  if (!TakeKey(s, key)) return;
  ReadFloat(s, "x", value.x);
  ReadFloat(s, "y", value.y);
}

void ReadVec3(Serializer& s, std::string_view key, Vec3& value) {
  (void)key;
  s.ReadWord();
  ReadFloat(s, "x", value.x);
  ReadFloat(s, "y", value.y);
  ReadFloat(s, "z", value.z);
}

void ReadVec4(Serializer& s, std::string_view key, Vec4& value) {
  (void)key;
  s.ReadWord();
  ReadFloat(s, "x", value.x);
  ReadFloat(s, "y", value.y);
  ReadFloat(s, "z", value.z);
  ReadFloat(s, "w", value.w);
}

void ReadString(Serializer& s, std::string_view key, std::string& value) {
  (void)key;
  ReadLine(s, value);
}

void ReadWideString(Serializer& s, std::string_view key, std::u16string& value) {
  (void)key;
  std::string bytes;
  ReadLine(s, bytes);
  value.clear();
  value.reserve(bytes.size());
  // char is signed here as on the original platform: bytes 0x80-0xFF widen to 0xFF80-0xFFFF.
  for (char c : bytes) value.push_back(static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(c))));
}

}  // namespace TarnEngine
