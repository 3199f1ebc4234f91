/*
 * Shows a mission item's picture, name and description, and on closing can lead on to the dialogue
 * the item triggers. OnShow stores the item ID and the fly flag, and OnHide acts only if that flag
 * is set. PlayFlyAnimation then sends a copy of the icon to the interphone button and opens the
 * dialogue when the copy has vanished; if it cannot start, OnHide opens the dialogue directly.
 */
#include "game/ui/dialogs/MissionItemInfoDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaMissionItem.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/TalkUiUtils.h"

void MissionItemInfoDialog::OnShow(const std::any& a1, const std::any& a2) {
  mMissionID = DialogUtils::ReadText(a1, "MissionItemInfoDialog");
  mMeta = MetaMissionItemConfig::instance().GetMissionItem(mMissionID);
  // The pointer form of any_cast gives null instead of throwing, so a missing or non-bool argument
  // simply means no flight.
  const bool* fly = std::any_cast<bool>(&a2);
  mIsShowFlyAnimation = fly != nullptr && *fly;
  TalkUiUtils::ShowSprite(icon.get(), "Img/Item/" + mMissionID, false);
  TalkUiUtils::SetText(titleTF.get(), TalkUiUtils::I18N(mMissionID + "_Name"));
  TalkUiUtils::SetText(descTF.get(), TalkUiUtils::I18N(mMissionID + "_Desc"));
}

void MissionItemInfoDialog::OnHide() {
  if (!mIsShowFlyAnimation) return;
  // Cleared before anything starts, so another hide without a new show does not trigger the
  // dialogue twice.
  mIsShowFlyAnimation = false;
  // Exactly one path leads to the dialogue: this call when no flight started, or the end of the
  // flight otherwise.
  if (!PlayFlyAnimation()) TryToPopDialogue(mMissionID);
}

bool MissionItemInfoDialog::PlayFlyAnimation() {
  eng::GameObject* canvas = eng::GameObject::Find(CANVAS_PATH);
  eng::Transform* interphone = canvas != nullptr ? canvas->transform().Find(INTERPHONE_PATH) : nullptr;
  eng::Image* source = icon.get();
  // A missing canvas leaves interphone null as well, so past this check canvas can be
  // dereferenced.
  if (interphone == nullptr || source == nullptr) {
    eng::Log::Warning("MissionItemInfoDialog: no walkie-talkie button in the scene, the item does not fly");
    return false;
  }
  // The copy hangs below the canvas rather than the dialog, so it can go on flying while the
  // dialog closes. It takes over the icon's size and position to start where the icon was.
  eng::GameObject* copy = eng::GameObject::Create("MissionItemFly", &canvas->transform());
  eng::RectTransform& rect = eng::RectTransform::Of(*copy);
  rect.SetSizeDelta(eng::RectTransform::Of(source->gameObject()).sizeDelta());
  copy->transform().SetPosition(source->transform().position());
  copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  auto* picture = copy->AddComponent<eng::Image>();
  picture->SetSprite(source->sprite());
  picture->SetPreserveAspect(true);

  eng::Tweens::Move(copy->transform(), interphone->position(), MOVE_TIME)->SetDelay(MOVE_DELAY);
  eng::Tweens::Fade(
      picture, [picture] { return picture->color(); }, [picture](const eng::Color& c) { picture->SetColor(c); }, 0.2f,
      VANISH_TIME)
      ->SetDelay(VANISH_DELAY);
  // The completion callback may run after the dialog is gone, so it captures the copy's handle and
  // its own copy of the ID, not this.
  const eng::Handle<eng::GameObject> flying = copy;
  const std::string missionID = mMissionID;
  // Shrinking has the same delay and duration as the fade above, so its completion marks the end
  // of both.
  eng::Tweens::Scale(copy->transform(), {0.2f, 0.2f, 0.2f}, VANISH_TIME)
      ->SetDelay(VANISH_DELAY)
      ->OnComplete([flying, missionID] {
        if (eng::GameObject* done = flying.get()) eng::Destroy(done);
        TryToPopDialogue(missionID);
      });
  return true;
}

// Items without a triggered dialogue end here. Otherwise the dialogue is entered in the history
// first and then opened, with true where MissionHistoryCellRender passes false for a replay.
void MissionItemInfoDialog::TryToPopDialogue(const std::string& missionID) {
  const MetaMissionItem* meta = MetaMissionItemConfig::instance().GetMissionItem(missionID);
  if (meta == nullptr || meta->triggerDialougeID.empty()) return;
  if (GameVo* game = VoManger::instance().gameVo.get()) {
    game->TryToAddHistory(meta->triggerDialougeID, TalkHistoryVo::TYPE_DIALOGUE);
  }
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, meta->triggerDialougeID, true);
  }
}

void MissionItemInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  // Without an icon the dialog still works, but PlayFlyAnimation has nothing to copy and returns
  // false.
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("titleTF")) titleTF = fields.FindComponent<eng::Text>("titleTF", "Text");
  if (fields.Has("descTF")) descTF = fields.FindComponent<eng::Text>("descTF", "Text");
}
