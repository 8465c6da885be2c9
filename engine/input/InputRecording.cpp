/*
 * Reads and writes the line-based recorded-input text described in InputRecording.h.
 * ParseRecordedInput splits the text into lines, reads the frame number and device word with a
 * LineReader, and hands the rest of the line to one parser per device, which fills a
 * RecordedEvent. The first failure stops parsing, and the reader's message is left in `error`.
 * Format builds the matching text in a fixed kMaxLine stack buffer for both FormatRecordedEvent
 * and InputRecorder::Write, so writing an event allocates nothing. InputRecorder tracks a dirty
 * flag so that Flush calls fflush only after something was written.
 */
#include "engine/input/InputRecording.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

namespace TarnEngine {
namespace {

// The widest line is PadOn: a 20-digit frame plus eight fields, about 75 characters, so it fits.
// Format caps anything longer at size - 1 rather than running past the buffer.
constexpr size_t kMaxLine = 128;

// Decimal with an optional leading minus, or 0x followed by hex digits.
bool ParseInteger(std::string_view text, int64_t& out) {
  if (text.empty()) return false;
  int base = 10;
  std::string_view digits = text;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
    // from_chars takes a leading minus in any base, so without this check "0x-1F" would be read as
    // -31.
    if (digits[0] == '-' || digits[0] == '+') return false;
  }
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, out, base);
  return ec == std::errc() && ptr == end;
}

// Consumes one line word by word. Fail writes "line N: ..." into the caller's error string and
// returns false, so every parser can just `return r.Fail(...)`.
class LineReader {
 public:
  LineReader(std::string_view line, size_t number, std::string& error)
      : rest_(line), number_(number), error_(error) {}

  // The next whitespace-separated word, or empty at the end of the line.
  std::string_view Word() {
    // Once the line is used up, rest_ is empty and every later call returns an empty view, which
    // callers read as the end of the line.
    size_t start = 0;
    while (start < rest_.size() && IsSpace(rest_[start])) ++start;
    size_t stop = start;
    while (stop < rest_.size() && !IsSpace(rest_[stop])) ++stop;
    const std::string_view word = rest_.substr(start, stop - start);
    rest_.remove_prefix(stop);
    return word;
  }

  // Reads a number in [low, high]; what names the value in the message.
  bool Number(const char* what, int64_t low, int64_t high, int64_t& out) {
    const std::string_view word = Word();
    if (word.empty()) return Fail(std::string("missing ") + what);
    // A range failure also quotes the word as written. For example, "0x100" for a key code gives
    // "bad key code '0x100' (expected 1 to 254)".
    if (!ParseInteger(word, out) || out < low || out > high) {
      return Fail("bad " + std::string(what) + " '" + std::string(word) + "' (expected " + std::to_string(low) +
                  " to " + std::to_string(high) + ")");
    }
    return true;
  }

  // Any word left after an event's fields makes the whole line an error.
  bool End() {
    const std::string_view word = Word();
    if (word.empty()) return true;
    return Fail("unexpected '" + std::string(word) + "' at the end of the line");
  }

  bool Fail(const std::string& what) {
    error_ = "line " + std::to_string(number_) + ": " + what;
    return false;
  }

 private:
  // '\r' counts as space, so lines from CRLF files end cleanly. A newline never reaches here
  // because the caller splits on it.
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

  std::string_view rest_;
  size_t number_;
  std::string& error_;
};

// `word` is the event word the caller has already taken from the reader; it picks the kind before
// the code is read.
bool ParseKey(LineReader& r, std::string_view word, RecordedEvent& e) {
  if (word == "down") {
    e.kind = RecordedKind::KeyDown;
  } else if (word == "repeat") {
    e.kind = RecordedKind::KeyRepeat;
  } else if (word == "up") {
    e.kind = RecordedKind::KeyUp;
  } else {
    return r.Fail(word.empty() ? "missing key event (down, repeat or up)"
                               : "unknown key event '" + std::string(word) + "' (expected down, repeat or up)");
  }
  int64_t code = 0;
  // Code 0 stands for an unbound key and must never be held; 255 is no key at all.
  if (!r.Number("key code", 1, 254, code)) return false;
  e.a = static_cast<int32_t>(code);
  return true;
}

// The full int32_t range for the cursor means the casts below keep the parsed value unchanged.
bool ParseMouse(LineReader& r, std::string_view word, RecordedEvent& e) {
  int64_t v = 0;
  if (word == "move") {
    e.kind = RecordedKind::MouseMove;
    constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    if (!r.Number("cursor x", kLow, kHigh, v)) return false;
    e.a = static_cast<int32_t>(v);
    if (!r.Number("cursor y", kLow, kHigh, v)) return false;
    e.b = static_cast<int32_t>(v);
    return true;
  }
  if (word == "down" || word == "up") {
    e.kind = word == "down" ? RecordedKind::MouseDown : RecordedKind::MouseUp;
    if (!r.Number("mouse button", 1, 255, v)) return false;
    e.a = static_cast<int32_t>(v);
    return true;
  }
  return r.Fail(word.empty() ? "missing mouse event (move, down or up)"
                             : "unknown mouse event '" + std::string(word) + "' (expected move, down or up)");
}

// The pad number comes before on/off, as in "pad <n> on|off". Its range of 0 to kMaxGamepads - 1
// keeps InputPlayback::Advance's pads_[e.a] inside the array.
bool ParsePad(LineReader& r, RecordedEvent& e) {
  int64_t v = 0;
  if (!r.Number("pad number", 0, Platform::kMaxGamepads - 1, v)) return false;
  e.a = static_cast<int32_t>(v);
  const std::string_view word = r.Word();
  if (word == "off") {
    e.kind = RecordedKind::PadOff;
    return true;
  }
  if (word != "on") {
    return r.Fail(word.empty() ? "missing pad state (on or off)"
                               : "unknown pad state '" + std::string(word) + "' (expected on or off)");
  }
  e.kind = RecordedKind::PadOn;
  // The ranges here match the field widths, 0xFFFF for uint16_t buttons and 255 for the uint8_t
  // triggers, so each cast keeps the parsed value.
  if (!r.Number("pad buttons", 0, 0xFFFF, v)) return false;
  e.pad.buttons = static_cast<uint16_t>(v);
  if (!r.Number("left trigger", 0, 255, v)) return false;
  e.pad.leftTrigger = static_cast<uint8_t>(v);
  if (!r.Number("right trigger", 0, 255, v)) return false;
  e.pad.rightTrigger = static_cast<uint8_t>(v);
  // Axes are read in file order: left x, left y, right x, right y.
  int16_t* axes[] = {&e.pad.thumbLX, &e.pad.thumbLY, &e.pad.thumbRX, &e.pad.thumbRY};
  const char* names[] = {"left stick x", "left stick y", "right stick x", "right stick y"};
  for (int i = 0; i < 4; ++i) {
    if (!r.Number(names[i], -32768, 32767, v)) return false;
    *axes[i] = static_cast<int16_t>(v);
  }
  return true;
}

// Key codes are written as 0x%02X hex, which ParseInteger reads back, so a formatted line parses
// to an equal event.
size_t Format(const RecordedEvent& e, char* buffer, size_t size) {
  const auto frame = static_cast<unsigned long long>(e.frame);
  int n = 0;
  switch (e.kind) {
    case RecordedKind::KeyDown:
      n = std::snprintf(buffer, size, "%llu key down 0x%02X", frame, static_cast<unsigned>(e.a));
      break;
    case RecordedKind::KeyRepeat:
      n = std::snprintf(buffer, size, "%llu key repeat 0x%02X", frame, static_cast<unsigned>(e.a));
      break;
    case RecordedKind::KeyUp:
      n = std::snprintf(buffer, size, "%llu key up 0x%02X", frame, static_cast<unsigned>(e.a));
      break;
    case RecordedKind::MouseMove:
      n = std::snprintf(buffer, size, "%llu mouse move %d %d", frame, static_cast<int>(e.a), static_cast<int>(e.b));
      break;
    case RecordedKind::MouseDown:
      n = std::snprintf(buffer, size, "%llu mouse down %d", frame, static_cast<int>(e.a));
      break;
    case RecordedKind::MouseUp:
      n = std::snprintf(buffer, size, "%llu mouse up %d", frame, static_cast<int>(e.a));
      break;
    case RecordedKind::PadOff:
      n = std::snprintf(buffer, size, "%llu pad %d off", frame, static_cast<int>(e.a));
      break;
    case RecordedKind::FocusLost:
      n = std::snprintf(buffer, size, "%llu focus lost", frame);
      break;
    case RecordedKind::FocusGained:
      n = std::snprintf(buffer, size, "%llu focus gained", frame);
      break;
    case RecordedKind::PadOn:
      n = std::snprintf(buffer, size, "%llu pad %d on 0x%04X %u %u %d %d %d %d", frame, static_cast<int>(e.a),
                        static_cast<unsigned>(e.pad.buttons), static_cast<unsigned>(e.pad.leftTrigger),
                        static_cast<unsigned>(e.pad.rightTrigger), static_cast<int>(e.pad.thumbLX),
                        static_cast<int>(e.pad.thumbLY), static_cast<int>(e.pad.thumbRX),
                        static_cast<int>(e.pad.thumbRY));
      break;
  }
  // Returns the number of characters in the buffer. It is 0 on an snprintf error and size - 1 when
  // the text was truncated, so buffer[n] is always inside the buffer for Write's newline.
  if (n < 0) return 0;
  return static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
}

}  // namespace

bool ParseRecordedInput(std::string_view text, std::vector<RecordedEvent>& out, std::string& error) {
  out.clear();
  uint64_t lastFrame = 0;
  // Counts every line from 1, including blank and comment lines, so messages name the line as it
  // appears in the file.
  size_t number = 0;
  while (!text.empty()) {
    ++number;
    const size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // A final line without a newline is taken whole, which ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);

    LineReader r(line, number, error);
    const std::string_view first = r.Word();
    // Leading whitespace is skipped first, so "   # note" is also a comment.
    if (first.empty() || first[0] == '#') continue;

    RecordedEvent e;
    int64_t frame = 0;
    if (!ParseInteger(first, frame) || frame < 1) {
      return r.Fail("expected a frame number from 1, found '" + std::string(first) + "'");
    }
    e.frame = static_cast<uint64_t>(frame);
    // Equal frames are allowed, so one frame can carry several events; only a smaller frame number
    // is refused.
    if (e.frame < lastFrame) {
      return r.Fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame) +
                    "; frames must not go back");
    }
    lastFrame = e.frame;

    const std::string_view device = r.Word();
    bool ok = false;
    if (device == "key") {
      ok = ParseKey(r, r.Word(), e);
    } else if (device == "mouse") {
      ok = ParseMouse(r, r.Word(), e);
    } else if (device == "pad") {
      ok = ParsePad(r, e);
    } else if (device == "focus") {
      const std::string_view word = r.Word();
      ok = word == "lost" || word == "gained";
      if (ok) {
        e.kind = word == "lost" ? RecordedKind::FocusLost : RecordedKind::FocusGained;
      } else {
        // Fail's return value is unused here; ok stays false, so the check after the branch
        // returns false with this message.
        r.Fail(word.empty() ? "missing focus change (lost or gained)"
                            : "unknown focus change '" + std::string(word) + "' (expected lost or gained)");
      }
    } else {
      return r.Fail(device.empty() ? "missing event after the frame number (key, mouse, pad or focus)"
                                   : "unknown word '" + std::string(device) + "' (expected key, mouse, pad or focus)");
    }
    // The device parsers stop after their last field, so End is what rejects extra words.
    if (!ok || !r.End()) return false;
    out.push_back(e);
  }
  return true;
}

std::string FormatRecordedEvent(const RecordedEvent& event) {
  char buffer[kMaxLine];
  const size_t n = Format(event, buffer, sizeof buffer);
  return std::string(buffer, n);
}

// Closing first releases any file opened earlier. The header line starts with '#', so
// ParseRecordedInput skips it. Setting dirty_ makes the next Flush push the header.
bool InputRecorder::Open(const std::string& path, std::string& error) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::fputs("# Courtclash recorded input: <frame> key|mouse|pad|focus ... (format in README.md)\n", file_);
  dirty_ = true;
  return true;
}

void InputRecorder::Write(const RecordedEvent& event) {
  if (file_ == nullptr) return;
  char buffer[kMaxLine];
  const size_t n = Format(event, buffer, sizeof buffer);
  // Format returns at most sizeof buffer - 1, so the newline always fits.
  buffer[n] = '\n';
  std::fwrite(buffer, 1, n + 1, file_);
  dirty_ = true;
}

void InputRecorder::Flush() {
  if (file_ != nullptr && dirty_) std::fflush(file_);
  dirty_ = false;
}

// Leaves the recorder closed and not dirty, so later Write and Flush calls do nothing until the
// next Open.
void InputRecorder::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  dirty_ = false;
}

}  // namespace TarnEngine
