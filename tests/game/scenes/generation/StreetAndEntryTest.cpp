/*
 * Covers the street generator, the entry of a scene and its end. A street spends a budget on
 * enemies dropped along a strip; an entry, once activated, generates or rebuilds the scene, puts
 * the player in place and aims the camera; the end writes a discovered rate to the building. The
 * fixture changes rows of the shared config tables in place, and this has to happen before
 * Generate or an entry reads them. Entries start inactive for the same reason, so that root, type
 * and start position are filled in first.
 */
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/CameraRig.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/records/ChestVo.h"
#include "game/scenes/generation/SceneDestoryLogic.h"
#include "game/scenes/generation/SceneGeneratorFacade.h"
#include "game/scenes/generation/SceneInitLogic.h"
#include "game/scenes/generation/StreetGeneratorFacade.h"
#include "tests/game/scenes/generation/SceneGenTest.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class StreetAndEntryTest : public SceneGenTest {
 protected:
  // A street root: a drop strip from x = 2 to 12 at y = 1, and ActorRoot.
  eng::GameObject* MakeStreetRoot() {
    eng::GameObject* root = MakeSceneRoot();
    eng::GameObject* area = eng::GameObject::Create("ZombieDropArea", &root->transform());
    // A width of 10 around x = 7 reaches from 7 - 5 = 2 to 7 + 5 = 12, the bounds checked for each
    // zombie. The box is 0.5 high, but the zombies are expected on its middle line, y = 1.
    area->transform().SetPosition({7.0f, 1.0f, 0.0f});
    area->AddComponent<eng::BoxCollider2D>()->SetSize({10.0f, 0.5f});
    return root;
  }
  // The street row with one template of that budget and one enemy id.
  static void SetStreet(int budget, const std::vector<std::string>& enemies) {
    for (MetaSceneGenerateBuildingInfo& row : MetaSceneGenerate::instance().buildingList) {
      if (row.ID != "Street") continue;
      // Replaces the whole row inside the shared table, so the enemy list has to be set after it
      // or it would be lost.
      row = RowWithOnlyTemplate("Street", "R_3_1", budget);
      row.enemyIDList = enemies;
    }
  }
  // Returns a reference into the shared config, so a change made through it is what the generator
  // reads. An unknown ID throws, which fails the test instead of changing nothing unnoticed.
  static MetaActorInfo& Actor(const std::string& id) {
    for (MetaActorInfo& actor : MetaActorConfig::instance().actorList) {
      if (actor.ID == id) return actor;
    }
    throw std::runtime_error("no actor " + id);
  }
  // A scene entry of the type, on an inactive object so that it wakes when asked.
  SceneInitLogic* MakeEntry(eng::GameObject* root, SceneInitLogic::SCENE_TYPE type) {
    eng::GameObject* holder = eng::GameObject::Create("SceneInitLogic");
    holder->SetActive(false);
    auto* entry = holder->AddComponent<SceneInitLogic>();
    entry->sceneRootTrans = &root->transform();
    entry->sceneType = type;
    return entry;
  }
};

TEST_F(StreetAndEntryTest, AStreetSpendsItsBudgetAndWritesNothingToTheMap) {
  SetStreet(5, {"Z001"});
  Actor("Z001").enemyValue = 2;
  // The loop at the end needs at least one building in the list, or it would check nothing.
  VoManger::instance().mapVo->allBuildingVoList.push_back(std::make_shared<BuildingVo>());
  Building().metaBuildingType = "Street";
  eng::GameObject* root = MakeStreetRoot();
  StreetGeneratorFacade street;
  street.Generate(root);
  Frame();

  const auto& zombies = Child(root, "ActorRoot").children();
  // An enemy costs 2 and the street goes on while some budget is left, so the last one may
  // overspend: 5 - 2 = 3, 3 - 2 = 1, 1 - 2 = -1, which makes three.
  ASSERT_EQ(zombies.size(), 3u) << "5 -> 3 -> 1 -> -1";
  for (eng::Transform* zombie : zombies) {
    EXPECT_GE(zombie->position().x, 2.0f);
    EXPECT_LE(zombie->position().x, 12.0f);
    EXPECT_FLOAT_EQ(zombie->position().y, 1.0f);
  }
  for (const auto& building : VoManger::instance().mapVo->allBuildingVoList) {
    EXPECT_TRUE(building->allActiveCreateStuffList.empty());
  }
}

TEST_F(StreetAndEntryTest, ABadEnemyRowEndsTheStreetLoop) {
  struct Case {
    const char* what;
    std::vector<std::string> enemies;
    int value;
  };
  // Rows that would never use up the budget: a value of 0 leaves 5 at 5, -3 would raise it to 8,
  // and an unknown or absent ID gives no value to subtract. Each has to end with no zombie and an
  // error in the log.
  const Case cases[] = {{"zero value", {"Z001"}, 0}, {"negative value", {"Z001"}, -3}, {"missing row", {"Nobody"}, 2},
                        {"no enemies", {}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetStreet(5, c.enemies);
    Actor("Z001").enemyValue = c.value;
    eng::GameObject* root = MakeStreetRoot();
    // Cleared after the root is built, so that only errors logged by Generate count for this case.
    mLog->Clear();
    StreetGeneratorFacade street;
    street.Generate(root);
    EXPECT_EQ(Child(root, "ActorRoot").childCount(), 0);
    EXPECT_EQ(mLog->Count(eng::LogType::Error) > 0, true) << mLog->Dump();
    eng::DestroyImmediate(root);
  }
}

TEST_F(StreetAndEntryTest, EnteringTwiceGeneratesOnceThenRebuilds) {
  Building().metaBuildingType = "GasStation";
  for (MetaSceneGenerateBuildingInfo& row : MetaSceneGenerate::instance().buildingList) {
    if (row.ID == "GasStation") row = RowWithOnlyTemplate("GasStation", "Tpl_GasStation_A", 6);
  }
  eng::GameObject* root = MakeSceneRoot();
  SceneInitLogic* entry = MakeEntry(root, SceneInitLogic::SCENE_TYPE::SCENE);
  // The entry destroys itself during the frame below, so after that only the handle may be asked,
  // not the raw pointer.
  eng::Handle<SceneInitLogic> entryHandle = entry;
  entry->gameObject().SetActive(true);
  Frame();
  EXPECT_FALSE(entryHandle) << "the entry removes itself";
  EXPECT_TRUE(Building().isAlreadyGenerate);
  const auto first = PlacedObjects(root);
  EXPECT_EQ(first.size(), Building().allActiveCreateStuffList.size());
  const size_t records = first.size();

  // Only the scene objects go. The building keeps its records and isAlreadyGenerate, and these
  // make the second entry rebuild the same objects instead of generating new ones.
  eng::DestroyImmediate(root);
  root = MakeSceneRoot();
  MakeEntry(root, SceneInitLogic::SCENE_TYPE::SCENE)->gameObject().SetActive(true);
  Frame();
  EXPECT_EQ(PlacedObjects(root), first);
  EXPECT_EQ(Building().allActiveCreateStuffList.size(), records) << "no new zombie budget spent";
}

TEST_F(StreetAndEntryTest, ThePlayerStandsAtTheStartAndTheCameraFollowsOutsideTheTutorial) {
  VoManger::instance().gameVo->playerCharacterType = 1;
  Building().metaBuildingType = "Street";
  for (const auto type : {SceneInitLogic::SCENE_TYPE::STREET, SceneInitLogic::SCENE_TYPE::FINAL_FIGHT,
                          SceneInitLogic::SCENE_TYPE::TUTORIAL}) {
    SCOPED_TRACE(static_cast<int>(type));
    eng::GameObject* root = MakeStreetRoot();
    eng::GameObject* start = eng::GameObject::Create("PlayerStart", &root->transform());
    start->transform().SetPosition({-4.0f, 0.3f, 0.0f});
    // Emptied for each type, or a target from the round before would hide what this entry does to
    // the camera.
    eng::CameraRig::main()->SetTargets({});
    SceneInitLogic* entry = MakeEntry(root, type);
    entry->playerStartPos = &start->transform();
    entry->gameObject().SetActive(true);
    // Looked up with no frame in between, so the player has to exist as soon as SetActive returns.
    eng::GameObject* player = eng::GameObject::Find("Player");
    ASSERT_NE(player, nullptr) << mLog->Dump();
    EXPECT_EQ(player->transform().position(), (eng::Vector3{-4.0f, 0.3f, 0.0f}));
    const auto& targets = eng::CameraRig::main()->targets();
    if (type == SceneInitLogic::SCENE_TYPE::TUTORIAL) {
      EXPECT_TRUE(targets.empty());
    } else {
      ASSERT_EQ(targets.size(), 1u);
      EXPECT_EQ(targets[0].transform.get(), &player->transform());
    }
    // Destroyed at once, so that Find in the next round cannot return this player.
    eng::DestroyImmediate(player);
    eng::DestroyImmediate(root);
  }
}

TEST_F(StreetAndEntryTest, TheEndOfTheSceneTakesTheDiscoveredRate) {
  const bool removed[] = {true, false, false};
  for (int i = 0; i < 3; ++i) {
    auto chest = std::make_shared<ChestVo>();
    chest->UID = "c" + std::to_string(i);
    chest->isRemoved = removed[i];
    Building().AddPassiveCreateStuffVo(chest);
  }
  eng::GameObject* holder = eng::GameObject::Create("SceneDestoryLogic");
  holder->AddComponent<SceneDestoryLogic>();
  // Destroying the component is what sets the rate off, so the chests have to be in the building
  // by now. One of three is removed: 100 / 3 = 33.3, kept as 33.
  eng::DestroyImmediate(holder);
  EXPECT_EQ(Building().discoveredRate, 33);
}

}  // namespace
