#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TarnEngine {

// A request to act on one frame, e.g. "--dump 2:out.scn".
struct FrameRequest {
  uint64_t frame = 0;
  std::string path;
};

// Everything the command line says. The game's own words ("window", w<width>,
// h<height>) and the automation switches ("--frames N" and friends) are parsed in one
// pass so that a switch's value is never read as a game word.
struct Options {
  // The game's own words.
  bool windowed = false;
  std::optional<int32_t> width;
  std::optional<int32_t> height;

  // Automation switches. None of them changes a normal start.
  std::optional<uint64_t> frames;
  std::optional<float> fixedDt;
  std::optional<uint32_t> seed;
  bool headless = false;
  bool unpaced = false;
  bool help = false;
  bool version = false;
  std::string start;
  std::vector<FrameRequest> dumps;
  std::vector<FrameRequest> screenshots;
  std::string inputPath;
  std::string recordPath;

  // One line per switch that was not understood (unknown, or a bad value).
  std::vector<std::string> warnings;
};

Options ParseOptions(const std::vector<std::string>& args);
Options ParseOptions(int argc, char** argv);

// C atoi semantics: optional sign and leading digits; 0 if there are none.
int32_t ParseLeadingInt(const std::string& text);

const char* UsageText();

}  // namespace TarnEngine
