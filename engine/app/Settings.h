#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The settings file (a flat JSON object) with command-line overrides on top.
// Keys are the game's ("serverAddress", "caFile", "dataDir", "language", "seed", ...).
class Settings {
 public:
  // Reads the file; a missing file is fine, a malformed one is logged and ignored.
  static bool LoadFile(const std::filesystem::path& file);
  static void Clear();

  static bool Has(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static double GetDouble(std::string_view key, double fallback = 0.0);
  static bool GetBool(std::string_view key, bool fallback = false);

  // Overrides (command line, tests); kept as text, converted on read.
  static void Set(std::string_view key, std::string value);
};

}  // namespace eng
