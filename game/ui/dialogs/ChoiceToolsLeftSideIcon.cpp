/*
 * Draws one slot from the blackboard and reports taps on it. OnClickItemIcon changes nothing
 * itself: it broadcasts the slot's index, ChoiceToolsDialogMediator moves the selection, and the
 * OUT_GAME_VO_CHANGE it sends leads back to Refresh. The listener lives from OnEnable to
 * OnDisable, with mIsListening keeping the two paired.
 */
#include "game/ui/dialogs/ChoiceToolsLeftSideIcon.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <optional>
#include <string>

void ChoiceToolsLeftSideIcon::Refresh() {
  const BlackBoardVo* board = VoManger::instance().blackBoard.get();
  if (!board || index < 0 || index >= static_cast<int>(board->choiceToolSelectMetaIDs.size())) return;
  // The frame does not depend on the content: an empty slot can be the selected one and then shows
  // both frame and plus sign.
  if (eng::GameObject* frame = selectFrame.get()) frame->SetActive(board->choiceToolSelectIndex == index);
  const std::optional<std::string>& id = board->choiceToolSelectMetaIDs[static_cast<std::size_t>(index)];
  // An empty slot keeps its last sprite and only hides the picture. The native size comes from the
  // sprite, so it is set after the path.
  if (eng::Image* picture = icon.get()) {
    if (id) {
      picture->SetSpritePath("Img/Item/" + *id);
      picture->SetNativeSize();
    }
    picture->gameObject().SetActive(id.has_value());
  }
  if (eng::GameObject* plus = addPlusIcon.get()) plus->SetActive(!id.has_value());
}

void ChoiceToolsLeftSideIcon::OnClickItemIcon() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_LEFT_ICON, index);
}

void ChoiceToolsLeftSideIcon::Awake() {
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this, &ChoiceToolsLeftSideIcon::OnClickItemIcon);
}

void ChoiceToolsLeftSideIcon::Start() { Refresh(); }

void ChoiceToolsLeftSideIcon::OnEnable() {
  if (mIsListening) return;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceToolsLeftSideIcon::Refresh);
  mIsListening = true;
}

void ChoiceToolsLeftSideIcon::OnDisable() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceToolsLeftSideIcon::Refresh);
  mIsListening = false;
}

void ChoiceToolsLeftSideIcon::ReadFields(const eng::PrefabFields& fields) {
  // A missing index keeps the present value, 0 by default. Parts the template leaves out keep
  // empty handles, which Refresh skips.
  index = fields.GetInt("index", index);
  if (fields.Has("selectFrame")) selectFrame = fields.FindObject("selectFrame");
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("addPlusIcon")) addPlusIcon = fields.FindObject("addPlusIcon");
}
