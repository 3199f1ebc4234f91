/*
 * Turns taps, HUD presses and bus notifications into ActorCommand objects and hands them to the
 * player's behavior tree through two tree variables, a command stack and a trigger flag.
 * Initialize has to come first, because it stores the player and looks up the scene handles the
 * other methods use; Dispose takes the subscriptions back. World taps replace the running command,
 * while item and weapon commands are laid on top of it. ChangeWeapon also keeps the record's
 * selected slot, the tree's attack values, the weapon model, the animator and the bullet icon in
 * step.
 */
#include "game/actors/older/PlayerInteractiveHandler.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/Gestures.h"
#include "engine/res/Prefab.h"
#include "game/actors/IInteractiveable.h"
#include "game/actors/older/FindByName.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/PlayerFacade.h"
#include "game/actors/player/GunBulletIconCp.h"
#include "game/actors/player/ItemResourcePath.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

using TYPE = ActorCommand::TYPE;

namespace {

// Null while there is no player record, so callers check before use.
PlayerVo* Record() { return VoManger::instance().playerVo.get(); }

// Sets the type alone; the other fields keep their defaults until the caller fills in what that
// type needs.
std::shared_ptr<ActorCommand> MakeCommand(TYPE type) {
  auto command = std::make_shared<ActorCommand>();
  command->type = type;
  return command;
}

std::shared_ptr<MetaWeaponInfo> LoadWeapon(const std::string& path) {
  return QuillframeFacade::RES().GetRes<MetaWeaponInfo>(path);
}

}  // namespace

PlayerInteractiveHandler::~PlayerInteractiveHandler() { Dispose(); }

void PlayerInteractiveHandler::Initialize(PlayerFacade& player) {
  mPlayer = &player;
  eng::Transform& self = player.transform();
  mWeaponRig = older::FindByName(self, "weapon_rig");
  if (eng::Transform* smoke = older::FindByName(self, "searchsmoke")) mSearchSmoke = &smoke->gameObject();
  // The player's followNode must already exist here, or the bullet icon gets no holder to hang
  // from.
  if (eng::GameObject* node = player.followNode.get()) mBulletIconPH = node->transform().Find("BulletIconPH");
  mAnimator = player.GetComponent<eng::Animator>();
  // The id is kept because RemoveListener needs it; -1 stands for no subscription.
  mTouchListener = eng::Gestures::AddListener(eng::GestureType::Release,
                                              [this](const eng::GestureEvent& touch) { OnTouchUp(touch); });
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::GAME_TAP_ON_ENEMEY, this, &PlayerInteractiveHandler::OnTapEnemey);
  bus.AddListener(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, this, &PlayerInteractiveHandler::OnTapExploreItem);
  bus.AddListener(NotifyConfig::GAME_TAP_UI_ITEM_ICON, this, &PlayerInteractiveHandler::OnTapUIItemIcon);
  bus.AddListener(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, this, &PlayerInteractiveHandler::OnTapUIWeaponIcon);
  bus.AddListener(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE, this, &PlayerInteractiveHandler::OnReceveUseWeaponChange);
  bus.AddListener(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED, this, &PlayerInteractiveHandler::OnReceivePlayerDiedNotify);
  mListening = true;
}

// Can run repeatedly, as it does when an explicit call is followed by the destructor: the id of -1
// and the cleared flag turn the second run into a no-op.
void PlayerInteractiveHandler::Dispose() {
  if (mTouchListener >= 0) eng::Gestures::RemoveListener(mTouchListener);
  mTouchListener = -1;
  if (!mListening) return;
  mListening = false;
  // With the framework facade not created there is no bus to ask for, so the removals are skipped.
  if (!QuillframeFacade::IsCreated()) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::GAME_TAP_ON_ENEMEY, this, &PlayerInteractiveHandler::OnTapEnemey);
  bus.RemoveListener(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, this, &PlayerInteractiveHandler::OnTapExploreItem);
  bus.RemoveListener(NotifyConfig::GAME_TAP_UI_ITEM_ICON, this, &PlayerInteractiveHandler::OnTapUIItemIcon);
  bus.RemoveListener(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, this, &PlayerInteractiveHandler::OnTapUIWeaponIcon);
  bus.RemoveListener(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE, this,
                     &PlayerInteractiveHandler::OnReceveUseWeaponChange);
  bus.RemoveListener(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED, this,
                     &PlayerInteractiveHandler::OnReceivePlayerDiedNotify);
}

// Builds a fresh stack instead of adding to the old one, so commands still waiting there are
// dropped. With MOVE running, a THROW_ITEM pushed with keepRunning gives [MOVE, THROW_ITEM], the
// new one at the back; without it the stack is just [THROW_ITEM]. Without a tree or a command
// nothing changes.
void PlayerInteractiveHandler::PushNewCommand(std::shared_ptr<ActorCommand> command, bool keepRunning) {
  eng::bt::BehaviorTree* tree = mPlayer != nullptr ? mPlayer->GetComponent<eng::bt::BehaviorTree>() : nullptr;
  if (tree == nullptr || !command) return;
  ActorCommandStack stack;
  if (keepRunning) {
    if (const ActorCommandPtr* running = tree->GetVariableValue<ActorCommandPtr>(older::VAR_CURRENT_COMMAND);
        running != nullptr && *running) {
      stack.push_back(*running);
    }
  }
  stack.push_back(std::move(command));
  tree->SetVariableValue(older::VAR_COMMAND_STACK, std::move(stack));
  // Raised after the stack is stored, so whoever reacts to the flag finds the new commands in
  // place.
  tree->SetVariableValue(older::VAR_NEW_COMMAND_TRIGGER, true);
}

void PlayerInteractiveHandler::OnTouchUp(const eng::GestureEvent& touch) {
  // Only a release on bare floor means walking; touches over the UI or on an object are left to
  // other listeners.
  if (mPlayer == nullptr || touch.overUi || touch.target.get() != nullptr) return;
  const eng::Vector2 point{touch.worldPosition.x, touch.worldPosition.y};
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_FLOOR, point);
  auto command = MakeCommand(TYPE::MOVE);
  command->aimPosV2 = point;
  PushNewCommand(command, false);
}

void PlayerInteractiveHandler::OnTapEnemey(eng::GameObject* target) {
  if (target == nullptr) return;
  auto command = MakeCommand(TYPE::MOVE_ATTACK);
  command->aimTarget = target;
  PushNewCommand(command, false);
}

void PlayerInteractiveHandler::OnTapExploreItem(eng::GameObject* target) {
  if (target == nullptr) return;
  auto command = MakeCommand(TYPE::MOVE_EXPLORE);
  command->aimTarget = target;
  // A target without this component is still explored, with the command's default range and
  // animation flag.
  if (auto* item = target->GetComponent<IInteractiveable>()) {
    command->localRangeVariable = item->InteractiveRange();
    command->isPlayUseInteractiveItemAnimation = item->IsPlayUseInteractiveItemAnimation();
  }
  PushNewCommand(command, false);
}

// A throwable keeps its stack until the throw itself (a throw dropped for a
// newer command must not cost the item); food is eaten at once.
void PlayerInteractiveHandler::OnTapUIItemIcon(int slot) {
  PlayerVo* player = Record();
  if (player == nullptr || slot < 0 || slot >= PlayerVo::USEABLE_SLOT_NUM) return;
  const std::shared_ptr<ItemVo> item = player->useableItemList[static_cast<size_t>(slot)];
  if (!item || item->meta() == nullptr) return;
  switch (item->meta()->type) {
    case MetaItem::ITEM_TYPE::THROWABLE: {
      auto command = MakeCommand(TYPE::THROW_ITEM);
      if (auto path = ItemResourcePath::ItemPrefab(item->metaID)) {
        command->throwItemPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(*path);
      }
      // The command carries the item record itself, so the stack can be reduced later, when the
      // throw happens.
      command->itemVo = item;
      PushNewCommand(command, true);
      break;
    }
    // The record is changed right here, so the USE_ITEM command carries no item.
    case MetaItem::ITEM_TYPE::FOOD:
      (void)PlayerVoHanlder::UseItem(item, 1);
      PushNewCommand(MakeCommand(TYPE::USE_ITEM), true);
      break;
    default:
      break;
  }
}

void PlayerInteractiveHandler::OnTapUIWeaponIcon(int slot) { ChangeWeapon(slot); }

// The record is the source of the slot here, so a selection changed elsewhere reaches the model
// and the tree by the same path as a HUD tap.
void PlayerInteractiveHandler::OnReceveUseWeaponChange() {
  const PlayerVo* player = Record();
  ChangeWeapon(player != nullptr ? player->selectWeaponIndex : PlayerVo::NO_WEAPON_SELECTED);
}

void PlayerInteractiveHandler::OnReceivePlayerDiedNotify() {
  if (mPlayer != nullptr) eng::Destroy(&mPlayer->gameObject());
}

// First settles which weapon record applies, then updates everything that depends on it. A slot
// out of range, an empty slot and a weapon that fails to load all end in bare hands.
void PlayerInteractiveHandler::ChangeWeapon(int slot) {
  PlayerVo* player = Record();
  if (mPlayer == nullptr || player == nullptr) return;
  std::shared_ptr<MetaWeaponInfo> weapon;
  if (slot == PlayerVo::NO_WEAPON_SELECTED) {
    weapon = LoadWeapon(MetaWeaponInfo::GetHandMetaPath());
  } else if (slot >= 0 && slot < PlayerVo::WEAPON_SLOT_NUM) {
    if (const auto& item = player->weaponList[static_cast<size_t>(slot)]) {
      if (auto path = ItemResourcePath::WeaponMeta(item->metaID)) weapon = LoadWeapon(*path);
    }
  }
  // The selection is reset before the bare hands are loaded, so the record no longer names a slot
  // that gave no weapon.
  if (!weapon) {
    player->selectWeaponIndex = PlayerVo::NO_WEAPON_SELECTED;
    weapon = LoadWeapon(MetaWeaponInfo::GetHandMetaPath());
    if (!weapon) {
      eng::Log::Error("The bare hands' weapon record is missing");
      return;
    }
  } else if (weapon == mCurrentWeaponMeta) {
    return;
  } else {
    player->selectWeaponIndex = slot;
  }
  // Only the bare-hands fallback can still match here, since a directly chosen match has returned
  // above.
  if (weapon == mCurrentWeaponMeta) {
    // An empty slot chosen while bare-handed: nothing to show anew.
    PushNewCommand(MakeCommand(TYPE::CHANGE_WEAPON), true);
    return;
  }
  mCurrentWeaponMeta = weapon;

  if (eng::bt::BehaviorTree* tree = mPlayer->GetComponent<eng::bt::BehaviorTree>()) {
    ActorAttributeData data;
    // Starts from the values the tree already holds, so fields not set below, such as the move
    // speed, survive the change.
    if (const ActorAttributeData* held = tree->GetVariableValue<ActorAttributeData>(older::VAR_VO)) data = *held;
    data.attackRange = weapon->attackRange;
    data.attackCoolDown = weapon->coolDown;
    // A gun with 12 matching bullets in the bag gets 12; -1 marks a weapon that uses no bullets,
    // which differs from 0, a gun with none left.
    data.bulletNum = weapon->isShootBullet() ? player->GetBagNoDurabilityItemNumByMetaID(weapon->bulletMetaID) : -1;
    tree->SetVariableValue(older::VAR_VO, data);
  }

  // The old model is switched off, not destroyed, as models are drawn from a pool. Clearing the
  // handle makes a weapon without a model leave nothing shown.
  if (eng::GameObject* shown = mCurrentWeaponGo.get()) shown->SetActive(false);
  mCurrentWeaponGo = nullptr;
  if (weapon->weaponType != MetaWeaponInfo::WEAPON_TYPE::NONE && weapon->WeaponPrefab) {
    if (eng::GameObject* shown = GeneralUtils::QFCloneFromPool(weapon->WeaponPrefab)) {
      shown->transform().SetParent(mWeaponRig.get(), false);
      GeneralUtils::QFReset(&shown->transform());
      mCurrentWeaponGo = shown;
    }
  }
  if (eng::Animator* animator = mAnimator.get()) animator->SetInteger("weaponType", static_cast<int>(weapon->weaponType));

  // Same order as for the model: the old icon goes off first, and only a bullet weapon with an
  // icon template gets a new one.
  if (eng::GameObject* icon = mBulletIconGo.get()) icon->SetActive(false);
  mBulletIconGo = nullptr;
  if (weapon->isShootBullet() && weapon->BulletIconPrefab) {
    if (eng::GameObject* icon = GeneralUtils::QFCloneFromPool(weapon->BulletIconPrefab)) {
      icon->transform().SetParent(mBulletIconPH.get(), false);
      icon->transform().SetLocalPosition(eng::Vector3::zero());
      if (auto* counter = icon->GetComponent<GunBulletIconCp>()) counter->Initialize(weapon);
      mBulletIconGo = icon;
    }
  }
  // The player and the tree are told last, when attributes, model and icon already match the new
  // weapon. The object passed is null if no model was made.
  mPlayer->ChangeWeapon(weapon, mCurrentWeaponGo.get());
  PushNewCommand(MakeCommand(TYPE::CHANGE_WEAPON), true);
}

void PlayerInteractiveHandler::OnReceiveSearchAnimationEvent(int isStart) {
  eng::Log::Info("OnReceiveSearchAnimationEvent _isStartAnimation: " + std::to_string(isStart));
  // Any value other than 1 hides the smoke.
  if (eng::GameObject* smoke = mSearchSmoke.get()) smoke->SetActive(isStart == 1);
}
