/*
 * Exercises the chest left behind by a dead zombie, NPC or boss, from its drop table key to its
 * removal. Chests come either from a first creation, which adds a record and may report a boss
 * death, or from a rebuild out of an existing record. The building's record list and the chest
 * object are checked separately, because an emptied chest loses its record first and its object
 * only after a fade. Custom events are caught by swapping the global run services for the length
 * of a test.
 */
#include "game/scenes/objects/SceneZombieDiedChest.h"

#include "game/data/records/ChestVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/ItemVo.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"

namespace {

class SceneZombieDiedChestTest : public SceneObjectTest {
 protected:
  void SetUp() override {
    SceneObjectTest::SetUp();
    // Becomes the prefix of the zombie keys, as in "Tutorial_B002"; the NPC and boss keys carry no
    // prefix.
    Building().metaBuildingType = "Tutorial";
    // The services are global, so the previous set is kept whole, one member is replaced in a
    // copy, and TearDown puts the original back.
    mSaved = GameRunServices::Get();
    GameRunServices services = mSaved;
    services.customEvent = [this](const std::string& name, const GameRunServices::Pairs& data) {
      // Flattens an event to its name and first data pair, for example "BossDead:MetaID=B003a";
      // further pairs are dropped.
      events.push_back(name + ":" + (data.empty() ? "" : data[0].first + "=" + data[0].second));
    };
    GameRunServices::Install(services);
  }
  void TearDown() override {
    GameRunServices::Install(mSaved);
    SceneObjectTest::TearDown();
  }
  SceneZombieDiedChest* Died(const std::string& prefab) {
    eng::GameObject* object = Spawn("Prefab/Chest/" + prefab, {3, 0, 0});
    auto* chest = object->GetComponent<SceneZombieDiedChest>();
    chest->FirstTimeCreate();
    return chest;
  }
  // Sends what a closing chest dialog would send, so the chest's reaction can be tested without a
  // dialog.
  static void CloseDialog() { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHEST_DIALOG_CLOSE); }

  std::vector<std::string> events;

 private:
  GameRunServices mSaved;
};

TEST_F(SceneZombieDiedChestTest, TheDropTableComesFromWhoDied) {
  struct Case {
    const char* prefab;
    const char* key;
  };
  for (const Case& c : {Case{"ZombieChest_Drop1", "Tutorial_ZombieDrop1"}, Case{"ZombieChest_B002", "Tutorial_B002"},
                        Case{"NpcChest_NPC07", "NPC07"}, Case{"BossChest_B003a", "B003a"}}) {
    SceneZombieDiedChest* chest = Died(c.prefab);
    EXPECT_EQ(chest->GetDropTableKey(), c.key) << c.prefab;
    EXPECT_FALSE(chest->chestVo()->isExtraGainChest);
  }
  EXPECT_EQ(Building().allActiveCreateStuffList.size(), 4u);
  ASSERT_EQ(events.size(), 1u) << "only the boss reports its death";
  EXPECT_EQ(events[0], "BossDead:MetaID=B003a");
}

TEST_F(SceneZombieDiedChestTest, ARebuiltBossChestReportsNothingAndKeepsWhatIsLeft) {
  auto vo = std::make_shared<ChestVo>();
  vo->UID = "dead1";
  auto item = std::make_shared<ItemVo>();
  item->metaID = "Item1001";
  item->num = 2;
  vo->itemVoList.push_back(item);
  // The record has to be in the building's list before the tap below, since a chest whose record
  // is not found there removes itself instead of opening.
  Building().AddActiveCreateStuffVo(vo);
  eng::GameObject* object = Spawn("Prefab/Chest/BossChest_B001");
  auto* chest = object->GetComponent<SceneZombieDiedChest>();
  chest->ReCreateByVo(vo);
  EXPECT_TRUE(events.empty());
  CloseDialog();
  Seconds(1.0f);
  EXPECT_EQ(eng::GameObject::Find("BossChest_B001"), object) << "a chest with a stack left stays";
  chest->Interactive(nullptr);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].name, "SearchChestDialog");
  // The dialog receives the record's UID, not the record or the chest.
  EXPECT_EQ(std::any_cast<std::string>(dialogs[0].args.at(0)), "dead1");
  EXPECT_TRUE(effects.empty()) << "no sound for a dead-body chest";
}

TEST_F(SceneZombieDiedChestTest, AnEmptiedChestLosesItsRecordAtOnceAndFadesOut) {
  SceneZombieDiedChest* chest = Died("ZombieChest_Drop1");
  chest->chestVo()->itemVoList.clear();
  CloseDialog();
  EXPECT_TRUE(Building().allActiveCreateStuffList.empty());
  // The fade is bracketed: after 48 frames the object must still exist, and after 12 more, one
  // second in all, it must be gone.
  Seconds(0.8f);
  EXPECT_NE(eng::GameObject::Find("ZombieChest_Drop1"), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(eng::GameObject::Find("ZombieChest_Drop1"), nullptr);
}

TEST_F(SceneZombieDiedChestTest, AChestWhoseRecordIsNotInTheBuildingRemovesItselfInsteadOfOpening) {
  SceneZombieDiedChest* chest = Died("ZombieChest_Drop1");
  // Drops the record while the chest object still stands, which is the mismatch the tap has to
  // cope with.
  Building().allActiveCreateStuffList.clear();
  chest->Interactive(nullptr);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(Logged("Found bug,and igngor"));
  EXPECT_TRUE(chest->isFading());
  Seconds(1.0f);
  EXPECT_EQ(eng::GameObject::Find("ZombieChest_Drop1"), nullptr);
}

}  // namespace
