#pragma once

#include "game/actors/ActorBTObjectHolderBasic.h"

#include <memory>

class ActorBloodBar;
class PlayerCommandArgBD;

// The player's holder: the anchors of hands, muzzle, throws and the bullet
// counter. While it exists it is the player of the scene for the shared rules.
class PlayerObjectHolder : public ActorBTObjectHolderBasic {
 public:
  // The player's scene object; null while there is none.
  static eng::GameObject* self() { return mSelf.get(); }

  // actorCommand as a player command; null for a record of another kind.
  std::shared_ptr<PlayerCommandArgBD> CurrentCommand() const;
  void SetCurrentCommand(std::shared_ptr<PlayerCommandArgBD> command);

  ActorBloodBar* GetBloodBar() const;

  eng::Handle<eng::Transform> weaponRigTrans;
  eng::Handle<eng::Transform> gunPointPH;
  eng::Handle<eng::Transform> shellPH;
  eng::Handle<eng::Transform> bulletIconPH;
  eng::Handle<eng::Transform> throwPH;

 protected:
  void Awake() override;
  void DoInitialize() override;
  // Replaces the base's destroy step: only forgets the player; the follow
  // node removes itself once it finds its target gone.
  void OnDestroy() override;

 private:
  static inline eng::Handle<eng::GameObject> mSelf;
};
