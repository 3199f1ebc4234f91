#pragma once

#include <string>

namespace eng {
class GameObject;
}

// What both mission-item kinds share: the icon of their item and the pick-up.
class MissionItemIcon {
 public:
  static constexpr const char* ICON_FOLDER = "Img/Item/";
  // History type of a found mission item.
  static constexpr int HISTORY_FOUND_ITEM = 2;

  // The first sprite renderer of the object or its children shows the item.
  static void Show(eng::GameObject& item, const std::string& metaID);
  // Destroys the item, writes the history and opens the item dialog with
  // its fly-in.
  static void PickUp(eng::GameObject& item, const std::string& metaID);
};
