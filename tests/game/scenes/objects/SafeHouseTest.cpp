/*
 * Exercises the safe house: rooms switching between their "Before" and "After" children, workshops
 * and garden plots that need repair before use, and a television offering videos. Taps go straight
 * to Interactive, and the fixture's list of opened dialogs shows what they led to. State lives in
 * the shared game and building records, and most changes of look follow a broadcast or a timer. A
 * test therefore changes the record first, then sends the event or lets time pass, and only then
 * looks at the sprite or child.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/framework/QFTimeScale.h"
#include "game/scenes/objects/SafeHouseFurniture.h"
#include "game/scenes/objects/SafeHouseGarden.h"
#include "game/scenes/objects/SafeHouseTVKid.h"
#include "game/scenes/objects/SceneSafeHouseRoom.h"
#include "game/scenes/objects/SceneTurnToSafehouseIcon.h"
#include "game/data/records/GameRunServices.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/scenes/flow/GameScenLogicMediator.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"

#include <functional>

namespace {

// The rooms are told when the safe house moves here.
void MoveSafeHouseHere() {
  // The flag is set before the broadcast because listeners run during it and read the building's
  // state.
  SceneActiveCreateStuffBasic::CurrentBuilding()->isSetAsSafeHouse = true;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BUILDING_VO_SAFE_HOUSE_CHANGE);
}

class SafeHouseTest : public SceneObjectTest {
 protected:
  static GameVo& Game() { return *VoManger::instance().gameVo; }
  // Takes the confirm callback out of a dialog's second argument, so a test can press the button
  // without any user interface. The cast needs the argument to be stored as exactly
  // std::function<void()>.
  static std::function<void()> Confirm(const Opened& opened) {
    return std::any_cast<std::function<void()>>(opened.args.at(1));
  }
};

TEST_F(SafeHouseTest, MovingTheSafeHouseShowsTheRoomsAfterInTheSameFrameAndPlaysItsMusic) {
  GameScenLogicMediator mediator;  // the rule that moves the flag
  mediator.RegisterEvent();
  // A second building holds the flag at first, so the move has to clear it there as well as set it
  // here.
  auto other = std::make_shared<BuildingVo>();
  other->isSetAsSafeHouse = true;
  VoManger::instance().mapVo->allBuildingVoList.push_back(other);
  eng::GameObject* room = Spawn("Prefab/Room/SafeWorkshop/Room_SafeWorkshop_2_A");
  ASSERT_NE(room, nullptr);
  room->GetComponent<SceneSafeHouseRoom>()->FirstTimeCreate();
  Frame();
  auto shown = [room](const char* child) { return room->transform().Find(child)->gameObject().activeSelf(); };
  EXPECT_TRUE(shown("Before"));
  EXPECT_FALSE(shown("After"));

  eng::Transform* signT = room->transform().Find("Before/SafeHouseSign");
  ASSERT_NE(signT, nullptr);
  // The tap only opens the question. Nothing in the room changes until the confirm callback is
  // called.
  signT->gameObject().GetComponent<SceneTurnToSafehouseIcon>()->Interactive(nullptr);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].name, "CommonMsgDialog");
  Confirm(dialogs[0])();
  EXPECT_NE(room->transform().Find("Smoke"), nullptr) << "the smoke rises in the room";
  EXPECT_EQ(room->transform().Find("Smoke")->localPosition(), (eng::Vector3{0.43f, 0, 0}));
  EXPECT_TRUE(shown("Before")) << "not before the 0.2 s of smoke";
  // 0.25 s is just past the 0.2 s of smoke, so the switch from "Before" to "After" must have
  // happened by now.
  Seconds(0.25f);
  EXPECT_FALSE(shown("Before"));
  EXPECT_TRUE(shown("After"));
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0], SoundManger::BG::InGameSafeHouse);
  EXPECT_FALSE(other->isSetAsSafeHouse) << "one safe house";
}

TEST_F(SafeHouseTest, ARoomOfTheSafeHouseIsFurnishedFromTheStart) {
  // With the flag set before the room is created, FirstTimeCreate alone has to pick the furnished
  // side: no frame runs and no event is sent.
  Building().isSetAsSafeHouse = true;
  eng::GameObject* room = Spawn("Prefab/Room/SafeBedroom/Room_SafeBedroom_2_A");
  room->GetComponent<SceneSafeHouseRoom>()->FirstTimeCreate();
  EXPECT_FALSE(room->transform().Find("Before")->gameObject().activeSelf());
  EXPECT_TRUE(room->transform().Find("After")->gameObject().activeSelf());
}

TEST_F(SafeHouseTest, AWorkshopAtLevel0AsksForTheRepairThenOpensItsDialog) {
  struct Case {
    SafeHouseFurniture::TYPE type;
    const char* key;
    const char* dialog;
  };
  for (const Case& c : {Case{SafeHouseFurniture::TYPE::TOOL_WORKSHOP, "Tool", "ToolWorkShopDialog"},
                        Case{SafeHouseFurniture::TYPE::FOOD_WORKSHOP, "Food", "FoodWorkShopDialog"},
                        Case{SafeHouseFurniture::TYPE::BED_WORKSHOP, "Bed", "BedWorkShopDialog"}}) {
    // The list is emptied for each workshop so that index 0 is its first tap and index 1 its
    // second.
    dialogs.clear();
    eng::GameObject* object = eng::GameObject::Create("Workshop");
    // The object stays inactive until type is assigned, so the furniture first becomes active with
    // its final type.
    object->SetActive(false);
    object->AddComponent<eng::SpriteRenderer>();
    auto* furniture = object->AddComponent<SafeHouseFurniture>();
    furniture->type = c.type;
    object->SetActive(true);
    furniture->Interactive(nullptr);
    // Only the level changes between the taps, with no frame or event, so Interactive must read it
    // at each tap. Level 0 leads to the repair dialog with the key, level 2 to the workshop's own
    // dialog without arguments.
    Game().SetWorkshopLevelByType(c.key, 2);
    furniture->Interactive(nullptr);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].name, "FixWorkshopDialog");
    EXPECT_EQ(std::any_cast<std::string>(dialogs[0].args.at(0)), c.key);
    EXPECT_EQ(dialogs[1].name, c.dialog);
    EXPECT_TRUE(dialogs[1].args.empty());
  }
}

TEST_F(SafeHouseTest, ARepairShowsTheNewLevelsPictureOneSecondAfterTheEffect) {
  eng::GameObject* room = Spawn("Prefab/Room/SafeWorkshop/Room_SafeWorkshop_2_A");
  room->GetComponent<SceneSafeHouseRoom>()->FirstTimeCreate();
  // The bench sits below "After", which is hidden until the building is the safe house. The room
  // is switched over first so that the bench is active when the level event arrives.
  eng::GameObject* bench = &room->transform().Find("After/ToolWorkshop")->gameObject();
  Building().isSetAsSafeHouse = true;
  MoveSafeHouseHere();
  auto* furniture = bench->GetComponent<SafeHouseFurniture>();
  auto* render = bench->GetComponent<eng::SpriteRenderer>();
  ASSERT_EQ(furniture->displaySprites.size(), 6u) << "one picture for each level, 0 to 5";
  EXPECT_EQ(render->sprite(), furniture->displaySprites[0]);

  // The level is stored before the event, because the bench looks it up when told of a change. The
  // level is also the index into displaySprites.
  Game().SetWorkshopLevelByType("Tool", 1);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE);
  EXPECT_NE(eng::GameObject::Find("Repair"), nullptr);
  // The two waits stand on either side of the one-second delay: at 0.9 s the picture is still that
  // of level 0, at 1.1 s it is that of level 1.
  Seconds(0.9f);
  EXPECT_EQ(render->sprite(), furniture->displaySprites[0]);
  Seconds(0.2f);
  EXPECT_EQ(render->sprite(), furniture->displaySprites[1]);
  furniture->Interactive(nullptr);
  EXPECT_EQ(dialogs.back().name, "ToolWorkShopDialog");
}

TEST_F(SafeHouseTest, TheStorageOpensTheStorageDialog) {
  eng::GameObject* object = eng::GameObject::Create("Storage");
  auto* storage = object->AddComponent<SafeHouseFurniture>();
  storage->type = SafeHouseFurniture::TYPE::STORAGE;
  // Storage has no repair step: the first tap opens its dialog although no workshop level was set.
  storage->Interactive(nullptr);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].name, "SafeHouseStorageDialog");
}

TEST_F(SafeHouseTest, AGardenPlotShowsItsStateAndOpensTheDialogOfIt) {
  GardenVo vo;
  // The picture follows from the record and the game clock. A broken plot gives _0 and a repaired
  // idle one _1. In use at second 100, a finish time of 200 still grows and gives _2, while 50 has
  // passed and gives the picture of the fruit.
  EXPECT_EQ(SafeHouseGarden::SpriteNameOf(vo), "WorkToolPlants_0");
  vo.isAlreadyFixed = true;
  EXPECT_EQ(SafeHouseGarden::SpriteNameOf(vo), "WorkToolPlants_1");
  Game().date.secondFromStart = 100;
  // Brings the other date fields into line with secondFromStart, which was written directly.
  Game().date.Recalculate();
  vo.isDuringUse = true;
  vo.finishTime = 200;
  vo.fruitMetaID = "Item5018";
  EXPECT_EQ(SafeHouseGarden::SpriteNameOf(vo), "WorkToolPlants_2");
  vo.finishTime = 50;
  EXPECT_EQ(SafeHouseGarden::SpriteNameOf(vo), "WorkToolPlants_Item5018");
  // A finished plot without a fruit has no picture, so the name comes back empty.
  vo.fruitMetaID.clear();
  EXPECT_EQ(SafeHouseGarden::SpriteNameOf(vo), "");

  eng::GameObject* object = eng::GameObject::Create("Plot");
  object->AddComponent<eng::SpriteRenderer>();
  auto* plot = object->AddComponent<SafeHouseGarden>();
  // The index is set before the frame, as the plot uses it on starting to find its garden record.
  plot->index = 2;
  Frame();
  ASSERT_NE(plot->gardenVo(), nullptr);
  EXPECT_EQ(plot->gardenVo()->index, 2);
  // The record is altered between taps without a frame or event, so the dialog is chosen from its
  // state at the tap: broken, then idle, then in use.
  plot->Interactive(nullptr);
  plot->gardenVo()->isAlreadyFixed = true;
  plot->Interactive(nullptr);
  plot->gardenVo()->isDuringUse = true;
  plot->Interactive(nullptr);
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0].name, "FixGardenDialog");
  EXPECT_EQ(dialogs[1].name, "GardenPlantDialog");
  EXPECT_EQ(dialogs[2].name, "GardenHarvestDialog");
  for (const auto& d : dialogs) EXPECT_EQ(std::any_cast<int>(d.args.at(0)), 2);
}

TEST_F(SafeHouseTest, APlotRepairedDuringTheScenePlaysTheEffectOnceAndTheTimerRedrawsGrowth) {
  // The record exists, still unrepaired, before the plot starts. The plot can then tell a repair
  // made during the scene from one that was already done.
  Game().GetOrCreateGardenVo(0);
  eng::GameObject* object = eng::GameObject::Create("Plot");
  auto* render = object->AddComponent<eng::SpriteRenderer>();
  auto* plot = object->AddComponent<SafeHouseGarden>();
  // This plot is put together by hand, so it gets its effect prefab here instead of from a room
  // template.
  plot->RepairFXPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/FX/Repair");
  Frame();
  const auto broken = render->sprite();
  ASSERT_NE(broken, nullptr);
  plot->gardenVo()->isAlreadyFixed = true;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_VO_GARDEN_VO_CHANGE);
  eng::GameObject* effect = eng::GameObject::Find("Repair");
  ASSERT_NE(effect, nullptr);
  // The first effect is removed at once, so anything found under that name after the second
  // broadcast would be a new one.
  eng::DestroyImmediate(effect);
  EXPECT_EQ(render->sprite(), broken) << "the new look waits for the effect";
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_VO_GARDEN_VO_CHANGE);
  EXPECT_EQ(eng::GameObject::Find("Repair"), nullptr) << "the effect plays once";
  Seconds(1.1f);
  const auto repaired = render->sprite();
  EXPECT_NE(repaired, broken);
  plot->gardenVo()->isDuringUse = true;
  // The finish time lies far ahead, so the plot is still growing after the wait and the new
  // picture is the growing one, not the fruit.
  plot->gardenVo()->finishTime = Game().date.secondFromStart + 100000;
  plot->gardenVo()->fruitMetaID = "Item5017";
  Seconds(2.1f);
  EXPECT_NE(render->sprite(), repaired) << "growth shows within 2 s without an event";
}

TEST_F(SafeHouseTest, TheTelevisionOffersAVideoEveryThirdDayAndTheTapUsesTheOfferUp) {
  // Both service sets are global. Copies are kept here and installed again at the end, so later
  // tests do not see the replacements.
  const GameRunServices saved = GameRunServices::Get();
  GameRunServices services = saved;
  services.isHaveAD = [] { return true; };
  GameRunServices::Install(services);
  std::function<void(bool)> finish;
  const GameFlowServices savedFlow = GameFlowServices::Get();
  GameFlowServices flow = savedFlow;
  // Keeps the finish callback instead of playing anything, which lets the test decide when the
  // video ends and with what result.
  flow.playAD = [&](GameFlowServices::VideoFinish done) { finish = std::move(done); };
  GameFlowServices::Install(flow);

  struct Case {
    int day;
    int watched;
    bool shown;
  };
  // The cases fit whole days / 3 compared with videos used: 2 / 3 = 0 is not above 0, 3 / 3 = 1 is
  // above 0, 5 / 3 = 1 is not above 1, and 6 / 3 = 2 is above 1.
  for (const Case& c : {Case{2, 0, false}, Case{3, 0, true}, Case{5, 1, false}, Case{6, 1, true}}) {
    Game().date.day = c.day;
    Game().playIADRewardTime = c.watched;
    eng::GameObject* tv = eng::GameObject::Create("TV");
    tv->AddComponent<SafeHouseTVKid>();
    Frame();
    EXPECT_EQ(tv->activeSelf(), c.shown) << "day " << c.day;
    eng::DestroyImmediate(tv);
  }
  Game().date.day = 3;
  Game().playIADRewardTime = 0;
  eng::GameObject* tv = eng::GameObject::Create("TV");
  auto* kid = tv->AddComponent<SafeHouseTVKid>();
  Frame();
  kid->Interactive(nullptr);
  // The offer is spent by the tap itself, before the dialog is answered, so declining would not
  // bring it back.
  EXPECT_EQ(Game().playIADRewardTime, 1);
  EXPECT_FALSE(tv->activeSelf());
  ASSERT_EQ(dialogs.size(), 1u);
  Confirm(dialogs[0])();
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 1) << "game time waits for the video";
  // Calling an empty std::function throws, so the test stops here if the confirm did not start a
  // video.
  ASSERT_TRUE(finish);
  // Even a video that ends without success has to release the pause lock, or game time would stand
  // still.
  finish(false);
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0);
  GameFlowServices::Install(savedFlow);
  GameRunServices::Install(saved);
}

}  // namespace
