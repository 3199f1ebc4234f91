/*
 * Parses the command line in one pass from left to right, starting from the struct's defaults and
 * stopping at the first bad argument. Each argument is split into a flag and an optional inline
 * value, then matched in the if chain, where takeValue or noValue settles whether a value belongs
 * to it. An option given twice keeps its last value, and --help does not end the parsing, so a
 * later mistake still fails.
 */
#include "engine/runner/LaunchOptions.h"

#include <charconv>
#include <cmath>

namespace eng {

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text and
// a value that does not fit T. Since out may already be changed on failure, callers drop the
// result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::string value;
    bool hasInlineValue = false;
    // Splits at the first '=' only, so "--script=a=b" gives the value "a=b". Arguments without the
    // leading "--" are left whole.
    if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      hasInlineValue = true;
    }
    // Without an inline value this consumes the next argument, moving the loop's own index so that
    // it is not parsed as a flag. It is taken even when it begins with a dash: "--frames -5" reads
    // "-5", which the range check then refuses.
    auto takeValue = [&]() -> bool {
      if (hasInlineValue) return true;
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    auto noValue = [&]() -> bool {
      if (hasInlineValue) error = flag + " takes no value";
      return !hasInlineValue;
    };

    if (flag == "--headless") {
      if (!noValue()) return std::nullopt;
      o.headless = true;
    } else if (flag == "--help" || flag == "-h") {
      if (!noValue()) return std::nullopt;
      o.help = true;
    } else if (flag == "--frames") {
      if (!takeValue()) return std::nullopt;
      if (!ParseNumber(value, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, got \"" + value + "\"";
        return std::nullopt;
      }
    } else if (flag == "--fixed-dt") {
      if (!takeValue()) return std::nullopt;
      // from_chars accepts "inf" and "nan". The isfinite test is needed for nan, which would pass
      // both range comparisons because they are false for it.
      if (!ParseNumber(value, o.fixedDt) || !std::isfinite(o.fixedDt) || o.fixedDt <= 0.0 || o.fixedDt > 1.0) {
        error = "--fixed-dt needs seconds per frame above 0 and at most 1, got \"" + value + "\"";
        return std::nullopt;
      }
    } else if (flag == "--script") {
      if (!takeValue()) return std::nullopt;
      if (value.empty()) {
        error = "--script needs a path";
        return std::nullopt;
      }
      o.scriptFile = value;
    } else if (flag == "--screenshot") {
      if (!takeValue()) return std::nullopt;
      if (value.empty()) {
        error = "--screenshot needs a path";
        return std::nullopt;
      }
      o.screenshotFile = value;
    } else if (flag == "--data-dir") {
      if (!takeValue()) return std::nullopt;
      if (value.empty()) {
        error = "--data-dir needs a path";
        return std::nullopt;
      }
      o.dataDir = value;
    } else if (flag == "--server") {
      if (!takeValue()) return std::nullopt;
      if (value.rfind("https://", 0) != 0) {
        error = "--server needs an https address, got \"" + value + "\"";
        return std::nullopt;
      }
      o.serverUrl = value;
    } else if (flag == "--seed") {
      if (!takeValue()) return std::nullopt;
      // Unsigned, so from_chars refuses a minus sign, and 4294967296 is out of range. Parsed into
      // a local first because o.seed is an optional: seed 0 stays distinct from no seed.
      uint32_t seed = 0;
      if (!ParseNumber(value, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, got \"" + value + "\"";
        return std::nullopt;
      }
      o.seed = seed;
    } else {
      // Quotes the argument as typed, with any "=value" part; i has not moved because no value was
      // taken.
      error = "unknown option \"" + args[i] + "\"";
      return std::nullopt;
    }
  }
  return o;
}

std::string LaunchOptions::Usage() {
  return "Usage: zombie-survival [options]\n"
         "  --headless         run without a window (software rendering)\n"
         "  --frames N         stop after N frames\n"
         "  --fixed-dt S       advance S seconds per frame instead of real time\n"
         "  --script FILE      play scripted input from FILE\n"
         "  --screenshot FILE  write a PNG of the last frame to FILE\n"
         "  --data-dir DIR     keep saves and settings in DIR\n"
         "  --server URL       send game-server requests to URL (https)\n"
         "  --seed N           seed the random numbers with N\n"
         "  --help             show this text\n";
}

}  // namespace eng
