// Writes the records of a saved run for the playthroughs' fixtures, made by
// the game's own new-run code from the shipped tables with a fixed seed:
//   make_run_fixture CONTENT_DIR OUT.json [--late | --late-armed | --day-four | --safehouse | --safehouse-returning]
// The run stands on the world map at its start safe house, with the tool
// crate's contents in the bag. --late adds every final mission's history
// and puts the player beside the airport on day 20; --late-armed also gives
// what a player gathers by then: guns with their bullets in the weapon slots,
// worn armour and healing food in the quick-use slots. --day-four moves the
// clock on to the same hour of day 4, past the days of the free rebirth.
// --safehouse makes the player tired after a day out, with the safe house's
// bed and tool bench repaired, its first garden plot repaired, and in the
// bag the makings of one tool, seeds and fertilizer.
// --safehouse-returning is that run after earlier visits: the safe house built
// by the game's own generator (workshop and lift below, bedroom, lift and
// garden above), its zombies gone, every room uncovered and every door open.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/res/Resources.h"
#include "game/GameComponents.h"
#include "game/GamePlatformServices.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BlackCoverVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/generation/SceneGeneratorFacade.h"
#include "game/worldmap/GenerateMapVoHelper.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr uint32_t SEED = 27;
constexpr const char* CRATE = "Item6001";
constexpr const char* AIRPORT = "Airport";
constexpr int LATE_DAY = 20;
constexpr int LATER_DAY = 4;
constexpr const char* SAFE_HOUSE_PLAN = "Tpl_SafeHouse_A";

// The same run some days on: only the clock moves.
void MoveOnToDayFour(VoManger& vo) {
  vo.gameVo->date.secondFromStart += LATER_DAY * GameDateTime::DAY_SECOND;
  vo.gameVo->date.Recalculate();
}

// A late player's kit. Worn items and slots hold the very bag stacks.
void ArmLateRun(VoManger& vo) {
  PlayerVo& player = *vo.playerVo;
  auto wear = [&vo, &player](const char* metaID, int num) {
    vo.AddItemToBag(metaID, num);
    std::shared_ptr<ItemVo> stack = player.GetBagNoDurabilityItemVoByMetaID(metaID);
    if (stack) stack->SetIsWear(true);
    return stack;
  };
  // Rifle, shotgun and a heavy gun, the rifle in hand.
  player.weaponList = {wear("Item4015", 1), wear("Item4013", 1), wear("Item4016", 1)};
  player.selectWeaponIndex = 0;
  vo.AddItemToBag("Item1015", 600);
  vo.AddItemToBag("Item1014", 90);
  vo.AddItemToBag("Item1016", 80);
  // Hat, coat and a big pack.
  player.equipmentList = {wear("Item2003", 1), wear("Item2014", 1), wear("Item2023", 1)};
  // Medicine and food that heals.
  player.useableItemList = {wear("Item5010", 10), wear("Item5024", 10), wear("Item5012", 10), wear("Item5011", 10)};
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  PlayerProperty& stats = player.property;
  stats.currentBlood = stats.maxBlood;
  stats.currentEnergy = stats.maxEnergy;
  stats.currentHungry = stats.maxHungry;
}

// A day out: tired, a little hurt, at six in the evening of day 1.
void MakeSafeHouseRun(VoManger& vo) {
  vo.gameVo->SetWorkshopLevelByType("Bed", 1);
  vo.gameVo->SetWorkshopLevelByType("Tool", 1);
  vo.gameVo->GetOrCreateGardenVo(0)->isAlreadyFixed = true;
  PlayerProperty& property = vo.playerVo->property;
  property.currentEnergy = property.maxEnergy / 3;
  property.currentBlood = property.maxBlood * 3 / 4;
  // Scrap for the bench, seeds and food for any crop, fertilizer to speed it.
  for (const auto& [item, num] : {std::pair{"Item1003", 2}, {"Item1001", 1}, {"Item1022", 2}, {"Item1023", 5}}) {
    vo.playerVo->AddItemVoNumInBag(item, num, 0);
  }
  vo.gameVo->date.secondFromStart = GameDateTime::DAY_SECOND + 18 * GameDateTime::HOUS_SECOND;
  vo.gameVo->date.Recalculate();
}

// The safe house as a returning player finds it: its rooms laid out by the
// game's generator on the real templates, with no zombie budget, then every
// cover lifted and every door left open.
bool BuildReturningSafeHouse(VoManger& vo, const std::filesystem::path& content) {
  std::shared_ptr<BuildingVo> house;
  for (const auto& building : vo.mapVo->allBuildingVoList) {
    if (building && building->isSetAsSafeHouse) house = building;
  }
  const MetaSceneGenerateBuildingInfo* shipped =
      house ? MetaSceneGenerate::instance().GetBuildingInfoByID(house->metaBuildingType) : nullptr;
  if (!shipped) {
    std::cerr << "no safe house to build\n";
    return false;
  }
  MetaSceneGenerateBuildingInfo row = *shipped;
  MetaSceneGenerateBuildingTemplateInfo plan;
  plan.key = SAFE_HOUSE_PLAN;
  plan.weight = 1;
  plan.enemyValue = 0;
  row.buildingTemplateList = {plan};
  row.Prepare();

  eng::Resources::SetRoot(content / "Resources");
  RegisterGameComponents();
  GameLayers::Register();
  eng::GameObject* camera = eng::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<eng::Camera>();
  camera->AddComponent<eng::CameraRig>();
  // The building scene's roots, all at the origin as in MainScene.
  eng::GameObject* root = eng::GameObject::Create("SceneRoot");
  eng::GameObject::Create("BuildingStart", &root->transform());
  eng::GameObject::Create("BuildingEnd", &root->transform());
  eng::GameObject::Create("ActorRoot", &root->transform());

  vo.mapVo->currentEnterBuildVo = house;
  house->isAlreadyGenerate = true;
  SceneGeneratorFacade& generator = SceneGeneratorFacade::instance();
  generator.Initialize(root);
  generator.GenerateBuildingFromMeta(&row);
  // The rooms' own parts record themselves when they start.
  for (int frame = 0; frame < 3; ++frame) eng::Runtime::instance().Step(1.0 / 60.0);
  vo.mapVo->currentEnterBuildVo.reset();

  int doors = 0;
  int covers = 0;
  for (const auto* list : {&house->allActiveCreateStuffList, &house->allPassiveCreateStuffList}) {
    for (const BuildingVo::StuffPtr& stuff : *list) {
      if (auto* door = dynamic_cast<DoorStuffVo*>(stuff.get())) {
        door->isOpen = true;
        ++doors;
      } else if (auto* cover = dynamic_cast<BlackCoverVo*>(stuff.get())) {
        cover->isHide = true;
        ++covers;
      }
    }
  }
  std::cout << "safe house " << house->tileXNum << "x" << house->tileYNum << ": "
            << house->allActiveCreateStuffList.size() << " objects, " << doors << " doors opened, " << covers
            << " covers lifted\n";
  return doors > 0 && covers > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_run_fixture CONTENT_DIR OUT.json [--late | --late-armed | --day-four | --safehouse | "
                 "--safehouse-returning]\n";
    return 2;
  }
  const std::filesystem::path content = argv[1];
  const bool armed = argc > 3 && std::string(argv[3]) == "--late-armed";
  const bool late = armed || (argc > 3 && std::string(argv[3]) == "--late");
  const bool dayFour = argc > 3 && std::string(argv[3]) == "--day-four";
  const bool returning = argc > 3 && std::string(argv[3]) == "--safehouse-returning";
  const bool safeHouse = returning || (argc > 3 && std::string(argv[3]) == "--safehouse");

  eng::Random::InitState(SEED);
  if (auto error = MetaConfigLoader::LoadAll(MetaConfigLoader::FromFolder(content / "bundles" / "gameconfigs"),
                                             QuillframeFacade::I18N())) {
    std::cerr << "tables: " << *error << "\n";
    return 1;
  }
  InstallGameRunServices();
  GameRunServices services = GameRunServices::Get();
  services.onGameStart = nullptr;  // no server here
  services.customEvent = nullptr;
  GameRunServices::Install(services);

  VoManger& vo = VoManger::instance();
  vo.blackBoard->choiceHereIndex = GlobalConfig::CHARACTER_DAVID;
  vo.blackBoard->choiceToolSelectMetaIDs[0] = CRATE;
  eng::Random::InitState(SEED);
  vo.CreateNewGameData(nullptr);
  vo.mapVo->currentEnterBuildVo.reset();  // on the map
  vo.appVo->SetLanguage(GlobalConfig::I18N_EN);

  if (late) {
    for (const char* id : GlobalConfig::FINAL_MISSION_IDS) {
      TalkHistoryVo entry;
      entry.type = TalkHistoryVo::TYPE_MISSION_ITEM;
      entry.time = (LATE_DAY - 1) * GameDateTime::DAY_SECOND;
      entry.metaID = id;
      vo.gameVo->talkHistoryVoList.push_back(entry);
    }
    vo.gameVo->date.secondFromStart = LATE_DAY * GameDateTime::DAY_SECOND + 8 * GameDateTime::HOUS_SECOND;
    vo.gameVo->date.Recalculate();
    std::shared_ptr<BuildingVo> airport;
    for (const auto& building : vo.mapVo->allBuildingVoList) {
      if (building && building->metaBuildingType == AIRPORT) airport = building;
    }
    if (!airport) {
      std::cerr << "the map has no airport\n";
      return 1;
    }
    // One tile beside it, inside the map, with the fog cleared around both.
    const int x = airport->x > 0 ? airport->x - 1 : airport->x + 1;
    vo.mapVo->player.x = x;
    vo.mapVo->player.y = airport->y;
    vo.mapVo->MarkTileAroundNoForgOfWar(x, airport->y);
    vo.mapVo->MarkTileAroundNoForgOfWar(airport->x, airport->y);
  }
  if (armed) ArmLateRun(vo);

  if (dayFour) MoveOnToDayFour(vo);
  if (safeHouse) MakeSafeHouseRun(vo);
  if (returning && !BuildReturningSafeHouse(vo, content)) return 1;

  std::ofstream out(argv[2], std::ios::binary);
  out << vo.ToJsonObject().dump(1) << "\n";
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << "player at " << vo.mapVo->player.x << "," << vo.mapVo->player.y << "\n";
  return 0;
}
