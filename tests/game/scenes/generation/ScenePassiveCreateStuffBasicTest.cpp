/*
 * Checks how a fixture inside a room ties itself to a record of the current building. Its UID is
 * built from the room's UID and its own ID, and a stored record with that UID is used if its class
 * fits; otherwise a new one is made. MakeRoomPart gives the room its record before it adds the
 * part, and the first Frame() lets the part start and do the lookup. The two counters in
 * CountingPart then tell a new record from one found again. Further cases cover a part with no
 * room above it and a room that has no record.
 */
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"

#include "engine/core/Transform.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/LightSwitchVo.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "tests/game/scenes/generation/SceneStuffTest.h"

#include <memory>
#include <string>

namespace {

class CountingPart : public ScenePassiveCreateStuffBasic {
 public:
  int firstCalls = 0;
  int laterCalls = 0;

 protected:
  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override { return std::make_shared<ChestVo>(); }
  // The conditional yields the counter itself, so the increment lands in the chosen field.
  void Initialize(bool isFirstTimeCreate) override { (isFirstTimeCreate ? firstCalls : laterCalls)++; }
};

class ScenePassiveCreateStuffBasicTest : public SceneStuffTest {
 protected:
  // A room with its record (UID "room") and a part at its child "Box".
  CountingPart* MakeRoomPart(const std::string& id, SceneActiveCreateStuffBasic** roomOut = nullptr) {
    eng::GameObject* room = eng::GameObject::Create("Room");
    auto* stuff = room->AddComponent<SceneActiveCreateStuffBasic>();
    auto roomVo = std::make_shared<BuildingStuffVoBasic>();
    roomVo->UID = "room";
    // The room needs its record before the part starts, because the part's UID begins with the
    // room's: "room" and "C1" give "room_C1".
    stuff->ReCreateByVo(roomVo);
    eng::GameObject* box = eng::GameObject::Create("Box", &room->transform());
    box->transform().SetLocalPosition({1.5f, 0.5f, 0.0f});
    auto* part = box->AddComponent<CountingPart>();
    // Set after AddComponent, so the part can use these values only once it starts; the tests call
    // Frame() before they look at the UID.
    part->ID = id;
    part->prefabID = "ChestBox";
    if (roomOut) *roomOut = stuff;
    return part;
  }
};

TEST_F(ScenePassiveCreateStuffBasicTest, FirstStartMakesARecordUnderTheRoomUID) {
  CountingPart* part = MakeRoomPart("C1");
  Frame();

  EXPECT_EQ(part->UID, "room_C1");
  ASSERT_EQ(Building().allPassiveCreateStuffList.size(), 1u);
  const auto& vo = Building().allPassiveCreateStuffList[0];
  // Part and list share one record, so what the part changes later is changed in the building too.
  EXPECT_EQ(vo, part->vo());
  EXPECT_NE(dynamic_cast<ChestVo*>(vo.get()), nullptr);
  EXPECT_EQ(vo->UID, "room_C1");
  EXPECT_EQ(vo->prefabID, "ChestBox");
  EXPECT_EQ(vo->posV3, (eng::Vector3{1.5f, 0.5f, 0.0f}));
  EXPECT_EQ(vo->localScaleV3, eng::Vector3{}) << "a room part's scale is not recorded";
  EXPECT_EQ(part->firstCalls, 1);
  EXPECT_EQ(part->laterCalls, 0);
}

TEST_F(ScenePassiveCreateStuffBasicTest, NextVisitFindsTheRecordAgain) {
  auto saved = std::make_shared<ChestVo>();
  saved->UID = "room_C1";
  // A record marked as removed is still found and taken over; the mark does not lead to a new
  // record.
  saved->isRemoved = true;
  Building().AddPassiveCreateStuffVo(saved);

  CountingPart* part = MakeRoomPart("C1");
  Frame();

  EXPECT_EQ(part->vo(), saved);
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 1u);
  EXPECT_EQ(part->firstCalls, 0);
  EXPECT_EQ(part->laterCalls, 1);
}

TEST_F(ScenePassiveCreateStuffBasicTest, ARecordOfAnotherClassCountsAsNone) {
  auto other = std::make_shared<LightSwitchVo>();
  other->UID = "room_C1";
  Building().AddPassiveCreateStuffVo(other);

  CountingPart* part = MakeRoomPart("C1");
  Frame();

  EXPECT_NE(part->vo(), other);
  EXPECT_NE(dynamic_cast<ChestVo*>(part->vo().get()), nullptr);
  // The record of the other class is left in the list and the new one joins it: 1 + 1 = 2.
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 2u);
  EXPECT_EQ(part->firstCalls, 1);
}

TEST_F(ScenePassiveCreateStuffBasicTest, TwoPartsWithOneSubIdShareARecord) {
  SceneActiveCreateStuffBasic* room = nullptr;
  CountingPart* first = MakeRoomPart("C1", &room);
  eng::GameObject* second = eng::GameObject::Create("Box2", &room->transform());
  auto* twin = second->AddComponent<CountingPart>();
  twin->ID = "C1";
  Frame();

  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 1u);
  EXPECT_EQ(first->vo(), twin->vo());
  // Only the sums are checked, since the test does not depend on which part starts first. That one
  // makes the record and the other finds it, so each sum is 1.
  EXPECT_EQ(first->firstCalls + twin->firstCalls, 1);
  EXPECT_EQ(first->laterCalls + twin->laterCalls, 1);
}

TEST_F(ScenePassiveCreateStuffBasicTest, APartOutsideAnySpawnedObjectGetsAFreshUIDEveryTime) {
  std::string uids[2];
  for (std::string& uid : uids) {
    auto* part = eng::GameObject::Create("Loose")->AddComponent<CountingPart>();
    part->ID = "C1";
    Frame();
    uid = part->UID;
    // The ID set above is overwritten by a note that holds the generated UID.
    EXPECT_EQ(part->ID, "[NOT_USE] UID is: " + part->UID);
    EXPECT_EQ(part->firstCalls, 1);
  }
  EXPECT_NE(uids[0], uids[1]);
  // Both parts had the ID "C1", yet the second did not find the first one's record, so each pass
  // adds one.
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 2u);
}

TEST_F(ScenePassiveCreateStuffBasicTest, UnderARoomWithoutRecordTheUIDIsTheSubIdAlone) {
  eng::GameObject* room = eng::GameObject::Create("Room");
  // ReCreateByVo is left out here, so the room has no UID to give and nothing stands before the
  // underscore.
  room->AddComponent<SceneActiveCreateStuffBasic>();
  auto* part = eng::GameObject::Create("Box", &room->transform())->AddComponent<CountingPart>();
  part->ID = "C1";
  Frame();
  EXPECT_EQ(part->UID, "_C1");
  EXPECT_TRUE(Logged("Call to get uid but not init yet"));
}

}  // namespace
