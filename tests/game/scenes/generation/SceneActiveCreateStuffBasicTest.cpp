/*
 * Checks how a scene object and its saved record find each other. FirstTimeCreate makes a record,
 * fills it from the transform and adds it to the current building, while ReCreateByVo adopts a
 * record that is already there. Both paths end in Initialize, whose argument tells them apart.
 * CountingStuff counts those calls and notes how many records the building held at that moment.
 */
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include "engine/core/Transform.h"
#include "game/data/records/DoorStuffVo.h"
#include "tests/game/scenes/generation/SceneStuffTest.h"

#include <memory>

namespace {

// Counts its Initialize calls and makes door records.
class CountingStuff : public SceneActiveCreateStuffBasic {
 public:
  int firstCalls = 0;
  int laterCalls = 0;
  // Size of the building's list as seen from inside Initialize, which shows whether the record was
  // added before or after the call.
  size_t activeAtInit = 0;

 protected:
  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override { return std::make_shared<DoorStuffVo>(); }
  void Initialize(bool isFirstTimeCreate) override {
    (isFirstTimeCreate ? firstCalls : laterCalls)++;
    // May be null, as in the last test, and the count then stays 0.
    BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
    activeAtInit = building ? building->allActiveCreateStuffList.size() : 0;
  }
};

using SceneActiveCreateStuffBasicTest = SceneStuffTest;

TEST_F(SceneActiveCreateStuffBasicTest, FirstTimeCreateRecordsPlaceScaleAndTemplate) {
  eng::GameObject* parent = eng::GameObject::Create("Parent");
  parent->transform().SetPosition({10.0f, 2.0f, 0.0f});
  eng::GameObject* object = eng::GameObject::Create("Room", &parent->transform());
  object->transform().SetLocalPosition({3.0f, 4.0f, 0.0f});
  object->transform().SetLocalScale({-1.0f, 2.0f, 1.0f});
  auto* stuff = object->AddComponent<CountingStuff>();
  stuff->prefabID = "DoorLeft";

  stuff->FirstTimeCreate();

  ASSERT_EQ(Building().allActiveCreateStuffList.size(), 1u);
  const auto& vo = Building().allActiveCreateStuffList[0];
  EXPECT_EQ(vo, stuff->vo());
  EXPECT_NE(dynamic_cast<DoorStuffVo*>(vo.get()), nullptr);
  // The record holds the world position: parent (10, 2) plus local (3, 4) gives (13, 6). A local
  // position would come out wrong once the object is rebuilt under another parent.
  EXPECT_EQ(vo->posV3, (eng::Vector3{13.0f, 6.0f, 0.0f}));
  // Scale is the local one, and its negative x must survive, because it mirrors the object.
  EXPECT_EQ(vo->localScaleV3, (eng::Vector3{-1.0f, 2.0f, 1.0f}));
  EXPECT_EQ(vo->prefabID, "DoorLeft");
  EXPECT_FALSE(vo->UID.empty());
  ASSERT_NE(stuff->GetUID(), nullptr);
  EXPECT_EQ(*stuff->GetUID(), vo->UID);
  EXPECT_EQ(stuff->firstCalls, 1);
  EXPECT_EQ(stuff->laterCalls, 0);
  EXPECT_EQ(stuff->activeAtInit, 1u) << "the record is in the building before Initialize";
}

TEST_F(SceneActiveCreateStuffBasicTest, EveryCreationGetsItsOwnUID) {
  auto* a = eng::GameObject::Create("A")->AddComponent<CountingStuff>();
  auto* b = eng::GameObject::Create("B")->AddComponent<CountingStuff>();
  a->FirstTimeCreate();
  b->FirstTimeCreate();
  ASSERT_EQ(Building().allActiveCreateStuffList.size(), 2u);
  // Both objects have the same type and an empty building to start from, so the UIDs must differ
  // by themselves. Code that looks records up by UID relies on this.
  EXPECT_NE(*a->GetUID(), *b->GetUID());
}

TEST_F(SceneActiveCreateStuffBasicTest, ReCreateByVoTakesTheRecordAndAddsNone) {
  auto saved = std::make_shared<DoorStuffVo>();
  saved->UID = "room-1";
  // The record is in the list before the rebuild, as after loading. A rebuild that added it again
  // would give a size of 2 below.
  Building().AddActiveCreateStuffVo(saved);
  auto* stuff = eng::GameObject::Create("Room")->AddComponent<CountingStuff>();

  stuff->ReCreateByVo(saved);

  EXPECT_EQ(stuff->vo(), saved);
  EXPECT_EQ(*stuff->GetUID(), "room-1");
  EXPECT_EQ(Building().allActiveCreateStuffList.size(), 1u);
  EXPECT_EQ(stuff->firstCalls, 0);
  EXPECT_EQ(stuff->laterCalls, 1);
}

TEST_F(SceneActiveCreateStuffBasicTest, UIDBeforeAnyRecordIsNullAndLogged) {
  auto* stuff = eng::GameObject::Create("Room")->AddComponent<CountingStuff>();
  EXPECT_EQ(stuff->GetUID(), nullptr);
  EXPECT_TRUE(Logged("Call to get uid but not init yet"));
}

TEST_F(SceneActiveCreateStuffBasicTest, WithoutACurrentBuildingTheObjectStillInitializes) {
  // Without a building there is no list to add to, yet the object must still get its own record
  // and run Initialize as a first creation.
  VoManger::instance().mapVo->currentEnterBuildVo.reset();
  auto* stuff = eng::GameObject::Create("Room")->AddComponent<CountingStuff>();
  stuff->FirstTimeCreate();
  EXPECT_NE(stuff->GetUID(), nullptr);
  EXPECT_EQ(stuff->firstCalls, 1);
}

}  // namespace
