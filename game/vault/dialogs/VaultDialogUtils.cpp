/*
 * Gives the vault's dialogs one null-tolerant way to the scene, its counters, the shared services
 * and their widgets. Everything about the vault goes through the scene manager's instance, looked
 * up anew on each call, so nothing here holds state or goes stale when the scene changes. Reads
 * fall back to a neutral value and writes are dropped when the scene or its data is absent.
 */
#include "game/vault/dialogs/VaultDialogUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultSceneManager.h"

#include <string>
#include <vector>

namespace {

// Null both without a scene and for a scene that has no data object; the getters below turn either
// case into 0 and the setters into a no-op.
VaultData* Counters() {
  VaultSceneManager* scene = VaultSceneManager::instance();
  return scene ? scene->Vault_Data.get() : nullptr;
}

}  // namespace

VaultSceneManager* VaultDialogUtils::Scene() { return VaultSceneManager::instance(); }

bool VaultDialogUtils::Busy() {
  VaultSceneManager* scene = Scene();
  // Outside the vault the answer is false, so buttons there are not blocked.
  return scene != nullptr && scene->NetworkLoading();
}

int32_t VaultDialogUtils::Power() {
  VaultData* counters = Counters();
  return counters ? counters->Power() : 0;
}

void VaultDialogUtils::SetPower(int32_t value) {
  if (VaultData* counters = Counters()) counters->SetPower(value);
}

int32_t VaultDialogUtils::Heart() {
  VaultData* counters = Counters();
  return counters ? counters->Heart() : 0;
}

void VaultDialogUtils::SetHeart(int32_t value) {
  if (VaultData* counters = Counters()) counters->SetHeart(value);
}

std::string VaultDialogUtils::Text(const std::string& key) { return QuillframeFacade::I18N().GetText(key); }

void VaultDialogUtils::ShowError(const std::string& key) {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, Text(key));
}

void VaultDialogUtils::PopVaultDialog(std::string_view name) {
  QFDialogManger* dialogs = QFDialogManger::instance();
  // Without a dialog manager nothing opens, and the time scale is left alone too.
  if (dialogs == nullptr) return;
  dialogs->PopDialog(name);
  QFTimeScale::instance().Resume();
}

void VaultDialogUtils::SetText(eng::Text* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void VaultDialogUtils::SetActive(eng::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

eng::Handle<eng::Text> VaultDialogUtils::ReadText(const eng::PrefabFields& fields, const char* key) {
  // Has is asked first, so a template may leave the field out: the handle is then empty and
  // SetText skips it.
  return eng::Handle<eng::Text>(fields.Has(key) ? fields.FindComponent<eng::Text>(key, "Text") : nullptr);
}

eng::Handle<eng::Button> VaultDialogUtils::ReadButton(const eng::PrefabFields& fields, const char* key) {
  return eng::Handle<eng::Button>(fields.Has(key) ? fields.FindComponent<eng::Button>(key, "Button") : nullptr);
}

eng::Handle<eng::Image> VaultDialogUtils::ReadImage(const eng::PrefabFields& fields, const char* key) {
  return eng::Handle<eng::Image>(fields.Has(key) ? fields.FindComponent<eng::Image>(key, "Image") : nullptr);
}

eng::Handle<eng::GameObject> VaultDialogUtils::ReadObject(const eng::PrefabFields& fields, const char* key) {
  return eng::Handle<eng::GameObject>(fields.Has(key) ? fields.FindObject(key) : nullptr);
}

int32_t VaultDialogUtils::ReadRoomId(const std::any& arg, std::string_view who) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must be
  // exactly int: a long or a string holding a number is refused as well.
  if (const auto* id = std::any_cast<int>(&arg)) return *id;
  eng::Log::Error(std::string(who) + ": expected a room id, got " +
                  (arg.has_value() ? std::string(arg.type().name()) : std::string("nothing")));
  return 0;
}

void VaultDialogUtils::DestroyChildren(eng::GameObject* parent) {
  if (parent == nullptr) return;
  // The loop walks its own vector, so changes to the parent's child list cannot upset it.
  const std::vector<eng::Transform*> children = parent->transform().children();
  for (eng::Transform* child : children) {
    // Destruction waits for the end of the frame. Without hiding, old rows would stay visible
    // beside new ones added in the same frame, as VaultRoomWorkDialog does.
    child->gameObject().SetActive(false);
    eng::Destroy(&child->gameObject());
  }
}
