/*
 * Runs a room chest from its first roll until it disappears. Initialize fills the record's item
 * list on the first start; later starts use what the record holds, or destroy the object if it is
 * marked removed. A tap passes the record's UID to the search dialog, and the notice that a chest
 * dialog has closed leads to OnChestVoChange, which ends the chest once its list is empty.
 */
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SceneChestBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneDialogs.h"
#include "game/scenes/objects/SceneFxSound.h"

std::string SceneChestBox::DropKey(const std::string& buildingType, CHEST_TYPE type) {
  const auto index = static_cast<std::size_t>(type);
  // A value beyond the names gives an empty name instead of reading past the array. For a building
  // type "Shop", FoodBox2 gives "Shop_FoodBox2".
  const std::string_view name = index < CHEST_TYPE_NAMES.size() ? CHEST_TYPE_NAMES[index] : std::string_view();
  return buildingType + "_" + std::string(name);
}

// The base may make a record only to compare its class, so the rolls wait
// for the first start.
std::shared_ptr<BuildingStuffVoBasic> SceneChestBox::CreateNewVo() { return std::make_shared<ChestVo>(); }

void SceneChestBox::RollNewChest(ChestVo& vo) const {
  const BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
  // Without a current building the key has an empty first part, such as "_Box1".
  vo.itemVoList = MetaItemDropConfig::instance().CreateNewDropList(
      DropKey(building ? building->metaBuildingType : std::string(), chestType));
  // 1..101: a percent of 101 or more makes every chest an extra-gain chest.
  const int roll = eng::Random::Range(1, 102);
  const auto& gameVo = VoManger::instance().gameVo;
  // At 30 percent the rolls 1 to 30 succeed; at 0 none does, because the lowest roll is 1.
  vo.isExtraGainChest = gameVo && gameVo->skillSearchChestExtraGainPercent >= roll;
}

ChestVo* SceneChestBox::chestVo() const { return dynamic_cast<ChestVo*>(mVo.get()); }

void SceneChestBox::Initialize(bool isFirstTimeCreate) {
  ChestVo* vo = chestVo();
  // Rolling only on the first start keeps a revisited chest as the player left it.
  if (vo && isFirstTimeCreate) RollNewChest(*vo);
  // Tested before the listener is added, so a chest already removed never registers.
  if (vo && vo->isRemoved) {
    eng::Destroy(&gameObject());
    return;
  }
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CHEST_DIALOG_CLOSE, this, &SceneChestBox::OnChestVoChange);
  mIsListening = true;
  mParts.Take(gameObject());
  mParts.RefreshBoxTouchDisplay(true);
}

void SceneChestBox::Interactive(eng::GameObject* user) {
  (void)user;
  const ChestVo* vo = chestVo();
  // During the fade the object still exists, so a tap has to be turned away here.
  if (!vo || mIsFading) return;
  SceneFxSound::Play(SoundManger::FX::SearchBox);
  SceneDialogs::Pop(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG, vo->UID);
}

void SceneChestBox::OnChestVoChange() {
  ChestVo* vo = chestVo();
  // The notice names no chest, so each listening chest checks its own list and stays if items are
  // left.
  if (!vo || mIsFading || !vo->itemVoList.empty()) return;
  mParts.RefreshBoxTouchDisplay(false);
  // No further close notice is needed once the fade is decided.
  StopListening();
  mIsFading = true;
  // Searched from now on, even when a scene change cuts the fade short.
  vo->isRemoved = true;
  // The object is destroyed only when the fade reports its end; until then mIsFading blocks taps
  // and repeated notices.
  mParts.FadeOut(*this, [this] { eng::Destroy(&gameObject()); });
}

void SceneChestBox::StopListening() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CHEST_DIALOG_CLOSE, this, &SceneChestBox::OnChestVoChange);
  mIsListening = false;
}

// A chest that has faded out has already stopped listening; the flag makes this second call do
// nothing.
void SceneChestBox::OnDestroy() { StopListening(); }

void SceneChestBox::ReadStuffFields(const eng::PrefabFields& fields) {
  eng::ReadEnum(fields, "chestType", CHEST_TYPE_NAMES, chestType);
  // The present values are the defaults, so a template names only what differs.
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
}
