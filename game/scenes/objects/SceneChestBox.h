#pragma once

#include "game/actors/IInteractiveable.h"
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"
#include "game/scenes/objects/ChestBoxParts.h"

#include <array>
#include <string>
#include <string_view>

class ChestVo;

// A chest built into a room. Its items are rolled from the drop table
// "<building type>_<chest type>" when it first starts; a tap opens the chest
// dialog, and once that dialog closes on an empty chest the chest fades out
// and stays gone on every later visit.
//
// Template fields: "chestType" (a CHEST_TYPE name), "interactiveRange",
// "isPlayUseInteractiveItemAnimation", and those of ScenePassiveCreateStuffBasic.
class SceneChestBox : public ScenePassiveCreateStuffBasic, public IInteractiveable {
 public:
  // The names are part of the drop-table keys; the values are stored.
  enum class CHEST_TYPE {
    Box1 = 0, Box2 = 1, Box3 = 2, FoodBox1 = 3, FoodBox2 = 4, FoodBox3 = 5, WeaponBox1 = 6, WeaponBox2 = 7,
    WeaponBox3 = 8, MedicalBox1 = 9, MedicalBox2 = 10, MedicalBox3 = 11, TrashCan = 12, Closestool = 13,
    NewGuid = 14,
  };
  static constexpr std::array<std::string_view, 15> CHEST_TYPE_NAMES = {
    "Box1", "Box2", "Box3", "FoodBox1", "FoodBox2", "FoodBox3", "WeaponBox1", "WeaponBox2", "WeaponBox3",
    "MedicalBox1", "MedicalBox2", "MedicalBox3", "TrashCan", "Closestool", "NewGuid",
  };

  // "<metaBuildingType>_<chest type name>".
  static std::string DropKey(const std::string& buildingType, CHEST_TYPE type);

  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  // On CHEST_DIALOG_CLOSE: an empty chest fades out and is marked removed.
  void OnChestVoChange();

  ChestVo* chestVo() const;
  bool isFading() const { return mIsFading; }

  CHEST_TYPE chestType = CHEST_TYPE::Box1;
  float interactiveRange = 0.6f;
  bool isPlayUseInteractiveItemAnimation = true;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;
  void OnDestroy() override;

 private:
  // The drop list and the extra-gain roll of a chest's first start.
  void RollNewChest(ChestVo& vo) const;
  void StopListening();

  ChestBoxParts mParts;
  bool mIsListening = false;
  bool mIsFading = false;
};
