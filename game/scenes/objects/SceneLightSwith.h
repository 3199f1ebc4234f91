#pragma once

#include "engine/core/Handle.h"
#include "game/actors/IInteractiveable.h"
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng
class GameLightImg;
class LightSwitchVo;

// A light switch in a room. On its first start a roll against the
// building's working-light percent decides for good whether it works; a
// working switch turns its lamps on and off by a tap, a broken one breaks
// its lamps and removes itself every time the room is entered.
//
// Template fields: "allLightImgArray" ({"0": lamp path, "1": ...}; missing
// slots are skipped), "OffImg", "OnImg" (sprite paths), "interactiveRange",
// "isPlayUseInteractiveItemAnimation", and those of ScenePassiveCreateStuffBasic.
class SceneLightSwith : public ScenePassiveCreateStuffBasic, public IInteractiveable {
 public:
  static constexpr int MAX_LAMPS = 8;

  // Replaces the working-light percent, which is otherwise the current
  // building row's openLightPrecent (100 outside a building).
  static void SetLightWorkingPercentSource(std::function<int()> source);

  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;
  void UpdateLightAndSwitchByVo();

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  LightSwitchVo* switchVo() const;

  std::vector<eng::Handle<GameLightImg>> allLightImgArray;
  std::shared_ptr<eng::Sprite> OffImg;
  std::shared_ptr<eng::Sprite> OnImg;
  float interactiveRange = 0.5f;
  bool isPlayUseInteractiveItemAnimation = false;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;

 private:
  static int GetLightWorkingPrecent();

  eng::Handle<eng::SpriteRenderer> mRender;
};
