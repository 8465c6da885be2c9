#pragma once
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace TarnEngine::Testing {

// Writes a 16-bit stereo 44100 Hz sine as a WAV file. SDL_mixer recognises the
// format by its header, so the file may carry the ".ogg" name the asset listing wants.
inline void WriteTone(const std::string& path, double seconds, double amplitude, double hertz = 441.0) {
  constexpr uint32_t kRate = 44100;
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::vector<int16_t> samples;
  samples.reserve(frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    const double value = amplitude * 32767.0 * std::sin(2.0 * M_PI * hertz * i / kRate);
    const auto sample = static_cast<int16_t>(std::lround(value));
    samples.push_back(sample);
    samples.push_back(sample);
  }
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(kRate);
  u32(kRate * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

}  // namespace TarnEngine::Testing
