// Seeded kills that leave a chest: the chest gets its own record, the
// actor's record goes, and the mission item drops only when not yet talked about.
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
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
  std::vector<std::string> made;
  ZombieSceneHooks::firstTimeCreate = [&](eng::GameObject& object) {
    made.push_back(object.name());
    if (object.name() == "ZombieChest_Drop1") {
      auto chest = std::make_shared<ChestVo>();
      chest->UID = "chest";
      chest->posV3 = object.transform().position();
      building().AddActiveCreateStuffVo(chest);
    }
    return true;
  };
  std::vector<std::string> items;
  ZombieSceneHooks::setMissionItem = [&](eng::GameObject&, const std::string& id) { items.push_back(id); };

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
  ASSERT_EQ(building().allActiveCreateStuffList.size(), 1u) << "the chest's record replaced the actor's";
  EXPECT_EQ(building().allActiveCreateStuffList[0]->UID, "chest");
  EXPECT_NEAR(building().allActiveCreateStuffList[0]->posV3.x, 3.0f, 0.05f);
  if (alreadyTalked) {
    EXPECT_EQ(made, (std::vector<std::string>{"ZombieChest_Drop1"}));
    EXPECT_TRUE(items.empty());
  } else {
    EXPECT_EQ(made, (std::vector<std::string>{"ZombieChest_Drop1", "ActiveMissionItem"})) << mLog->Dump();
    EXPECT_EQ(items, (std::vector<std::string>{"MissionItem03"}));
  }
}

INSTANTIATE_TEST_SUITE_P(TalkHistory, ZombieChestDropTest, ::testing::Bool());

}  // namespace
}  // namespace zombie_test
