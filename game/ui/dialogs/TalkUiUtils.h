#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// Small widget chores shared by the NPC, mission, talk and lift dialogs. Each
// does nothing for a widget that is not there.
class TalkUiUtils {
 public:
  // Sets the sprite of that resource path; at its native size when asked.
  static void ShowSprite(eng::Image* image, const std::string& path, bool nativeSize);
  static void SetText(eng::Text* label, const std::string& text);
  static void SetActive(eng::GameObject* object, bool active);
  // The language text of key.
  static std::string I18N(const std::string& key);

  TalkUiUtils() = delete;
};
