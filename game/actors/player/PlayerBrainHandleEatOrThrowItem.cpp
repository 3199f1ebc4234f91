/*
 * Maps a tapped item slot to a command for the brain, chosen by the item's type. The slot is read
 * from the player record fetched in Initialize, and the item travels inside the command. Dispose
 * ends the subscription and drops the brain, after which taps are ignored.
 */
#include "game/actors/player/PlayerBrainHandleEatOrThrowItem.h"

#include "engine/res/Prefab.h"
#include "game/actors/player/ItemResourcePath.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

#include <memory>

using COMMAND_TYPE = PlayerCommandArgBD::COMMAND_TYPE;

void PlayerBrainHandleEatOrThrowItem::Initialize(PlayerBrainBD& brain) {
  mBrain = &brain;
  // A plain pointer taken once: the player record must exist by now, and Initialize has to run
  // again if it is replaced.
  mPlayerVo = VoManger::instance().playerVo.get();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_TAP_UI_ITEM_ICON, this,
                                         &PlayerBrainHandleEatOrThrowItem::OnTapItemIcon);
}

void PlayerBrainHandleEatOrThrowItem::Dispose() {
  if (mBrain == nullptr) return;
  mBrain = nullptr;
  if (!QuillframeFacade::IsCreated()) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_TAP_UI_ITEM_ICON, this,
                                            &PlayerBrainHandleEatOrThrowItem::OnTapItemIcon);
}

void PlayerBrainHandleEatOrThrowItem::OnTapItemIcon(int index) {
  // The index comes from the UI, so it is checked before it is used on the slot list.
  if (mBrain == nullptr || mPlayerVo == nullptr || index < 0 || index >= PlayerVo::USEABLE_SLOT_NUM) return;
  const std::shared_ptr<ItemVo> item = mPlayerVo->useableItemList[static_cast<size_t>(index)];
  // An empty slot, or an item without config data, has no type to choose by.
  if (!item || item->meta() == nullptr) return;
  auto command = std::make_shared<PlayerCommandArgBD>();
  switch (item->meta()->type) {
    case MetaItem::ITEM_TYPE::THROWABLE:
      command->commandType = COMMAND_TYPE::THROW_ITEM;
      if (auto path = ItemResourcePath::ItemPrefab(item->metaID)) {
        command->ThrowOrEatItemPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(*path);
      }
      break;
    case MetaItem::ITEM_TYPE::FOOD:
      command->commandType = COMMAND_TYPE::USE_ITEM;
      break;
    default:
      // Items of other types push no command.
      return;
  }
  // Shared ownership keeps the item alive while the command waits, even if the slot is emptied.
  command->throwOrEatItemVo = item;
  mBrain->PushNewCommand(command, true);
}
