#pragma once

#include "game/framework/QFDialogBasic.h"

#include <string>

class MetaShopItem;

// "ChoiceHeroDialog": one card per hero (ChoiceHeroBtnSwith) with a choose
// button for an unlocked hero and an unlock button for a locked one. An
// unlock is confirmed in "DiamondConfirmDialog", checked against the
// balance here and carried out by ChoiceHeroDialogMediator ("m54").
class ChoiceHeroDialog : public QFDialogBasic {
 public:
  void OnClickChoiceBtn(int _choiceHereType);
  void OnClickUnlockBtn(const std::string& _unlockHeroMetaID);
  void OnConfirmUnlockHero();

  // The price and its currency as shown in the confirmation: "150 diamonds".
  static std::string GetCharacterCostPrice(const MetaShopItem& meta);

 private:
  const MetaShopItem* mUnlockHeroMeta = nullptr;
};
