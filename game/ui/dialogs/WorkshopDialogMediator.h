#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <string>

// Rules of the workshop dialogs: repair and level-up ("m59"), crafting one
// recipe ("m60") and sleeping in the bed ("m61"). The dialogs enable their
// buttons only when the player can pay; only crafting counts again. Nothing
// is saved here: the next save point of the run writes the records.
// Made once at boot and kept for the life of the process.
class WorkshopDialogMediator : public QFMediatorBasic {
 public:
  WorkshopDialogMediator() = default;

  void RegisterEvent() override;

  // Raises the workshop of that type by one level (0 to 1 is the repair).
  void OnReceiveLevelupShop(const std::string& workshopType);
  // Crafts one batch of the product, or logs and changes nothing when the bag is short.
  void OnReceiveClickCombineBtn(const std::string& productId);
  // Sleeps with option index of the current bed level.
  void OnReceiveClickSleepBtn(int index);

  // Language key of the level-up message, and the sleep buff.
  static constexpr const char* LEVEL_UP_FLY_MSG = "FlyMsg_01";
  static constexpr float EXTRA_GAIN_DELAY = 1.0f;
};
