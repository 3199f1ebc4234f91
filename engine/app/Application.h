#pragma once

#include "engine/app/Screen.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Facts about the running program and the device.
class Application {
 public:
  static std::string version();   // the project version, "0.1.0"
  static std::string platform();  // "Linux"
  // The user's language as an English word from the locale ("English",
  // "ChineseSimplified", "ChineseTraditional", "Japanese", ...; "Unknown").
  static std::string systemLanguage();
  // Made once (random, 32 hex digits) and kept in the data folder.
  static std::string deviceUniqueIdentifier();

  // The user data folder: --data-dir, else the "dataDir" setting, else
  // $XDG_DATA_HOME/zombie-survival (~/.local/share/zombie-survival). Created on first use.
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);
  // The application package: the content folder beside the executable.
  static const std::filesystem::path& contentPath();
  static void SetContentPath(const std::filesystem::path& path);

  // Opens an https:// address in the desktop's browser, started without a
  // shell. Anything else is refused (false, logged).
  static bool OpenURL(std::string_view url);

  // Quit at the end of the frame (see Runtime::RequestQuit).
  static void Quit();
  static bool isQuitting();

  static bool isHeadless();
  static void SetHeadless(bool headless);
};

}  // namespace eng
