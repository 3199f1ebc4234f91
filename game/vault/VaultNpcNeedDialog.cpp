/*
 * Shows what a candidate worker asks for and, on OK, sends the hire to the server. OnShow unpacks
 * the worker and two actions, then lists each need with the amount held; OnClickOkBtn checks the
 * needs locally before sending. The reply updates storehouse, hearts and animation, then runs the
 * accept or the refuse action and closes the dialog. Both buttons are ignored while another vault
 * request is under way.
 */
#include "game/vault/VaultNpcNeedDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultNetWork.h"
#include "game/vault/VaultPropItemUI.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/VaultWorkerAI.h"

#include <string>

namespace {

// Says that the hire did not succeed; used when the server processed the request but its result
// was not 1.
constexpr const char* REFUSED_TEXT = "没有雇成功";

int32_t VaultPower() {
  VaultSceneManager* manager = VaultSceneManager::instance();
  const VaultData* data = manager ? manager->Vault_Data.get() : nullptr;
  // Without a scene or its counters the power reads as 0, so a positive power need counts as
  // unmet.
  return data ? data->Power() : 0;
}

template <class T>
T AnyOr(const std::any& value, T fallback) {
  // The pointer form of any_cast gives null on a wrong or empty value instead of throwing. The
  // type must match exactly: a bare lambda is not found as a std::function and yields the
  // fallback.
  if (const T* held = std::any_cast<T>(&value)) return *held;
  return fallback;
}

}  // namespace

void VaultNpcNeedDialog::OnShow(const std::any& a1, const std::any& a2, const std::any& a3) {
  // Comes before the early returns, so a dialog shown again never keeps the previous candidate's
  // rows.
  RemoveAllListViewItem();
  worker = AnyOr<eng::Handle<VaultWorkerAI>>(a1, nullptr);
  ac_ok = AnyOr<std::function<void()>>(a2, nullptr);
  ac_refuse = AnyOr<std::function<void()>>(a3, nullptr);
  VaultWorkerAI* candidate = worker.get();
  if (candidate == nullptr) return;
  std::string templateName = candidate->gameObject().name();
  // Instances carry this suffix of 7 characters: Guard(Clone) becomes Guard, which then names the
  // head icon.
  if (const size_t clone = templateName.find("(Clone)"); clone != std::string::npos) templateName.erase(clone, 7);
  if (eng::Image* head = img_npc.get()) head->SetSpritePath("Img/Npc/HeadIcon_" + templateName);
  const std::map<std::string, int32_t>* needs = VaultPowerConfig::instance().GetNpcNeed(candidate->NeedGroupID);
  if (needs == nullptr) return;
  QFI18NManger& i18n = QuillframeFacade::I18N();
  std::string info = i18n.GetText("Tip_14");
  for (const auto& [prop, count] : *needs) {
    const bool power = prop.find("power") != std::string::npos;
    const int32_t held = power ? VaultPower() : VaultPropManager::instance().GetPropNum(prop);
    const std::string name = power ? i18n.GetText("Common_power") : i18n.GetText(prop + "_Name");
    // Rows need both the template and the panel; without them the needs are still named in the
    // text.
    if (prefab_propItem && obj_needPanel) {
      eng::GameObject* row = eng::Instantiate(*prefab_propItem, &obj_needPanel->transform());
      if (VaultPropItemUI* item = row ? row->GetComponent<VaultPropItemUI>() : nullptr) item->SetData(prop, held, count);
    }
    info += name + ",";
  }
  info.pop_back();
  if (eng::Text* text = text_npcInfo.get()) text->SetText(info);
}

void VaultNpcNeedDialog::OnClickOkBtn() {
  VaultSceneManager* manager = VaultSceneManager::instance();
  if (manager && manager->NetworkLoading()) return;
  VaultWorkerAI* candidate = worker.get();
  if (candidate == nullptr) return;
  const std::map<std::string, int32_t>* needs = VaultPowerConfig::instance().GetNpcNeed(candidate->NeedGroupID);
  // When something is lacking the click does nothing and the dialog stays open.
  if (needs == nullptr || !VaultGlobal::Can(*needs, VaultPower())) return;
  // The reply may arrive after the dialog is destroyed, so the callback holds a handle and not
  // this.
  eng::Handle<VaultNpcNeedDialog> self(this);
  VaultNetWork::instance().NPCNeedRequest(
      candidate->WorkerID, candidate->NeedGroupID_powerLevel, candidate->NeedGroupID,
      [self](const pb::HomeNPCTaskResponse& reply) {
        VaultNpcNeedDialog* dialog = self.get();
        if (dialog == nullptr) return;
        // Status tells whether the request went through, result whether the worker agreed. Items
        // and hearts are therefore updated for a refusal as well, using the amounts the server
        // reports.
        if (reply.status() == 0) {
          for (const pb::Item& item : reply.use_item())
            VaultPropManager::instance().RemoveProp(item.id(), static_cast<int32_t>(item.num()));
          VaultSceneManager* scene = VaultSceneManager::instance();
          if (scene) {
            if (VaultData* data = scene->Vault_Data.get()) data->SetHeart(static_cast<int32_t>(reply.heart()));
            scene->PlayFlyAni(EnFlyType::heart, dialog->worker.get());
          }
          // Each action runs once; the dialog forgets both.
          std::function<void()> accept = std::move(dialog->ac_ok);
          std::function<void()> refuse = std::move(dialog->ac_refuse);
          // A moved-from std::function has an unspecified value, so both are emptied explicitly.
          dialog->ac_ok = nullptr;
          dialog->ac_refuse = nullptr;
          if (reply.result() == 1) {
            if (accept) accept();
          } else {
            QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, std::string(REFUSED_TEXT));
            if (refuse) refuse();
          }
        }
        // Reached for every status; a non-zero one closes the dialog without running either
        // action.
        dialog->Close();
      });
}

void VaultNpcNeedDialog::OnClickCancelBtn() {
  VaultSceneManager* manager = VaultSceneManager::instance();
  if (manager && manager->NetworkLoading()) return;
  // Cancelling only closes: the refuse action is kept for a refusal by the server.
  Close();
}

void VaultNpcNeedDialog::RemoveAllListViewItem() {
  eng::GameObject* panel = obj_needPanel.get();
  if (panel == nullptr) return;
  // Destruction is deferred, so the child list does not shrink while the loop walks it.
  for (eng::Transform* child : panel->transform().children()) {
    child->gameObject().SetActive(false);  // gone from layout at once; destroyed at the end of the frame
    eng::Destroy(&child->gameObject());
  }
}

void VaultNpcNeedDialog::Awake() {
  DialogUtils::BindButton(mOkBtn.get(), *this, &VaultNpcNeedDialog::OnClickOkBtn);
  DialogUtils::BindButton(mCancelBtn.get(), *this, &VaultNpcNeedDialog::OnClickCancelBtn);
}

void VaultNpcNeedDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("img_npc")) img_npc = fields.FindComponent<eng::Image>("img_npc", "Image");
  if (fields.Has("text_npcName")) text_npcName = fields.FindComponent<eng::Text>("text_npcName", "Text");
  if (fields.Has("text_npcInfo")) text_npcInfo = fields.FindComponent<eng::Text>("text_npcInfo", "Text");
  if (fields.Has("obj_needPanel")) obj_needPanel = fields.FindObject("obj_needPanel");
  if (fields.Has("prefab_propItem")) {
    const std::string path = fields.GetString("prefab_propItem");
    // The field holds a resource path, not an object below the dialog. A failed load is logged and
    // leaves the template empty, which OnShow tolerates.
    prefab_propItem = eng::Resources::Load<eng::Prefab>(path);
    if (!prefab_propItem) eng::Log::Error(fields.context() + ": no row template \"" + path + "\"");
  }
  if (fields.Has("okBtn")) mOkBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
  if (fields.Has("cancelBtn")) mCancelBtn = fields.FindComponent<eng::Button>("cancelBtn", "Button");
}
