// Records of zombies and bosses: where a new one is listed, how a room
// zombie killed earlier stays dead, what a scene quit stores.
#include "engine/core/Transform.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

namespace zombie_test {
namespace {

// Most tests here set flags, a marker, a row ID or a record on the holder between Spawn and the
// first Frames call, because that first frame settles whether the actor gets a record, where the
// record is listed, or whether the actor is removed. The building's two lists and the record that
// vo() returns are then the evidence. A step that belongs before the first frame must stay there,
// or the test checks the default path instead.
class ZombieHolderTest : public ZombieTest {};

TEST_F(ZombieHolderTest, NewActorsAreListedByTheirFlags) {
  struct Case {
    bool preRoom;
    bool notSerialize;
    size_t active;
    size_t passive;
  };
  // Each case gives the two flags, then the expected sizes of the active and passive lists. With
  // no flag the record goes to the active list, {1, 0}; a pre-room zombie goes to the passive one,
  // {0, 1}; an unserialized zombie has a record but appears in neither.
  for (const Case& c : {Case{false, false, 1, 0}, Case{true, false, 0, 1}, Case{false, true, 0, 0}}) {
    building().allActiveCreateStuffList.clear();
    building().allPassiveCreateStuffList.clear();
    eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 2.0f, 0.0f);
    ZombieObjectHolder* holder = Holder(zombie);
    holder->isPreRoomZombie = c.preRoom;
    holder->isNotSerialize = c.notSerialize;
    Frames(1);
    ASSERT_NE(holder->vo(), nullptr) << mLog->Dump();
    EXPECT_EQ(holder->vo()->blood, 60);
    EXPECT_EQ(holder->vo()->prefabID, "Z001");
    EXPECT_FLOAT_EQ(holder->vo()->posV3.x, 2.0f);
    EXPECT_EQ(building().allActiveCreateStuffList.size(), c.active) << c.preRoom << c.notSerialize;
    EXPECT_EQ(building().allPassiveCreateStuffList.size(), c.passive) << c.preRoom << c.notSerialize;
    // The zombie is destroyed and a frame run, so that it is gone before the next case clears the
    // same building's lists and spawns again.
    eng::Destroy(zombie);
    Frames(1);
  }
}

TEST_F(ZombieHolderTest, RoomZombieKilledEarlierRemovesItselfOnTheNextVisit) {
  auto roomRecord = std::make_shared<BuildingStuffVoBasic>();
  roomRecord->UID = "Room7";
  eng::GameObject* room = eng::GameObject::Create("Room");
  room->AddComponent<SceneActiveCreateStuffBasic>()->ReCreateByVo(roomRecord);
  auto dead = std::make_shared<ActorVo>();
  // This UID is the room's UID and the zombie's uniqueMarker joined by an underscore: "Room7" and
  // "M2" give "Room7_M2". That is how the zombie finds its old record, and the blood of 0 tells it
  // that it is dead.
  dead->UID = "Room7_M2";
  dead->blood = 0;
  building().AddPassiveCreateStuffVo(dead);
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  // Both the parent and the marker must be in place before a frame runs, since the zombie needs
  // them to work out its UID.
  zombie->transform().SetParent(&room->transform());
  Holder(zombie)->uniqueMarker = "M2";
  eng::Handle<eng::GameObject> handle = zombie;
  Frames(2);
  EXPECT_EQ(handle.get(), nullptr);
  // The size stays at one: the zombie adds no second record for itself, and the dead one is kept
  // for later visits.
  EXPECT_EQ(building().allPassiveCreateStuffList.size(), 1u);
}

TEST_F(ZombieHolderTest, SceneQuitStoresWhereTheWalkerStands) {
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  Frames(1);
  ZombieObjectHolder* holder = Holder(zombie);
  auto record = holder->vo();
  zombie->transform().SetPosition({5.0f, 0.0f, 0.0f});
  zombie->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  EXPECT_FLOAT_EQ(record->posV3.x, 0.0f) << "only the exit sign's quit stores the walk";
  // The values are read straight after the broadcast with no frame between, so the holder has to
  // write position and scale into the record during the call.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_SCENE_QUIT);
  EXPECT_FLOAT_EQ(record->posV3.x, 5.0f);
  EXPECT_FLOAT_EQ(record->localScaleV3.x, -1.0f);

  // Rebuilt from its record: it stands there again.
  eng::Destroy(zombie);
  Frames(1);
  eng::GameObject* again = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  // The new zombie is spawned at x 0 facing right, so the 5 and the -1 below can only come from
  // the record.
  Holder(again)->ReCreateByVo(record);
  Frames(1);
  EXPECT_FLOAT_EQ(again->transform().position().x, 5.0f);
  EXPECT_FLOAT_EQ(again->transform().localScale().x, -1.0f);
}

TEST_F(ZombieHolderTest, ActorWithoutRowOrBossWithoutRecordIsRemoved) {
  eng::GameObject* boss = Spawn("Prefab/Actor/Boss/B001", 0.0f, 0.0f);
  eng::GameObject* stray = Spawn("Prefab/Actor/Zombie/Z001", 3.0f, 0.0f);
  // "Z999" has no row in the tables. The ID is changed before the first frame, so the lookup
  // already fails when the holder sets itself up.
  Holder(stray)->metaID = "Z999";
  eng::Handle<eng::GameObject> bossHandle = boss;
  eng::Handle<eng::GameObject> strayHandle = stray;
  Frames(2);
  EXPECT_EQ(bossHandle.get(), nullptr);
  EXPECT_EQ(strayHandle.get(), nullptr);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Actor without its record, removed: B001")) << mLog->Dump();
  EXPECT_TRUE(building().allActiveCreateStuffList.empty());

  auto record = std::make_shared<ActorVo>();
  record->blood = 2200;
  record->localScaleV3 = {1, 1, 1};
  eng::GameObject* handed = Spawn("Prefab/Actor/Boss/B001", 0.0f, 0.0f);
  Holder(handed)->ReCreateByVo(record);
  Frames(1);
  // Comparing shared pointers shows that the holder keeps the very record it was handed, not a
  // copy of it.
  EXPECT_EQ(Holder(handed)->vo(), record);
  EXPECT_FALSE(handed->IsDestroying());
}

}  // namespace
}  // namespace zombie_test
