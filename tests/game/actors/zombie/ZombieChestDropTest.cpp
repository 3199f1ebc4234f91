// Seeded kills that leave a chest: the chest gets its own record, the
// actor's record goes, and the mission item drops only when not yet talked about.
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/scenes/objects/ActiveSceneMissionItem.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

#include <vector>

namespace zombie_test {
namespace {

class ZombieChestDropTest : public ZombieTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ZombieChestDropTest, BodyTurnsIntoAChestAndItsMissionItem) {
  const bool alreadyTalked = GetParam();
  if (alreadyTalked) {
    TalkHistoryVo talked;
    talked.metaID = "MissionItem03";
    VoManger::instance().gameVo->talkHistoryVoList.push_back(talked);
  }
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z019", 3.0f, 0.0f);  // drops MissionItem03
  Frames(1);
  ZombieObjectHolder* holder = Holder(zombie);
  ASSERT_NE(holder->vo(), nullptr) << mLog->Dump();
  eng::Resources::SetRoot(FixtureRoot());
  holder->DiedBodyChestPrefab = eng::Resources::Load<eng::Prefab>("Prefab/Chest/ZombieChest_Drop1");
  ScriptDraws({50});  // 50 <= 50 percent: a chest
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = 1000;
  holder->OnReceiveHitInfo(hit);
  eng::Handle<eng::GameObject> handle = zombie;
  Frames(4);
  EXPECT_EQ(handle.get(), nullptr);
  // The actor's record went; the chest's (and the mission item's) came.
  std::vector<std::string> listed;
  for (const auto& record : building().allActiveCreateStuffList) listed.push_back(record->prefabID);
  if (alreadyTalked) {
    EXPECT_EQ(listed, (std::vector<std::string>{"ZombieChest_Drop1"})) << mLog->Dump();
    EXPECT_EQ(eng::GameObject::Find("ActiveMissionItem"), nullptr);
  } else {
    EXPECT_EQ(listed, (std::vector<std::string>{"ZombieChest_Drop1", "ActiveMissionItem"})) << mLog->Dump();
    eng::GameObject* item = eng::GameObject::Find("ActiveMissionItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetComponent<ActiveSceneMissionItem>()->metaID, "MissionItem03");
  }
  ASSERT_FALSE(building().allActiveCreateStuffList.empty());
  EXPECT_NEAR(building().allActiveCreateStuffList[0]->posV3.x, 3.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(TalkHistory, ZombieChestDropTest, ::testing::Bool());

}  // namespace
}  // namespace zombie_test
