/*
 * Exercises the GameLogicUtils rules that depend on physics: who an area hit reaches, where an
 * item may be dropped, and where a zombie wave lands. The fixture first binds layer names and the
 * fixture Resources folder, then its static helpers build floors, walls, targets and a player out
 * of real box colliders for each test. The wave tests queue their random draws beforehand on
 * ScriptedRandom, so the order of the queue has to match the order in which the rule draws: count,
 * side, then one pick per zombie. Results are read back from the scene itself, through hit
 * records, tagged objects and children of the effect root.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"
#include "tests/game/rules/RulesTest.h"
#include "tests/support/ScriptedRandom.h"

#include <cmath>
#include <set>

namespace rules_test {
namespace {

using eng::GameObject;
using eng::Vector3;
using HIT_TYPE = GameLogicUtils::HIT_TYPE;

// These numbers get their meaning in SetUp, which ties each one to a layer name from GlobalConfig.
constexpr int LAYER_STATIC = 8;
constexpr int LAYER_ITEM = 9;
constexpr int LAYER_ACTOR = 10;

// Something that can be hit, keeping every hit it receives.
class HitProbe final : public eng::Component, public IAttackableObject {
 public:
  // Holding the shared pointer keeps the record alive after the hit, so a test can compare
  // addresses to tell one shared record from several equal ones.
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override { hits.push_back(hit); }
  bool IsDead() override { return false; }
  GameObject* target() override { return &gameObject(); }

  std::vector<std::shared_ptr<HitInfoData>> hits;
};

// A real physics world built from boxes on the game's layers.
class GameLogicUtilsPhysicsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The rules know layers by name and the boxes carry numbers; without this binding the two
    // would not meet.
    eng::LayerMask::SetLayerName(LAYER_STATIC, GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK);
    eng::LayerMask::SetLayerName(LAYER_ITEM, GlobalConfig::LAYER_ITEM_PHYSIC_BLOCK);
    eng::LayerMask::SetLayerName(LAYER_ACTOR, GlobalConfig::LAYER_ACTOR);
    eng::Resources::SetRoot(std::string(ZS_TEST_FIXTURES) + "/rules/Resources");
  }

  // The position is the middle of the box, so its edges lie half the size away on each side.
  static GameObject* Box(const std::string& name, eng::Vector2 centre, eng::Vector2 size, int layer,
                         const std::string& tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->SetTag(tag);
    go->transform().SetPosition(centre);
    go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    return go;
  }
  // A storey's floor from xMin to xMax whose top is at topY.
  static void Floor(float xMin, float xMax, float topY = 0.0f, int layer = LAYER_STATIC) {
    // Floor(-25, 5) gives a box centred at x -10, 30 wide, from y -1 up to y 0. The half unit
    // taken from topY is half the box's height, which puts its upper face exactly at topY.
    Box("Floor", {(xMin + xMax) * 0.5f, topY - 0.5f}, {xMax - xMin, 1.0f}, layer);
  }
  // A wall standing on the floor at x.
  static void Wall(float x) { Box("Wall", {x, 2.0f}, {0.4f, 4.0f}, LAYER_STATIC, GlobalConfig::TAG_WALL); }

  static GameObject* Target(const std::string& name, float x, const std::string& tag, int layer = LAYER_ACTOR,
                            bool attackable = true) {
    // Spans y 0 to 1, so a ray at height 0.5 meets its middle, and reaches 0.2 to either side of
    // x.
    GameObject* go = Box(name, {x, 0.5f}, {0.4f, 1.0f}, layer, tag);
    // Without the probe the object still has a collider and a tag, but no component that can
    // receive a hit.
    if (attackable) go->AddComponent<HitProbe>();
    return go;
  }

  // The player standing on the floor of the storey whose top is at floorY.
  static GameObject* Player(float x, float floorY = 0.0f) {
    GameObject* go = GameObject::Create("Player");
    // The wave tests expect zombies at this same 0.2 above the floor.
    go->transform().SetPosition(Vector3{x, floorY + 0.2f, 0.0f});
    // The provider keeps a bare pointer to this object. A later call sets a provider for its own
    // player, which the test with several storeys relies on.
    GameLogicUtils::SetPlayerObjectProvider([go] { return go; });
    return go;
  }

  // Names and nesting matter: a warning shown by a wave is later looked up under the path
  // Canvas/GUIEffectRoot.
  static GameObject* EffectRoot() {
    GameObject* canvas = GameObject::Create("Canvas");
    return GameObject::Create("GUIEffectRoot", &canvas->transform());
  }

  // Searches by tag, not by storey or wave, so zombies left from an earlier wave are counted too.
  static std::vector<GameObject*> Zombies() { return GameObject::FindGameObjectsWithTag(GlobalConfig::TAG_BAD_GUY); }
};

TEST_F(GameLogicUtilsPhysicsTest, AnAreaHitReachesExactlyTheSideItDamagesUpToTheFirstWall) {
  // Ray height 0.5. Right: a wall at 1, a zombie behind it at 2. Left, by
  // distance: a friendly NPC, a zombie without hit parts, a zombie on a layer
  // the blast ignores, a barricade, a zombie, a door, and a zombie out of
  // range. One zombie stands on the blast point.
  Box("Wall", {1.0f, 0.5f}, {0.2f, 3.0f}, LAYER_STATIC, GlobalConfig::TAG_WALL);
  Target("ZombieR2", 2.0f, GlobalConfig::TAG_BAD_GUY);
  Target("ZombieCentre", 0.0f, GlobalConfig::TAG_BAD_GUY);
  Target("NpcL1", -1.0f, GlobalConfig::TAG_GOOD_GUY);
  Target("CorpseL1.2", -1.2f, GlobalConfig::TAG_BAD_GUY, LAYER_ACTOR, false);
  // Layer 0 has none of the three names bound in SetUp. The object does carry a probe, so a wrong
  // hit on it would show.
  Target("GhostL1.4", -1.4f, GlobalConfig::TAG_BAD_GUY, 0);
  Target("BarricadeL1.6", -1.6f, GlobalConfig::TAG_ROAD_BLOCK, LAYER_ITEM);
  Target("ZombieL2", -2.0f, GlobalConfig::TAG_BAD_GUY);
  Target("DoorL2.5", -2.5f, GlobalConfig::TAG_DOOR, LAYER_STATIC);
  // Its near edge is at -3.8, outside the range of 3 used below.
  Target("ZombieL4", -4.0f, GlobalConfig::TAG_BAD_GUY);
  GameObject* attacker = GameObject::Create("Grenade");

  const struct {
    HIT_TYPE type;
    std::set<std::string> hit;
  } cases[] = {
      {HIT_TYPE::BAD_MAN, {"ZombieCentre", "ZombieL2"}},
      {HIT_TYPE::GOOD_MAN, {"NpcL1", "BarricadeL1.6"}},
      {HIT_TYPE::ALL, {"ZombieCentre", "NpcL1", "BarricadeL1.6", "ZombieL2", "DoorL2.5"}},
  };
  // The corpse is left out because it has no HitProbe, and the loops below dereference the
  // component they fetch.
  const char* const probes[] = {"ZombieR2", "ZombieCentre", "NpcL1",   "GhostL1.4",
                                "BarricadeL1.6", "ZombieL2", "DoorL2.5", "ZombieL4"};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The same scene serves the three hit types, so hits from the previous case must go or the
    // check for a single hit would fail.
    for (const char* name : probes) GameObject::Find(name)->GetComponent<HitProbe>()->hits.clear();

    GameLogicUtils::HitTargetWithRange({0.0f, 0.5f, 0.0f}, 3.0f, attacker, 25, c.type);

    std::set<std::string> reached;
    // Collects addresses, not contents: targets that each got a copy of their own would leave more
    // than one entry.
    std::set<const HitInfoData*> records;
    for (const char* name : probes) {
      const auto& hits = GameObject::Find(name)->GetComponent<HitProbe>()->hits;
      if (hits.empty()) continue;
      reached.insert(name);
      // Hit once, even when standing on both rays.
      EXPECT_EQ(hits.size(), 1u) << name;
      records.insert(hits.front().get());
    }
    EXPECT_EQ(reached, c.hit);
    // One record shared by every target.
    ASSERT_EQ(records.size(), 1u);
    // The probes still own the record, so the reference stays valid for the checks below.
    const HitInfoData& record = **records.begin();
    EXPECT_EQ(record.attackValue, 25);
    EXPECT_FALSE(record.isCriticalHit);
    EXPECT_EQ(record.attacker.get(), attacker);
  }
}

// Two conditions must hold together: a floor under the target at the player's storey, and no wall
// on the way. The gap itself is no obstacle, since x 20 is allowed although x 10 is not.
TEST_F(GameLogicUtilsPhysicsTest, TheDropPositionNeedsAFloorAtThePlayersHeightAndNoWallBetween) {
  Player(0.0f);
  Floor(-25.0f, 5.0f);                        // the player's storey, ending at 5
  Floor(5.0f, 15.0f, -GlobalConfig::SCENE_ROOM_HEIGHT);  // the storey below, under the gap
  Floor(15.0f, 35.0f);                        // the same storey again beyond the gap
  Floor(35.0f, 45.0f, 0.0f, LAYER_ACTOR);     // not a floor to the test: wrong layer
  // Covers x -6.2 to -5.8, while the floor runs on to -25. The case at -10 therefore has a floor
  // and can only be refused because of the wall.
  Wall(-6.0f);
  // Shares the wall's layer but not its tag, so the case at -5 shows that the tag makes a wall.
  Box("Crate", {-3.0f, 0.5f}, {1.0f, 1.0f}, LAYER_STATIC);

  const Vector3 playerPos{0.0f, 0.2f, 0.0f};
  const struct {
    const char* name;
    float x;
    bool available;
  } cases[] = {
      {"open floor beside the player", 3.0f, true},
      {"a crate between is no wall", -5.0f, true},
      {"a wall between", -10.0f, false},
      {"inside the wall", -6.0f, false},
      {"over a gap, the floor below is another storey", 10.0f, false},
      {"beyond the gap on the same storey", 20.0f, true},
      {"a box on another layer is no floor", 40.0f, false},
      {"nothing at all", 60.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameLogicUtils::isDropPosAvailable(playerPos, {c.x, 0.2f, 0.0f}), c.available);
  }
}

TEST_F(GameLogicUtilsPhysicsTest, AZombieWaveComesOnTheDrawnSideWhenItCanTakeThem) {
  Floor(-20.0f, 20.0f);
  Player(0.0f);
  GameObject* effects = EffectRoot();
  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(4);       // zombies, from 3 to 4
  random.QueueFloat(0.9f);  // above one half: right
  // One index into the id list per zombie: 0, 2, 1, 2 selects Z007, Z009, Z008, Z009.
  for (int pick : {0, 2, 1, 2}) random.QueueInt(pick);

  GameLogicUtils::CreateZombieWaveOnScene(3, 5, {"Z007", "Z008", "Z009"});

  std::vector<std::string> names;
  for (GameObject* zombie : Zombies()) {
    names.push_back(zombie->name());
    // Ten units to the right of the player at 0.
    EXPECT_FLOAT_EQ(zombie->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(zombie->transform().position().y, 0.2f);
  }
  // Sorted because the order in which tagged objects are found is not part of the rule.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Z007", "Z008", "Z009", "Z009"}));
  EXPECT_EQ(effects->transform().childCount(), 1);
  // An empty queue shows that the rule took each scripted draw and skipped none.
  EXPECT_EQ(random.pendingInts() + random.pendingFloats(), 0u);
}

// The side is right only for a draw strictly above 0.5. If the spot ten units that way has no
// floor, the wave goes to the other side: with a floor ending at 5, a draw of 0.9 points to x 10,
// finds the gap and ends at x -10.
TEST_F(GameLogicUtilsPhysicsTest, AZombieWaveTakesTheOtherSideWhenTheDrawnOneCannotTakeThem) {
  const struct {
    const char* name;
    float side;
    float floorStart;  // the floor runs from here
    float floorEnd;    // to here
    float expectedX;
  } cases[] = {
      {"one half is not above it: left", 0.5f, -20.0f, 20.0f, -10.0f},
      {"right over a gap: left", 0.9f, -20.0f, 5.0f, -10.0f},
      {"left over a gap: right", 0.1f, -5.0f, 20.0f, 10.0f},
  };
  float height = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on a storey of its own, far beyond the others' rays.
    height += 100.0f;
    Floor(c.floorStart, c.floorEnd, height);
    Player(0.0f, height);
    auto& random = zs::test::ScriptedRandom::Install();
    random.QueueFloat(c.side);
    // Two zombies mean two picks, and 0 is the only valid index in a list of one id.
    random.QueueInt(0);
    random.QueueInt(0);

    // (2, 2): always two, no draw for the count.
    GameLogicUtils::CreateZombieWaveOnScene(2, 2, {"Z007"});

    const std::vector<GameObject*> zombies = Zombies();
    ASSERT_EQ(zombies.size(), 2u);
    for (GameObject* zombie : zombies) {
      EXPECT_FLOAT_EQ(zombie->transform().position().x, c.expectedX);
      EXPECT_FLOAT_EQ(zombie->transform().position().y, height + 0.2f);
      // Must be gone at once: the search by tag would otherwise return four zombies in the next
      // case. Destroying inside the loop is fine because it walks a vector of pointers, not the
      // scene.
      eng::DestroyImmediate(zombie);
    }
  }
}

// The floor reaches past both landing spots at -10 and 10, so the walls at -5 and 5 are what rules
// them out.
TEST_F(GameLogicUtilsPhysicsTest, AWaveWithBothSidesWalledOffShowsTheWarningAndNobodyComes) {
  Floor(-20.0f, 20.0f);
  Wall(-5.0f);
  Wall(5.0f);
  Player(0.0f);
  GameObject* effects = EffectRoot();
  auto& random = zs::test::ScriptedRandom::Install();
  // Count and side are queued but no picks, as no zombie is to be made.
  random.QueueInt(3);
  random.QueueFloat(0.2f);

  GameLogicUtils::CreateZombieWaveOnScene(3, 5, {"Z007", "Z008"});

  EXPECT_TRUE(Zombies().empty());
  EXPECT_EQ(effects->transform().childCount(), 1);
  EXPECT_NE(GameObject::Find("Canvas/GUIEffectRoot/ZombieComing"), nullptr);
}

TEST_F(GameLogicUtilsPhysicsTest, AWaveSkipsIdsWithoutATemplateAndNeverIndexesAnEmptyList) {
  Floor(-20.0f, 20.0f);
  Player(0.0f);
  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueFloat(0.9f);
  // The id without a template is picked first, so the single zombie afterwards proves that the
  // wave carries on past it.
  random.QueueInt(1);
  random.QueueInt(0);
  {
    zs::test::LogCapture log;
    GameLogicUtils::CreateZombieWaveOnScene(2, 2, {"Z007", "Z404"});
    EXPECT_EQ(Zombies().size(), 1u);
    EXPECT_GT(log.Count(eng::LogType::Error) + log.Count(eng::LogType::Warning), 0);
  }

  // No pick is queued here, since an empty list has no valid index.
  random.QueueFloat(0.9f);
  zs::test::LogCapture log;
  GameLogicUtils::CreateZombieWaveOnScene(2, 2, {});
  // The one zombie is still that of the first wave.
  EXPECT_EQ(Zombies().size(), 1u);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "without zombie ids")) << log.Dump();
}

TEST_F(GameLogicUtilsPhysicsTest, AWaveWithoutAPlayerOrAnEffectRootStillDoesNoHarm) {
  Floor(-20.0f, 20.0f);
  auto& random = zs::test::ScriptedRandom::Install();
  // The count is fixed at one and needs no draw. Whether the side is drawn before the missing
  // player is noticed is left open.
  random.QueueFloat(0.9f);
  zs::test::LogCapture log;
  GameLogicUtils::CreateZombieWaveOnScene(1, 1, {"Z007"});
  EXPECT_TRUE(Zombies().empty());
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "without a player")) << log.Dump();
}

}  // namespace
}  // namespace rules_test
