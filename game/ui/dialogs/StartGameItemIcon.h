#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// One chosen-tool slot of the start screen: the tool's picture, or a plus
// sign while the slot is empty. Follows "m48" while enabled; a tap on a
// filled slot (the Button on the same object) explains the tool.
class StartGameItemIcon : public eng::Component {
 public:
  // Template settings: "index" (slot 0 to 2), "icon" (image), "plusIcon" (object).
  int index = 0;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::GameObject> plusIcon;

  void Refresh();
  void OnClickItemIcon();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool mIsListening = false;
};
