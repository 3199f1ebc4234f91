/*
 * Draws one slot of the tools chosen for a run and opens the item dialog when a filled slot is
 * tapped. The slot's id is read afresh from the blackboard record at every refresh and tap, so no
 * copy here can go stale. Refresh is subscribed to the change broadcast only between OnEnable and
 * OnDisable, and enabling also redraws at once.
 */
#include "game/ui/dialogs/StartGameItemIcon.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// An index outside the list counts as an empty slot, not an error: with two tools chosen, index 2
// gives nullopt and its plus sign shows.
std::optional<std::string> SlotContent(int index) {
  const BlackBoardVo* board = VoManger::instance().blackBoard.get();
  if (!board || index < 0 || index >= static_cast<int>(board->choiceToolSelectMetaIDs.size())) return std::nullopt;
  return board->choiceToolSelectMetaIDs[static_cast<std::size_t>(index)];
}

}  // namespace

void StartGameItemIcon::Refresh() {
  const std::optional<std::string> id = SlotContent(index);
  if (eng::Image* picture = icon.get()) {
    if (id) {
      picture->SetSpritePath("Img/Item/" + *id);
      // The native size is that of the sprite, so this has to follow SetSpritePath.
      picture->SetNativeSize();
    }
    picture->gameObject().SetActive(id.has_value());
  }
  if (eng::GameObject* plus = plusIcon.get()) plus->SetActive(!id.has_value());
}

void StartGameItemIcon::OnClickItemIcon() {
  const std::optional<std::string> id = SlotContent(index);
  if (!id) return;
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    // The choice holds only an id and no item record, so the ItemVo argument is passed empty.
    dialogs->PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, *id, std::shared_ptr<ItemVo>());
  }
}

void StartGameItemIcon::Awake() {
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this, &StartGameItemIcon::OnClickItemIcon);
}

void StartGameItemIcon::OnEnable() {
  if (!mIsListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &StartGameItemIcon::Refresh);
    mIsListening = true;
  }
  // The choice may have changed while the icon was disabled and heard no broadcast.
  Refresh();
}

void StartGameItemIcon::OnDisable() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &StartGameItemIcon::Refresh);
  mIsListening = false;
}

void StartGameItemIcon::ReadFields(const eng::PrefabFields& fields) {
  index = fields.GetInt("index", index);
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("plusIcon")) plusIcon = fields.FindObject("plusIcon");
}
