/*
 * Checks how mission items and NPC placeholders keep scene objects in step with the building's
 * records and the game-wide history. The fixtures share a room recorded under the UID "room", and
 * a part's own ID is appended to it, so "M1" is found as "room_M1". A test creates an object below
 * the room, sets its ID, runs frames so that it starts, then inspects the records, the opened
 * dialogs and the object tree. Later visits are played by building the object again with the same
 * ID against the records left behind.
 */
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MissionItemVo.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/scenes/objects/ActiveSceneMissionItem.h"
#include "game/scenes/objects/PassiveSceneMissionItem.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SceneRandomNPC.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"

#include <algorithm>
#include <set>

namespace {

class MissionItemTest : public SceneObjectTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because it prepares what the rest relies on. The room is given a
    // ready record instead of making one, which fixes its UID and lets the tests spell out the
    // UIDs of its parts.
    SceneObjectTest::SetUp();
    mRoom = eng::GameObject::Create("Room");
    auto vo = std::make_shared<BuildingStuffVoBasic>();
    vo->UID = "room";
    mRoom->AddComponent<SceneActiveCreateStuffBasic>()->ReCreateByVo(vo);
  }
  // Returns the item after its first frame. When the history already names metaID, the item
  // removes itself in that frame, so a test expecting this must not use the returned pointer.
  PassiveSceneMissionItem* RoomItem(const std::string& metaID) {
    eng::GameObject* object = eng::GameObject::Create("RoomItem", &mRoom->transform());
    object->AddComponent<eng::SpriteRenderer>();
    auto* item = object->AddComponent<PassiveSceneMissionItem>();
    // ID and metaID are set before the frame because the item reads them when it starts, to find
    // its record and to look itself up in the history.
    item->ID = "M1";
    item->metaID = metaID;
    Frame();
    return item;
  }
  static GameVo& Game() { return *VoManger::instance().gameVo; }
  void ExpectPickedUp(const std::string& metaID) {
    EXPECT_TRUE(Game().IsHaveTalkHistory(metaID));
    // The ASSERT lines guard back() and dialogs[0] against empty lists. A failed one leaves only
    // this helper, not the test that called it.
    ASSERT_FALSE(Game().talkHistoryVoList.empty());
    EXPECT_EQ(Game().talkHistoryVoList.back().type, 2) << "a found mission item";
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].name, "MissionItemInfoDialog");
    // any_cast throws when the stored type differs, so this also pins the argument as a
    // std::string and the next one as a bool.
    EXPECT_EQ(std::any_cast<std::string>(dialogs[0].args.at(0)), metaID);
    EXPECT_TRUE(std::any_cast<bool>(dialogs[0].args.at(1)));
  }
  eng::GameObject* mRoom = nullptr;
};

TEST_F(MissionItemTest, ARoomItemIsPickedUpOnceAndNeverShowsAgain) {
  PassiveSceneMissionItem* item = RoomItem("Item6001");
  EXPECT_TRUE(item->IsPlayUseInteractiveItemAnimation());
  EXPECT_FLOAT_EQ(item->InteractiveRange(), 1.0f);
  auto vo = Building().GetStuffVoByUID<MissionItemVo>("room_M1");
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->metaID, "Item6001");
  item->Interactive(nullptr);
  ExpectPickedUp("Item6001");
  Frame();
  EXPECT_EQ(mRoom->transform().Find("RoomItem"), nullptr);

  // The same ID leads to the same UID, "room_M1", so this second item meets the first one's record
  // instead of adding another. That is why the list below still holds one entry.
  RoomItem("Item6001");
  EXPECT_EQ(mRoom->transform().Find("RoomItem"), nullptr) << "the history hides it";
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 1u) << "its record stays";
}

TEST_F(MissionItemTest, ARoomItemReceivedElsewhereNeverShows) {
  // The history is filled before the item exists, so the item has to notice it on starting,
  // without ever being tapped.
  Game().TryToAddHistory("Item6002", 2);
  RoomItem("Item6002");
  Frame();
  EXPECT_EQ(mRoom->transform().Find("RoomItem"), nullptr);
}

TEST_F(MissionItemTest, ASpawnedItemTakesItsRecordAlongWhenPickedUp) {
  eng::GameObject* object = Spawn("Prefab/Building/ActiveMissionItem", {4, 0, 0});
  auto* item = object->GetComponent<ActiveSceneMissionItem>();
  // The metaID has to be set before FirstTimeCreate, which copies it into the new record.
  static_cast<ISceneMissionItem*>(item)->SetMissionItemMetaID("Item6003");
  item->FirstTimeCreate();
  ASSERT_EQ(Building().allActiveCreateStuffList.size(), 1u);
  auto vo = std::dynamic_pointer_cast<MissionItemVo>(Building().allActiveCreateStuffList[0]);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->metaID, "Item6003");
  EXPECT_EQ(vo->prefabID, "ActiveMissionItem");

  eng::DestroyImmediate(object);
  // This second object is given no metaID by hand, so "Item6003" can reach it only through the
  // record.
  object = Spawn("Prefab/Building/ActiveMissionItem");
  item = object->GetComponent<ActiveSceneMissionItem>();
  item->ReCreateByVo(vo);
  EXPECT_EQ(item->metaID, "Item6003") << "the record names the item on a rebuild";
  item->Interactive(nullptr);
  EXPECT_TRUE(Building().allActiveCreateStuffList.empty());
  ExpectPickedUp("Item6003");
}

class SceneRandomNPCTest : public MissionItemTest {
 protected:
  void TearDown() override {
    // The setup hook is static and outlives a test. The one installed below captures a local
    // vector by reference, so it has to be cleared before another test puts an NPC down.
    SceneRandomNPC::SetNpcSetup({});
    MissionItemTest::TearDown();
  }
  static std::vector<std::string> Ids() {
    const auto& ids = GlobalConfig::RANDOM_NPC_META_ID_ARRAY();
    return {ids.begin(), ids.end()};
  }
};

TEST_F(SceneRandomNPCTest, EveryPickIsAnUnusedNpcUntilAllAreUsedThenNPC01) {
  const std::vector<std::string> ids = Ids();
  std::set<std::string> picked;
  // Draws exactly as many times as there are ids. With no repeats and no strangers among the
  // picks, the whole list must be used up when the loop ends.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string id = SceneRandomNPC::PickUnusedNpcId();
    EXPECT_TRUE(std::find(ids.begin(), ids.end(), id) != ids.end()) << id;
    // insert().second is false when the id was already in the set, which is how a repeated pick
    // shows.
    EXPECT_TRUE(picked.insert(id).second) << id << " twice";
  }
  EXPECT_EQ(Game().alreadyUsedNpcIDList.size(), ids.size());
  EXPECT_EQ(SceneRandomNPC::PickUnusedNpcId(), "NPC01");
  EXPECT_EQ(SceneRandomNPC::PickUnusedNpcId(), "NPC01");
  EXPECT_EQ(Game().alreadyUsedNpcIDList.size(), ids.size()) << "the fallback is not recorded";
}

TEST_F(SceneRandomNPCTest, APlaceholderPutsTheSameNpcDownOnEveryVisit) {
  // Any template stands in for the NPC here.
  std::string table = R"({"PrefabPath": {)";
  // Each entry ends in a comma. The last comma is then overwritten by the brace closing the inner
  // object, and one more brace closes the outer one. This needs at least one id, or the inner
  // opening brace would be overwritten instead.
  for (const std::string& id : Ids()) table += "\"" + id + "\": \"Prefab/Building/ExitSign\",";
  table.back() = '}';
  table += "}";
  MetaPrefabPath::instance().Initialize(table);
  std::vector<std::string> markers;
  SceneRandomNPC::SetNpcSetup([&markers](eng::GameObject& npc, const std::string& marker) {
    markers.push_back(marker);
    // The returned text becomes the targetPrefabID of the record: the name "ExitSign" and the
    // marker "N1" give "ExitSign@N1".
    return npc.name() + "@" + marker;
  });
  auto place = [this] {
    eng::GameObject* object = eng::GameObject::Create("NpcSpot", &mRoom->transform());
    object->transform().SetLocalPosition({3.0f, 0.2f, 0.0f});
    object->AddComponent<SceneRandomNPC>()->ID = "N1";
    Frame();
    Frame();
  };
  place();
  EXPECT_EQ(mRoom->transform().Find("NpcSpot"), nullptr) << "the placeholder removes itself";
  eng::Transform* npc = mRoom->transform().Find("ExitSign");
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->localPosition(), (eng::Vector3{3.0f, 0.2f, 0.0f}));
  // The suffix "_R" sets the placeholder's own record apart from one stored under plain "room_N1".
  auto vo = Building().GetStuffVoByUID<RandomTargetCreateVo>("room_N1_R");
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->targetPrefabID, "ExitSign@N1") << "the holder's NPC id is kept";
  ASSERT_EQ(Game().alreadyUsedNpcIDList.size(), 1u);

  // "ExitSign@N1" is no key of the table built above, so the record gets the id that was really
  // picked. The second visit can then resolve it to the template.
  vo->targetPrefabID = Game().alreadyUsedNpcIDList[0];
  eng::DestroyImmediate(&npc->gameObject());
  place();
  EXPECT_NE(mRoom->transform().Find("ExitSign"), nullptr);
  EXPECT_EQ(Game().alreadyUsedNpcIDList.size(), 1u) << "no new pick on a later visit";
  // The hook runs on the rebuild as well as on the first visit, with the placeholder's ID as the
  // marker both times.
  EXPECT_EQ(markers, (std::vector<std::string>{"N1", "N1"}));
}

}  // namespace
