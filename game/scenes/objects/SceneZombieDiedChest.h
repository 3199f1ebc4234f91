#pragma once

#include "game/actors/IInteractiveable.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/ChestBoxParts.h"

#include <array>
#include <string>
#include <string_view>

class ChestVo;

// The chest a dead zombie, boss or NPC leaves. Its items are rolled when the
// body turns into it; it stays, with what is left in it, until the chest
// dialog closes on it empty, and then its record goes.
//
// Template fields: "isBoos", "dropKey" (a ZombieDropKey name), "metaID",
// "interactiveRange", "isPlayUseInteractiveItemAnimation", and those of
// SceneActiveCreateStuffBasic.
class SceneZombieDiedChest : public SceneActiveCreateStuffBasic, public IInteractiveable {
 public:
  enum class ZombieDropKey { ZombieDrop1 = 0, B001 = 1, B002 = 2, NPC = 3 };
  static constexpr std::array<std::string_view, 4> DROP_KEY_NAMES = {"ZombieDrop1", "B001", "B002", "NPC"};
  static constexpr const char* BOSS_DEAD_EVENT = "BossDead";

  // NPC: metaID; boss: metaID; else "<building type>_<drop key name>".
  std::string GetDropTableKey() const;

  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  void OnChestVoChange();

  ChestVo* chestVo() const;
  bool isFading() const { return mIsFading; }

  bool isBoos = false;
  ZombieDropKey dropKey = ZombieDropKey::ZombieDrop1;
  std::string metaID;
  float interactiveRange = 0.6f;
  bool isPlayUseInteractiveItemAnimation = true;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;
  void OnDestroy() override;

 private:
  void StopListening();

  ChestBoxParts mParts;
  bool mIsListening = false;
  bool mIsFading = false;
};
