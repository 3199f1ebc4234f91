#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// One of the tool dialog's three slots: its tool's picture or a plus sign,
// and a frame while it is the selected slot. A tap (the Button on the same
// object) selects it ("m72"). Redraws when it first starts and on every
// "m48" while enabled, not when merely enabled again.
class ChoiceToolsLeftSideIcon : public eng::Component {
 public:
  // Template settings: "index" (0 to 2), "selectFrame", "addPlusIcon"
  // (objects), "icon" (image).
  int index = 0;
  eng::Handle<eng::GameObject> selectFrame;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::GameObject> addPlusIcon;

  void Refresh();
  void OnClickItemIcon();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool mIsListening = false;
};
