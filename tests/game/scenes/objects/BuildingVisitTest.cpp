// One visit of a two-floor building and the next: what the fixtures leave in
// the building's records brings them back as they were.
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/BlackCoverVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/scenes/objects/ActiveSceneMissionItem.h"
#include "game/scenes/objects/ISceneActiveCreateStuff.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SceneBlackCover.h"
#include "game/scenes/objects/SceneChestBox.h"
#include "game/scenes/objects/SceneDoorStuff.h"
#include "game/scenes/objects/SceneExitSign.h"
#include "game/scenes/objects/SceneLift.h"
#include "game/scenes/objects/SceneRandomNPC.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"
#include "tests/support/ScriptedRandom.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// Plays the generator for a small fixed building. The building's fixtures are put below mRoot, so
// Leave can drop them in one call, and the helpers search below it anew each time because pointers
// to fixtures do not outlast a visit. What reaches the next visit is the building, written to JSON
// and read back, and the game records that stay in VoManger.
class BuildingVisitTest : public SceneObjectTest {
 protected:
  void SetUp() override {
    SceneObjectTest::SetUp();
    std::ifstream file(std::string(ZS_SOURCE_CONTENT_DIR) + "/bundles/gameconfigs/PrefabConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    // Has to be loaded before the first Put, which turns prefab IDs into paths through this table.
    // An ID given to Put must be in it, since the path is used directly.
    MetaPrefabPath::instance().Initialize(text.str());
    Building().metaBuildingType = "Apartment";
    mRoot = eng::GameObject::Create("BuildingStart");
  }
  eng::GameObject* Put(const std::string& prefabID, eng::Vector3 at) {
    eng::GameObject* object = Spawn(*MetaPrefabPath::instance().GetPath(prefabID), at, &mRoot->transform());
    // Sets the world position to exactly the given point; DoorAt relies on this when it compares
    // with ==.
    object->transform().SetPosition(at);
    return object;
  }
  // What the generator does on the first visit, for this small building.
  void Generate() {
    for (auto [id, at] : std::vector<std::pair<std::string, eng::Vector3>>{
             {"Room_SafeStorage_1_A", {0, 0, 0}}, {"Room_Lift_1_A", {7, 0, 0}},
             {"Room_SafeGarden_1_A", {0, 4.73f, 0}}, {"Room_Lift_1_A", {7, 4.73f, 0}},
             {"DoorLeft", {7.234f, 0, 0}}, {"DoorLeft", {14.234f, 0, 0}}, {"DoorLeft", {7.234f, 4.73f, 0}}}) {
      // The object is in place before its record is made, because Rebuild takes the position from
      // the record's posV3.
      Put(id, at)->GetComponent<SceneActiveCreateStuffBasic>()->FirstTimeCreate();
    }
    eng::GameObject* item = Put("ActiveMissionItem", {3, 4.93f, 0});
    // Set before FirstTimeCreate, so that the item already has its ID when the record is made.
    item->GetComponent<ActiveSceneMissionItem>()->SetMissionItemMetaID("Item6004");
    item->GetComponent<ActiveSceneMissionItem>()->FirstTimeCreate();
    AddNpcSpot();
  }
  // What the rebuild does on a later visit.
  void Rebuild() {
    for (const auto& vo : Building().allActiveCreateStuffList) {
      eng::GameObject* object = Put(vo->prefabID, vo->posV3);
      // Called through the interface, since the list holds rooms, doors and the mission item
      // alike. Each takes its old record back; adding one here would upset the loop that is
      // walking the list.
      object->GetComponent<ISceneActiveCreateStuff>()->ReCreateByVo(vo);
    }
    // The spot is not spawned from a prefab and has no entry in the list above, so both visits add
    // it by hand once the storage room is there.
    AddNpcSpot();
  }
  eng::Transform* StorageRoom() const { return mRoot->transform().Find("Room_SafeStorage_1_A"); }
  void AddNpcSpot() {
    ASSERT_NE(StorageRoom(), nullptr);
    eng::GameObject* spot = eng::GameObject::Create("NpcSpot", StorageRoom());
    spot->AddComponent<SceneRandomNPC>()->ID = "N1";
  }
  void LinkLifts() {
    // Both lifts share one array with a slot for each floor. The first is linked while the other
    // slot is still null, and sees the other lift once the loop is done. The heights are 0 and
    // 4.73, so y > 1 tells the floors apart.
    auto all = std::make_shared<ISceneLiftLink::LiftArray>(2);
    for (SceneLift* lift : Lifts()) {
      const int floor = lift->transform().position().y > 1 ? 1 : 0;
      (*all)[static_cast<std::size_t>(floor)] = lift;
      lift->LinkLift(floor, all);
    }
  }
  std::vector<SceneLift*> Lifts() const { return mRoot->GetComponentsInChildren<SceneLift>(); }
  std::vector<SceneDoorStuff*> Doors() const { return mRoot->GetComponentsInChildren<SceneDoorStuff>(); }
  SceneDoorStuff* DoorAt(float x, float y) const {
    for (SceneDoorStuff* door : Doors()) {
      const eng::Vector3 p = door->transform().position();
      // An exact match works because the tests pass the same literals as Generate, and a position
      // must come through the record and JSON unchanged.
      if (p.x == x && p.y == y) return door;
    }
    return nullptr;
  }
  int Covers() const { return static_cast<int>(mRoot->GetComponentsInChildren<SceneBlackCover>().size()); }
  // Leaving: the scene goes, the building is saved and read back.
  void Leave() {
    // The scene goes before the building is saved, so anything a fixture writes as it is destroyed
    // is saved too. Records held from before belong to the old building afterwards.
    eng::DestroyImmediate(mRoot);
    auto saved = Building().ToJsonObject();
    auto next = std::make_shared<BuildingVo>();
    next->FromJsonObject(saved);
    VoManger::instance().mapVo->currentEnterBuildVo = next;
    mRoot = eng::GameObject::Create("BuildingStart");
  }

  eng::GameObject* mRoot = nullptr;
};

TEST_F(BuildingVisitTest, WhatHappensOnOneVisitIsThereOnTheNext) {
  Generate();
  Frame(2);
  LinkLifts();
  // One cover for each room, two on each of two floors.
  EXPECT_EQ(Covers(), 4);

  // A door opened reveals the rooms at its corners.
  DoorAt(7.234f, 0)->Interactive(nullptr);
  Seconds(0.4f);
  EXPECT_EQ(Covers(), 2) << "the storage room and the lower lift room";
  // Another door, hit four times, breaks.
  for (int i = 0; i < 4; ++i) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attackValue = 30;
    DoorAt(14.234f, 0)->OnReceiveHitInfo(hit);
  }
  EXPECT_TRUE(DoorAt(14.234f, 0)->isBroken());
  // The lift takes the player up; the room there opens at the end of the frame.
  eng::GameObject* player = eng::GameObject::Create("Player");
  // The order of Lifts() is not relied on; the floor given in LinkLift tells which one is the
  // lower.
  SceneLift* lower = Lifts()[0]->mCurrentFloor == 0 ? Lifts()[0] : Lifts()[1];
  SceneLift* upper = lower == Lifts()[0] ? Lifts()[1] : Lifts()[0];
  lower->Interactive(player);
  EXPECT_EQ(player->transform().position(), upper->transform().position());
  Seconds(0.4f);
  // Of the two covers left, the one over the upper lift room goes, so only the garden's remains.
  EXPECT_EQ(Covers(), 1);
  // The crate, emptied and closed, is gone 0.9 s later.
  const std::string roomUID = *StorageRoom()->gameObject().GetComponent<SceneActiveCreateStuffBasic>()->GetUID();
  auto crate = Building().GetStuffVoByUID<ChestVo>(roomUID + "_Crate");
  ASSERT_NE(crate, nullptr);
  // The record is emptied directly, and the notice of the closed dialog then makes the box act on
  // it. The wait of 0.95 s ends just after the 0.9 s it takes to go.
  crate->itemVoList.clear();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHEST_DIALOG_CLOSE);
  Seconds(0.95f);
  EXPECT_EQ(mRoot->GetComponentInChildren<SceneChestBox>(), nullptr);
  // The mission item is picked up.
  mRoot->GetComponentInChildren<ActiveSceneMissionItem>()->Interactive(player);
  EXPECT_TRUE(VoManger::instance().gameVo->IsHaveTalkHistory("Item6004"));
  // The key is made of the room's UID, the spot's ID "N1" and the suffix "_R".
  auto npc = Building().GetStuffVoByUID<RandomTargetCreateVo>(roomUID + "_N1_R");
  ASSERT_NE(npc, nullptr);
  const std::string npcId = npc->targetPrefabID;
  // A copy, so that it still holds the state of the first visit when it is compared at the end.
  const auto usedNpcs = VoManger::instance().gameVo->alreadyUsedNpcIDList;
  // Out by the exit.
  Spawn("Prefab/Building/ExitSign", {16, 0, 0})->GetComponent<SceneExitSign>()->Interactive(player);
  Leave();

  // Back in: nothing may be drawn again.
  zs::test::ScriptedRandom::Install();
  Rebuild();
  Frame(2);
  EXPECT_EQ(mRoot->GetComponentInChildren<SceneChestBox>(), nullptr) << "the crate is gone";
  EXPECT_EQ(mRoot->GetComponentInChildren<ActiveSceneMissionItem>(), nullptr) << "the item is not back";
  EXPECT_EQ(Doors().size(), 3u);
  EXPECT_TRUE(DoorAt(7.234f, 0)->doorVo()->isOpen);
  EXPECT_TRUE(DoorAt(14.234f, 0)->isBroken());
  EXPECT_FALSE(DoorAt(7.234f, 4.73f)->doorVo()->isOpen);
  EXPECT_EQ(Covers(), 1) << "only the garden is still unseen";
  // npc is still the record of the old building, kept alive by its shared pointer. The search runs
  // in the building read back from JSON, so the check compares the saved NPC with the first one.
  auto npcAgain = Building().GetStuffVoByUID<RandomTargetCreateVo>(npc->UID);
  ASSERT_NE(npcAgain, nullptr);
  EXPECT_EQ(npcAgain->targetPrefabID, npcId) << "the same NPC";
  EXPECT_EQ(VoManger::instance().gameVo->alreadyUsedNpcIDList, usedNpcs);
}

}  // namespace
