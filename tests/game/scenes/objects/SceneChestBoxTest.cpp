/*
 * Follows a chest from its start, where it makes its record and rolls for an extra gain, to its
 * removal once emptied. Chests are created below a room with the UID "room", so "C1" is filed as
 * "room_C1". Closing the dialog is a broadcast, after which a chest looks at its own item list and
 * either stays or marks its record removed and fades out. The record outlives the object, which is
 * how a later visit knows the chest is gone. Scripted random numbers have to be queued before the
 * frame that draws them.
 */
#include "game/scenes/objects/SceneChestBox.h"

#include "engine/physics/Collider2D.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SceneRandomLookChestBox.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"
#include "tests/support/ScriptedRandom.h"

#include <fstream>
#include <sstream>

namespace {

class SceneChestBoxTest : public SceneObjectTest {
 protected:
  void SetUp() override {
    SceneObjectTest::SetUp();
    // The building type is the first half of the drop table key and is read when a chest starts,
    // so it is set before one is made.
    Building().metaBuildingType = "Tutorial";
    mRoom = eng::GameObject::Create("Room");
    auto vo = std::make_shared<BuildingStuffVoBasic>();
    vo->UID = "room";
    mRoom->AddComponent<SceneActiveCreateStuffBasic>()->ReCreateByVo(vo);
  }
  // A shipped chest in the room, started.
  SceneChestBox* Chest(const std::string& kind, const std::string& id = "C1") {
    auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/Chest/Chest_" + kind);
    EXPECT_NE(prefab, nullptr);
    eng::GameObject* object = eng::Instantiate(*prefab, &mRoom->transform());
    auto* chest = object->GetComponent<SceneChestBox>();
    // The ID must be in place before the frame, as the chest starts in it and builds its record's
    // UID from the room's UID and this ID.
    chest->ID = id;
    Frame();
    return chest;
  }
  // The event names no chest, so it reaches every started chest in the scene and each must judge
  // by its own items.
  static void CloseDialog() { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHEST_DIALOG_CLOSE); }
  static void Fill(ChestVo* vo, int stacks) {
    // Replaces whatever the chest was filled with on starting, so the number of stacks is known.
    vo->itemVoList.clear();
    for (int i = 0; i < stacks; ++i) {
      auto item = std::make_shared<ItemVo>();
      item->metaID = "Item1001";
      item->num = 1;
      vo->itemVoList.push_back(item);
    }
  }
  eng::GameObject* mRoom = nullptr;
};

TEST_F(SceneChestBoxTest, TheDropTableKeyIsTheBuildingTypeAndTheChestTypeName) {
  EXPECT_EQ(SceneChestBox::DropKey("Tutorial", SceneChestBox::CHEST_TYPE::MedicalBox1), "Tutorial_MedicalBox1");
  EXPECT_EQ(SceneChestBox::DropKey("House", SceneChestBox::CHEST_TYPE::Closestool), "House_Closestool");
  EXPECT_EQ(SceneChestBox::DropKey("Mall", SceneChestBox::CHEST_TYPE::NewGuid), "Mall_NewGuid");
  SceneChestBox* chest = Chest("MedicalBox1");
  EXPECT_EQ(chest->chestType, SceneChestBox::CHEST_TYPE::MedicalBox1);
  EXPECT_TRUE(Logged("Tutorial_MedicalBox1")) << "the (missing) table asked for";
  auto vo = Building().GetStuffVoByUID<ChestVo>("room_C1");
  ASSERT_NE(vo, nullptr);
  // Compares addresses: the chest works on the building's record itself, so a change made through
  // either is seen by both.
  EXPECT_EQ(vo.get(), chest->chestVo());
  EXPECT_EQ(vo->prefabID, "Chest_MedicalBox1");
  EXPECT_FALSE(vo->isRemoved);
}

TEST_F(SceneChestBoxTest, TheExtraGainRollDrawsFrom1To101AgainstTheSkillPercent) {
  struct Case {
    int percent;
    int roll;
    bool extra;
  };
  // The gain is granted when the roll is not above the percentage. As a roll can be 101, a skill
  // of 100 still misses once in 101 draws, and 0 never wins.
  for (const Case& c : {Case{0, 1, false}, Case{50, 50, true}, Case{50, 51, false}, Case{101, 101, true},
                        Case{100, 101, false}}) {
    // Every case uses the same UID. Without this the next chest would find the old record and keep
    // its earlier result instead of rolling.
    Building().allPassiveCreateStuffList.clear();
    VoManger::instance().gameVo->skillSearchChestExtraGainPercent = c.percent;
    // Queued before the chest is made, because the roll is drawn in its first frame.
    zs::test::ScriptedRandom::Install().QueueInt(c.roll);
    SceneChestBox* chest = Chest("Box1");
    EXPECT_EQ(chest->chestVo()->isExtraGainChest, c.extra) << c.percent << " / " << c.roll;
    eng::DestroyImmediate(&chest->gameObject());
  }
}

TEST_F(SceneChestBoxTest, ATapPlaysTheSearchSoundAndOpensTheChestDialogWithTheUID) {
  SceneChestBox* chest = Chest("Box2");
  chest->Interactive(nullptr);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0], SoundManger::FX::SearchBox);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].name, "SearchChestDialog");
  EXPECT_EQ(std::any_cast<std::string>(dialogs[0].args.at(0)), "room_C1");
}

TEST_F(SceneChestBoxTest, AChestLeftWithAStackStaysAndAnEmptiedOneFadesAndIsGoneForGood) {
  SceneChestBox* chest = Chest("FoodBox2");
  auto vo = Building().GetStuffVoByUID<ChestVo>("room_C1");
  Fill(vo.get(), 1);
  CloseDialog();
  Seconds(1.0f);
  ASSERT_NE(mRoom->transform().Find("Chest_FoodBox2"), nullptr);
  EXPECT_FALSE(vo->isRemoved);

  vo->itemVoList.clear();
  CloseDialog();
  // The record is marked before the fade begins, and the collider is switched off with it, so a
  // fading chest cannot be tapped again.
  EXPECT_TRUE(vo->isRemoved) << "counted as searched at once";
  EXPECT_FALSE(chest->gameObject().GetComponent<eng::Collider2D>()->enabled());
  EXPECT_FALSE(mRoom->transform().Find("Chest_FoodBox2/IconMark")->gameObject().activeSelf());
  // Together the waits make 1.0 s: the chest is still there at 0.8 s and gone by the end.
  Seconds(0.8f);
  ASSERT_NE(mRoom->transform().Find("Chest_FoodBox2"), nullptr) << "still fading";
  Seconds(0.2f);
  EXPECT_EQ(mRoom->transform().Find("Chest_FoodBox2"), nullptr);

  // The default ID leads back to "room_C1", so this chest finds the record marked as removed and
  // adds no second one.
  Chest("FoodBox2");
  Frame();
  EXPECT_EQ(mRoom->transform().Find("Chest_FoodBox2"), nullptr) << "a removed chest deletes itself when it starts";
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 1u);
  Building().CalculateDiscoveredRate();
  // The only record in the building is this searched chest, which makes the rate 100.
  EXPECT_EQ(Building().discoveredRate, 100);
}

TEST_F(SceneChestBoxTest, AFadeCutShortByTheSceneEndStillLeavesTheChestSearched) {
  SceneChestBox* chest = Chest("Box3");
  auto vo = Building().GetStuffVoByUID<ChestVo>("room_C1");
  vo->itemVoList.clear();
  CloseDialog();
  Frame();
  // Destroys the room one frame into the fade, so the fade never completes. The shared pointer
  // keeps the record readable afterwards.
  eng::DestroyImmediate(mRoom);
  EXPECT_TRUE(vo->isRemoved);
  (void)chest;
}

TEST_F(SceneChestBoxTest, AChestWithoutSpritesIsRemovedAtOnce) {
  eng::GameObject* object = eng::GameObject::Create("Bare", &mRoom->transform());
  // This chest has no sprite, collider or mark. With nothing to fade, it has to be gone by the
  // next frame.
  auto* chest = object->AddComponent<SceneChestBox>();
  chest->ID = "Bare";
  Frame();
  chest->chestVo()->itemVoList.clear();
  CloseDialog();
  EXPECT_TRUE(chest->chestVo()->isRemoved);
  Frame();
  EXPECT_EQ(mRoom->transform().Find("Bare"), nullptr);
}

TEST_F(SceneChestBoxTest, ClosingTheDialogOnOneChestLeavesTheOthers) {
  Chest("Box1", "A");
  Chest("Box2", "B");
  auto a = Building().GetStuffVoByUID<ChestVo>("room_A");
  auto b = Building().GetStuffVoByUID<ChestVo>("room_B");
  a->itemVoList.clear();
  Fill(b.get(), 2);
  // One broadcast reaches both chests: A has no stacks and is removed, B still has two and stays.
  CloseDialog();
  EXPECT_TRUE(a->isRemoved);
  EXPECT_FALSE(b->isRemoved);
}

TEST_F(SceneChestBoxTest, ARandomLookPlaceholderKeepsItsLookAndItsChestKeepsOneRecord) {
  std::ifstream file(std::string(ZS_SOURCE_CONTENT_DIR) + "/bundles/gameconfigs/PrefabConfig.json");
  std::stringstream text;
  text << file.rdbuf();
  // The placeholder holds only prefab names, so the shipped table is loaded to turn them into
  // paths.
  MetaPrefabPath::instance().Initialize(text.str());
  auto place = [this] {
    eng::GameObject* object = eng::GameObject::Create("Random", &mRoom->transform());
    object->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto* random = object->AddComponent<SceneRandomLookChestBox>();
    random->ID = "R1";
    // The drawn number is an index into this list, so the scripted 1 selects "Chest_TrashCan".
    random->subItemPrefabArray = {"Chest_Box1", "Chest_TrashCan", "Chest_Closestool"};
    Frame();
    Frame();
  };
  // The queue is used in order: the placeholder draws its look first, then the chest it creates
  // draws its roll. Swapped, 60 would be taken as the look.
  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(1);   // the look
  random.QueueInt(60);  // the chest's extra-gain roll
  place();
  EXPECT_EQ(mRoom->transform().Find("Random"), nullptr) << "the placeholder removes itself";
  eng::Transform* look = mRoom->transform().Find("Chest_TrashCan");
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->localPosition(), (eng::Vector3{2.0f, 0.0f, 0.0f}));
  // The choice is filed under "room_R1_R" and the chest, which takes over the placeholder's ID,
  // under "room_R1". The suffix keeps the two records from colliding.
  auto pick = Building().GetStuffVoByUID<RandomTargetCreateVo>("room_R1_R");
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->targetPrefabID, "Chest_TrashCan");
  auto chestVo = Building().GetStuffVoByUID<ChestVo>("room_R1");
  ASSERT_NE(chestVo, nullptr);
  EXPECT_EQ(chestVo->prefabID, "Chest_TrashCan");

  eng::DestroyImmediate(&look->gameObject());
  place();  // no draw queued: the records decide
  EXPECT_NE(mRoom->transform().Find("Chest_TrashCan"), nullptr);
  // Still the choice and the chest: the second visit reused both records.
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 2u);
}

}  // namespace
