#pragma once

#include "engine/core/Component.h"

#include <string>

// Digit entry for developer cheats. The codes are kept, but the entry is not
// compared with them and the cheat button does nothing yet.
class CheatTool : public eng::Component {
 public:
  static constexpr const char* ADD_MONEY = "1213";
  static constexpr const char* ADD_BLOOD = "2131";
  static constexpr const char* ADD_TOOLS = "3121";
  static constexpr const char* ADD_ALL_WEAPONS = "12312";
  static constexpr const char* ADD_PILLS = "21321";
  static constexpr const char* ADD_ALL_DEFENCE = "32132";
  static constexpr const char* ADD_A_DAY = "113322";
  static constexpr const char* ADD_ALL_HISTORY = "221133";
  static constexpr const char* ADD_ALL_ITEMS = "1231231";
  static constexpr const char* FINISH_GAME = "3213213";

  // The digits entered so far.
  std::string password;

  void PushP1() { password += "1"; }
  void PushP2() { password += "2"; }
  void PushP3() { password += "3"; }
  void OnClickCheatBtn() {}
  void AddItemToBag(const std::string& metaID, int num) {
    (void)metaID;
    (void)num;
  }

 protected:
  void Start() override { password.clear(); }
};
