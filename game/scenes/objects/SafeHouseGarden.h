#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/actors/IInteractiveable.h"

#include <memory>
#include <string>

namespace eng {
class Prefab;
class SpriteRenderer;
}  // namespace eng
class GardenVo;

// A garden plot of the safe house: not repaired, repaired and idle, growing
// or ripe, shown as "Img/Garden/WorkToolPlants_<suffix>" and re-read every 2 s
// so growth shows without an event. A tap opens the repair, plant or harvest
// dialog with the plot's index.
//
// Template fields: "index", "RepairFXPrefab" (template path).
class SafeHouseGarden : public eng::Component, public IInteractiveable {
 public:
  static constexpr const char* IMG_FOLDER_PATH = "Img/Garden/";
  static constexpr const char* IMG_PREFIX = "WorkToolPlants_";
  static constexpr const char* NOT_FIX_IMG_PR = "0";
  static constexpr const char* FIXED_EMPTY_IMG_PR = "1";
  static constexpr const char* DURING_GROW_IMG_PR = "2";
  static constexpr float REFRESH_SECONDS = 2.0f;
  static constexpr float REPAIR_WAIT = 1.0f;
  // The repair effect is removed after this long.
  static constexpr float EFFECT_SECONDS = 2.0f;

  // The picture name of the plot's state ("WorkToolPlants_" + suffix); "" for
  // a ripe plot without a fruit.
  static std::string SpriteNameOf(const GardenVo& vo);

  void DoRefreshDisplay();
  void RefreshDisplay();
  eng::Coroutine PlayRepairFX();

  float InteractiveRange() const override { return 1.39f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return false; }
  void Interactive(eng::GameObject* user) override;

  int index = 0;
  std::shared_ptr<eng::Prefab> RepairFXPrefab;
  const std::shared_ptr<GardenVo>& gardenVo() const { return mVo; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Handle<eng::SpriteRenderer> mRender;
  std::shared_ptr<GardenVo> mVo;
  bool mIsInitAlreadyFix = false;
  bool mIsListening = false;
};
