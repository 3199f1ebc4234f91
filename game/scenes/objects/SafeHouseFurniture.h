#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/actors/IInteractiveable.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Prefab;
class Sprite;
class SpriteRenderer;
}  // namespace eng

// A workshop (tools, food, bed) or the storage box of the safe house. A
// workshop shows the picture of its level and opens the repair dialog at
// level 0, its workshop dialog after; a level change plays the repair effect
// and shows the new picture a second later. The storage box opens the
// storage dialog.
//
// Template fields: "furnitureType" (a TYPE name), "displaySprites" (sprite paths by
// level), "RepairFXPrefab" (template path), "interactiveRange",
// "isPlayUseInteractiveItemAnimation".
class SafeHouseFurniture : public eng::Component, public IInteractiveable {
 public:
  enum class TYPE { TOOL_WORKSHOP = 0, FOOD_WORKSHOP = 1, BED_WORKSHOP = 2, STORAGE = 3 };
  static constexpr std::array<std::string_view, 4> TYPE_NAMES = {"TOOL_WORKSHOP", "FOOD_WORKSHOP", "BED_WORKSHOP",
                                                                 "STORAGE"};
  static constexpr float REPAIR_WAIT = 1.0f;
  // The repair effect is removed after this long.
  static constexpr float EFFECT_SECONDS = 2.0f;

  // "Tool", "Food", "Bed"; "" for the storage box.
  static std::string GetKeyByType(TYPE type);

  void DoRefreshDisplay();
  void RefreshFurnitureDisplay();
  eng::Coroutine PlayRepairFX();

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  bool isWorkshop() const { return type != TYPE::STORAGE; }
  int lastCheckLevel() const { return mLastCheckLevel; }

  std::vector<std::shared_ptr<eng::Sprite>> displaySprites;
  std::shared_ptr<eng::Prefab> RepairFXPrefab;
  TYPE type = TYPE::TOOL_WORKSHOP;
  float interactiveRange = 0.8f;
  bool isPlayUseInteractiveItemAnimation = false;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int CurrentLevel() const;

  eng::Handle<eng::SpriteRenderer> mRender;
  int mLastCheckLevel = 0;
  bool mIsListening = false;
};
