/*
 * Parses the command line in one left-to-right pass. Arguments starting with -- are matched
 * against a table of switches, each with a function that validates and stores its value. Any other
 * argument is tried as one of the game's own words. A switch's value comes after = or from the
 * next argument, which is then consumed so it is never read as a game word. No problem stops
 * parsing: each becomes a warning line and the switch is skipped.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace TarnEngine {
namespace {

// The whole text must be the number: from_chars stops at the first non-digit, so "12x" fails
// because ptr is left at x, and an out-of-range value sets ec.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first colon: "2:out.scn" gives frame 2 and path out.scn, while "2:", ":x" and
// "0:x" are rejected and "2:C:/a" keeps C:/a as the path.
bool ParseFrameRequest(const std::string& text, FrameRequest& out) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon + 1 >= text.size()) return false;
  if (!ParseNumber(text.substr(0, colon), out.frame) || out.frame == 0) return false;
  out.path = text.substr(colon + 1);
  return true;
}

// When takesValue is false, apply receives an empty string.
struct Switch {
  std::string_view name;
  bool takesValue;
  // Returns false when the value is not valid.
  std::function<bool(Options&, const std::string&)> apply;
};

// Built once, on the first call.
const std::vector<Switch>& Switches() {
  static const std::vector<Switch> kSwitches = {
      {"--frames", true, [](Options& o, const std::string& v) {
         uint64_t n = 0;
         if (!ParseNumber(v, n) || n == 0) return false;
         o.frames = n;
         return true;
       }},
      {"--fixed-dt", true, [](Options& o, const std::string& v) {
         float s = 0.0f;
         char* end = nullptr;
         s = std::strtof(v.c_str(), &end);
         // The whole text must be consumed and the result finite and non-negative: "0.016" and "0"
         // pass, "-1", "inf" and "1s" fail.
         if (v.empty() || *end != '\0' || !std::isfinite(s) || s < 0.0f) return false;
         o.fixedDt = s;
         return true;
       }},
      {"--seed", true, [](Options& o, const std::string& v) {
         uint32_t n = 0;
         if (!ParseNumber(v, n)) return false;
         o.seed = n;
         return true;
       }},
      {"--headless", false, [](Options& o, const std::string&) { return o.headless = true; }},
      {"--unpaced", false, [](Options& o, const std::string&) { return o.unpaced = true; }},
      {"--help", false, [](Options& o, const std::string&) { return o.help = true; }},
      {"--version", false, [](Options& o, const std::string&) { return o.version = true; }},
      {"--start", true, [](Options& o, const std::string& v) {
         o.start = v;
         return !v.empty();
       }},
      {"--dump", true, [](Options& o, const std::string& v) {
         FrameRequest r;
         if (!ParseFrameRequest(v, r)) return false;
         o.dumps.push_back(r);
         return true;
       }},
      {"--screenshot", true, [](Options& o, const std::string& v) {
         FrameRequest r;
         if (!ParseFrameRequest(v, r)) return false;
         o.screenshots.push_back(r);
         return true;
       }},
      {"--input", true, [](Options& o, const std::string& v) {
         o.inputPath = v;
         return !v.empty();
       }},
      {"--record", true, [](Options& o, const std::string& v) {
         o.recordPath = v;
         return !v.empty();
       }},
  };
  return kSwitches;
}

}  // namespace

// E.g. "1280" gives 1280, "720px" gives 720 and text without leading digits gives 0.
int32_t ParseLeadingInt(const std::string& text) { return static_cast<int32_t>(std::atoi(text.c_str())); }

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A prefix test: true only when the argument begins with --.
    if (arg.rfind("--", 0) == 0) {
      std::string name = arg;
      std::string value;
      bool inlineValue = false;
      // The inline form, e.g. --frames=5, splits at the first = and never consumes the next
      // argument.
      if (const size_t eq = arg.find('='); eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
        inlineValue = true;
      }
      const Switch* found = nullptr;
      for (const Switch& s : Switches()) {
        if (s.name == name) found = &s;
      }
      if (found == nullptr) {
        options.warnings.push_back("unknown switch " + arg + " ignored (see --help)");
        continue;
      }
      // E.g. "--frames 5" takes "5"; "--frames" as the last argument only warns.
      if (found->takesValue && !inlineValue) {
        if (i + 1 >= args.size()) {
          options.warnings.push_back("switch " + name + " needs a value; ignored");
          continue;
        }
        // Advancing i here keeps the value from being examined again as an argument.
        value = args[++i];
      }
      if (!found->apply(options, value)) {
        options.warnings.push_back("bad value '" + value + "' for " + name + "; ignored");
      }
      continue;
    }
    // The game's own words: exactly "window", or a first letter w or h with a number.
    if (arg == "window") {
      options.windowed = true;
    } else if (!arg.empty() && arg[0] == 'w') {
      options.width = ParseLeadingInt(arg.substr(1));
    } else if (!arg.empty() && arg[0] == 'h') {
      options.height = ParseLeadingInt(arg.substr(1));
    }
  }
  return options;
}

Options ParseOptions(int argc, char** argv) {
  std::vector<std::string> args;
  // argv[0], the program name, is skipped.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseOptions(args);
}

const char* UsageText() {
  return "Usage: courtclash [window] [w<width>] [h<height>] [switches]\n"
         "\n"
         "  window            start in a window instead of full screen\n"
         "  w<width>          window width in pixels (e.g. w1280)\n"
         "  h<height>         window height in pixels (e.g. h720)\n"
         "\n"
         "Automation switches:\n"
         "  --frames N        end after frame N, as the quit action would\n"
         "  --fixed-dt S      use S seconds as every frame's time step\n"
         "  --seed N          seed the random streams (default: from the clock)\n"
         "  --headless        no visible window, no display or sound device needed\n"
         "  --unpaced         no vsync and no 60 Hz frame cap\n"
         "  --start NAME      begin with scene NAME instead of the one Assets/Scenes/.init names\n"
         "  --dump N:PATH     after frame N, write the current scene to PATH (repeatable)\n"
         "  --screenshot N:PATH  after frame N is rendered, save it as a PNG (repeatable)\n"
         "  --input PATH      play recorded input from PATH instead of the devices\n"
         "  --record PATH     record every input event to PATH\n"
         "  --version         print the game's version\n"
         "  --help            this text\n";
}

}  // namespace TarnEngine
