#pragma once

// The developer setting: the developer scenes, their entry on the welcome
// screen and every developer button exist only while it is on. The shipped
// settings turn it off.
class DevToolsSetting {
 public:
  static constexpr const char* SETTING_KEY = "developerTools";

  static bool IsOn();
};
