#pragma once

#include "engine/core/Handle.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Button;
class GameObject;
class Image;
class PrefabFields;
class Text;
}  // namespace eng
class VaultSceneManager;

// What the vault's room dialogs share: the scene they belong to, its busy
// state and counters, the refusal messages and small label chores. Each
// label chore does nothing for a widget that is not there.
class VaultDialogUtils {
 public:
  // The vault scene's manager; null outside the vault.
  static VaultSceneManager* Scene();
  // A vault request is under way: every button does nothing.
  static bool Busy();
  // The vault's power as its counter shows it; 0 outside the vault.
  static int32_t Power();
  static void SetPower(int32_t value);
  static void SetHeart(int32_t value);
  static int32_t Heart();

  // The language text of key.
  static std::string Text(const std::string& key);
  // The text of key shown at once in red ("m4").
  static void ShowError(const std::string& key);
  // Opens a dialog by name and lets game time run on, as every vault opener does.
  static void PopVaultDialog(std::string_view name);

  static void SetText(eng::Text* label, const std::string& text);
  static void SetActive(eng::GameObject* object, bool active);
  // Hides every child of parent at once and destroys it at the end of the frame.
  static void DestroyChildren(eng::GameObject* parent);

  // A room id argument (an int); anything else is logged under who and gives 0.
  static int32_t ReadRoomId(const std::any& arg, std::string_view who);

  // Template fields by key; none when the field is absent.
  static eng::Handle<eng::Text> ReadText(const eng::PrefabFields& fields, const char* key);
  static eng::Handle<eng::Button> ReadButton(const eng::PrefabFields& fields, const char* key);
  static eng::Handle<eng::Image> ReadImage(const eng::PrefabFields& fields, const char* key);
  static eng::Handle<eng::GameObject> ReadObject(const eng::PrefabFields& fields, const char* key);

  VaultDialogUtils() = delete;
};
