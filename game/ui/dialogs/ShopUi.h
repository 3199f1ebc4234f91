#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class GameObject;
class Image;
class PrefabFields;
class Text;
}  // namespace eng
class MetaShopItem;

// Small helpers shared by the shop, treasure-box, daily-reward and sign-in
// dialogs: template fields that may be left out, texts from the language
// tables and the floating messages.
class ShopUi {
 public:
  static eng::Handle<eng::GameObject> Object(const eng::PrefabFields& fields, const char* key);
  static eng::Handle<eng::Text> TextField(const eng::PrefabFields& fields, const char* key);
  static eng::Handle<eng::Button> ButtonField(const eng::PrefabFields& fields, const char* key);
  static eng::Handle<eng::Image> ImageField(const eng::PrefabFields& fields, const char* key);

  // Each does nothing when the part is missing.
  static void SetActive(const eng::Handle<eng::GameObject>& part, bool active);
  static void SetActive(const eng::Handle<eng::Button>& part, bool active);
  static void SetText(const eng::Handle<eng::Text>& part, const std::string& text);
  static void SetInteractable(const eng::Handle<eng::Button>& part, bool interactable);

  // The text of key in the current language.
  static std::string I18N(const std::string& key);
  // "FlyMsg_02" with the name text of metaID and the count.
  static std::string GainText(const std::string& metaID, int num);
  static void ShowErrorMsg(const std::string& key);
  static void ShowFlyMsgWithDelay(const std::string& text, float delay);

  // The shop row of id; logged when missing.
  static const MetaShopItem* ShopRow(const std::string& id, const char* who);
  // Buys `row` through `buy`: a diamond row asks first with the text of
  // confirmKey (its price as {0}); too few diamonds or coins show
  // "Error_04" or "Error_05" instead.
  static void Purchase(const MetaShopItem& row, const std::string& confirmKey, std::function<void()> buy);

  ShopUi() = delete;
};
