#pragma once

#include "engine/core/Component.h"

#include <string>

// Developer buttons that open the safe house's dialogs and change the clock.
class DevCommonBtn : public eng::Component {
 public:
  void OpenFixWorkshopDialog(const std::string& workShopType);
  void OpenToolWorkshopDialog();
  void OpenFoodWorkshopDialog();
  void OpenBedWorkshopDialog();
  // Opens the first chest record of the current building; with none, logs
  // and opens nothing (the chest dialog needs a real chest's UID).
  void OpenSearchChestDialog();
  void OpenSafeHouseStorageBoxDialog();
  void OpenGameLoseDialog();

  // Adds addMin game seconds (not minutes) and derives day, hour and minute;
  // buffs are left as they are.
  void AddGameTime(int addMin);
  void SendCDNotify();
  void FlyErrorMsg();
};
