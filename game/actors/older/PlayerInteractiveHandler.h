#pragma once

#include "engine/core/Handle.h"
#include "game/actors/ActorCommand.h"

#include <memory>

namespace eng {
class Animator;
class GameObject;
class Transform;
struct GestureEvent;
}  // namespace eng
class MetaWeaponInfo;
class PlayerFacade;
class PlayerVo;

// Turns taps and the HUD's item and weapon buttons into commands on the
// player tree's "commandStack", and shows the current weapon and its bullet icon.
class PlayerInteractiveHandler {
 public:
  PlayerInteractiveHandler() = default;
  PlayerInteractiveHandler(const PlayerInteractiveHandler&) = delete;
  PlayerInteractiveHandler& operator=(const PlayerInteractiveHandler&) = delete;
  ~PlayerInteractiveHandler();

  void Initialize(PlayerFacade& player);
  // Ends the touch subscription and the bus listeners; also on destruction.
  void Dispose();

  // Clears the stack; with keepRunning the running command goes back under the new one.
  void PushNewCommand(std::shared_ptr<ActorCommand> command, bool keepRunning);
  // Slot -1: bare hands.
  void ChangeWeapon(int slot);
  void OnReceiveSearchAnimationEvent(int isStart);

  void OnTouchUp(const eng::GestureEvent& touch);
  void OnTapEnemey(eng::GameObject* target);
  void OnTapExploreItem(eng::GameObject* target);
  void OnTapUIItemIcon(int slot);
  void OnTapUIWeaponIcon(int slot);
  void OnReceveUseWeaponChange();
  void OnReceivePlayerDiedNotify();

  const std::shared_ptr<MetaWeaponInfo>& currentWeaponMeta() const { return mCurrentWeaponMeta; }
  eng::GameObject* currentWeaponObject() const { return mCurrentWeaponGo.get(); }
  eng::GameObject* bulletIconObject() const { return mBulletIconGo.get(); }

 private:
  PlayerFacade* mPlayer = nullptr;
  eng::Handle<eng::Transform> mWeaponRig;
  eng::Handle<eng::Transform> mBulletIconPH;
  eng::Handle<eng::Animator> mAnimator;
  eng::Handle<eng::GameObject> mSearchSmoke;
  std::shared_ptr<MetaWeaponInfo> mCurrentWeaponMeta;
  eng::Handle<eng::GameObject> mCurrentWeaponGo;
  eng::Handle<eng::GameObject> mBulletIconGo;
  int mTouchListener = -1;
  bool mListening = false;
};
