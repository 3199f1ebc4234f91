#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class GameObject;
}  // namespace eng

// One hero's pair of buttons in the hero dialog: choose (unlocked hero) or
// unlock (locked hero). Redraws when it starts and on every "m48".
class ChoiceHeroBtnSwith : public eng::Component {
 public:
  // Template settings: "heroType" (hero number), "unlockBtn", "choiceBtn"
  // (objects with a Button), "unlockShopMetaID" (the shop row the unlock
  // button names).
  int heroType = 0;
  eng::Handle<eng::GameObject> unlockBtn;
  eng::Handle<eng::GameObject> choiceBtn;
  std::string unlockShopMetaID;

  void Refresh();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClickChoice();
  void OnClickUnlock();

  bool mIsListening = false;
};
