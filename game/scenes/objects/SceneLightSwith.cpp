/*
 * Drives a group of lamps and the switch's own sprite from a LightSwitchVo. The first Initialize
 * rolls isWorking into the record; later ones reuse it, and Interactive changes isOn alone. Both
 * then call UpdateLightAndSwitchByVo, which pushes the record's state to the sprite and the lamps,
 * so the record must be changed before that call.
 */
#include "game/scenes/objects/SceneLightSwith.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/LightSwitchVo.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/GameLightImg.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SceneFxSound.h"

#include <functional>
#include <string>

namespace {

std::function<int()>& PercentSource() {
  static std::function<int()> source;
  return source;
}

}  // namespace

void SceneLightSwith::SetLightWorkingPercentSource(std::function<int()> source) {
  PercentSource() = std::move(source);
}

// An installed source wins over the building's table row. With no current building or no row for
// its type the answer is 100, and then the roll in Initialize always succeeds.
int SceneLightSwith::GetLightWorkingPrecent() {
  if (PercentSource()) return PercentSource()();
  const BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
  if (!building) return 100;
  const MetaSceneGenerateBuildingInfo* info =
      MetaSceneGenerate::instance().GetBuildingInfoByID(building->metaBuildingType);
  return info ? info->openLightPrecent : 100;
}

std::shared_ptr<BuildingStuffVoBasic> SceneLightSwith::CreateNewVo() { return std::make_shared<LightSwitchVo>(); }

LightSwitchVo* SceneLightSwith::switchVo() const { return dynamic_cast<LightSwitchVo*>(mVo.get()); }

void SceneLightSwith::Initialize(bool isFirstTimeCreate) {
  mRender = gameObject().GetComponent<eng::SpriteRenderer>();
  LightSwitchVo* vo = switchVo();
  if (!vo) return;
  if (isFirstTimeCreate) {
    vo->isOn = false;
    // 0..100 inclusive: a percent of 0 still works once in 101.
    const int roll = eng::Random::Range(0, 101);
    // With a percent of 30 the rolls 0 to 30 pass, 31 of the 101 possible values.
    vo->isWorking = GetLightWorkingPrecent() >= roll;
  }
  // Has to run before the switch is destroyed, because this call is what sets the lamps of a
  // broken switch to broken.
  UpdateLightAndSwitchByVo();
  if (!vo->isWorking) eng::Destroy(&gameObject());
}

void SceneLightSwith::UpdateLightAndSwitchByVo() {
  const LightSwitchVo* vo = switchVo();
  if (!vo) return;
  if (vo->isWorking && mRender) {
    const auto& sprite = vo->isOn ? OnImg : OffImg;
    // Without a loaded sprite for this state the renderer keeps the picture it has.
    if (sprite) mRender->SetSprite(sprite);
  }
  for (const auto& lamp : allLightImgArray) {
    if (!lamp) continue;
    if (vo->isWorking) {
      lamp->Interactive(vo->isOn);
    } else {
      lamp->SetToBroken();
    }
  }
}

void SceneLightSwith::Interactive(eng::GameObject* user) {
  (void)user;
  LightSwitchVo* vo = switchVo();
  if (!vo) return;
  vo->isOn = !vo->isOn;
  SceneFxSound::Play(SoundManger::FX::LightSwitch);
  UpdateLightAndSwitchByVo();
}

void SceneLightSwith::ReadStuffFields(const eng::PrefabFields& fields) {
  const std::string off = fields.GetString("OffImg");
  const std::string on = fields.GetString("OnImg");
  if (!off.empty()) OffImg = QuillframeFacade::RES().GetRes<eng::Sprite>(off);
  if (!on.empty()) OnImg = QuillframeFacade::RES().GetRes<eng::Sprite>(on);
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
  const eng::PrefabFields lamps = fields.Child("allLightImgArray");
  allLightImgArray.clear();
  // Tries the keys "0" to "7"; a gap does not end the search, so lamps at 0 and 2 are both found,
  // while a key "8" is not read.
  for (int i = 0; i < MAX_LAMPS; ++i) {
    const std::string key = std::to_string(i);
    if (!lamps.Has(key)) continue;
    if (auto* lamp = lamps.FindComponent<GameLightImg>(key, "GameLightImg")) allLightImgArray.emplace_back(lamp);
  }
}
