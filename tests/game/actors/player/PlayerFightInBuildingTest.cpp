// The hero with the shipped tree in a small room: the bus events that end a
// search or an attack, the search bar over the player, walls and doors.
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/IInteractiveable.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/ui/hud/ActorSearcLoadingBar.h"
#include "game/ui/npcbar/PlayerActionMark.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/game/actors/player/PlayerTestTarget.h"
#include "tests/support/ScriptedRandom.h"

#include <cmath>
#include <string>
#include <vector>

using COMMAND_TYPE = PlayerCommandArgBD::COMMAND_TYPE;
using eng::GameObject;

namespace {

// The bus listeners below are free functions with no object of their own, so what they read and
// write lives in these globals. SetUp resets them for each test.
int gUses = 0;
const PlayerTestTarget* gTarget = nullptr;
std::vector<std::string> gEvents;

// Each event with what had happened when it arrived.
void OnSearchStart() { gEvents.push_back("start uses=" + std::to_string(gUses)); }
// The count taken on arrival proves the order: "uses=1" means the chest had been used before the
// quit was sent, "uses=0" that the search was given up.
void OnSearchQuit() { gEvents.push_back("search quit uses=" + std::to_string(gUses)); }
void OnAttackQuit() {
  gEvents.push_back("attack quit hits=" + std::to_string(gTarget != nullptr ? gTarget->hits.size() : 0));
}

// Counts its uses in gUses, so a search that ran to its end can be told from one that was broken
// off.
class Chest final : public eng::Component, public IInteractiveable {
 public:
  float InteractiveRange() const override { return 0.8f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return true; }
  void Interactive(GameObject*) override { ++gUses; }
};

class PlayerFightInBuildingTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    gUses = 0;
    gTarget = nullptr;
    gEvents.clear();
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.AddListener("START_PLAY_SEARCH_LOADING", &OnSearchStart);
    bus.AddListener("SEARCH_COMMAND_QUIT", &OnSearchQuit);
    bus.AddListener("PLAY_ATTACK_COMMAND_QUIT", &OnAttackQuit);
    // The floor comes before the player so that there is ground under it when the settling frames
    // at the end run.
    Floor();
    GameObject* markObject = GameObject::Create("ActionMark");
    mMark = markObject->AddComponent<PlayerActionMark>();
    mMark->enemyMark = GameObject::Create("EnemyMark");
    mMark->itemMark = GameObject::Create("ItemMark");
    mPlayer = SpawnPlayer(0, 0.0f);
    ASSERT_NE(mPlayer, nullptr);
    Frames(3);
  }

  void TearDown() override {
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.RemoveListener("START_PLAY_SEARCH_LOADING", &OnSearchStart);
    bus.RemoveListener("SEARCH_COMMAND_QUIT", &OnSearchQuit);
    bus.RemoveListener("PLAY_ATTACK_COMMAND_QUIT", &OnAttackQuit);
    gTarget = nullptr;
    PlayerTest::TearDown();
  }

  // Gives NONE when there is no current command, so the waiting conditions can compare types
  // without a null check.
  COMMAND_TYPE Running() const {
    auto command = Holder(mPlayer)->CurrentCommand();
    return command ? command->commandType : COMMAND_TYPE::NONE;
  }
  // The tests place things relative to this and not to 0, because a walk ends within a stop
  // distance of the tapped point and not exactly on it.
  float X() const { return mPlayer->transform().position().x; }

  static void TapFloor(float x) { Tap({x, 0.6f, 0.0f}); }

  // Walks back to the middle of the screen (taps must land on it).
  void ReturnToTheMiddle() {
    // The frames after the tap let it become a MOVE. Without them the wait could be met by the
    // IDEL that was running before the tap, and the walk would not have started.
    TapFloor(0.0f);
    Frames(3);
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300));
  }

  static GameObject* MakeChest(float x) {
    GameObject* chest = GameObject::Create("Chest");
    chest->transform().SetPosition({x, 0.0f, 0.0f});
    chest->AddComponent<Chest>();
    GameObject::Create("IconMark")->transform().SetParent(&chest->transform(), false);
    return chest;
  }

  // Also points gTarget at the new enemy, so that OnAttackQuit reports the hits on this one. The
  // pointer is raw: clear it before the enemy is destroyed.
  static GameObject* MakeEnemy(float x, int blood) {
    GameObject* enemy = GameObject::Create("Zombie");
    enemy->SetTag("BadGuy");
    enemy->transform().SetPosition({x, 0.0f, 0.0f});
    auto* target = enemy->AddComponent<PlayerTestTarget>();
    target->blood = blood;
    gTarget = target;
    GameObject::Create("actionMarkPH")->transform().SetParent(&enemy->transform(), false);
    return enemy;
  }

  // A solid block standing on the floor, centred at x, its faces 0.2 either side.
  static GameObject* MakeBlock(const char* tag, float x, float width = 0.4f) {
    GameObject* block = GameObject::Create(tag);
    block->SetTag(tag);
    block->SetLayer(GameLayers::STATIC_PHYSIC_BLOCK);
    block->transform().SetPosition({x, 0.0f, 0.0f});
    auto* box = block->AddComponent<eng::BoxCollider2D>();
    box->SetSize({width, 2.2f});
    // Half the height, so the box reaches from y = 0 to 2.2 and leaves no gap above the floor.
    box->SetOffset({0.0f, 1.1f});
    return block;
  }

  // Looks the bar up through the player's follow node on each call. It gives null when the node,
  // the SearchBar child or the component is absent, so a test can assert on it before use.
  ActorSearcLoadingBar* Bar() const {
    GameObject* follow = Holder(mPlayer)->followNode.get();
    eng::Transform* bar = follow != nullptr ? follow->transform().Find("SearchBar") : nullptr;
    return bar != nullptr ? bar->gameObject().GetComponent<ActorSearcLoadingBar>() : nullptr;
  }
  bool MarkShown() const { return mMark->enemyMark.get()->activeSelf() || mMark->itemMark.get()->activeSelf(); }

  GameObject* mPlayer = nullptr;
  PlayerActionMark* mMark = nullptr;
};

// Covers three ends of a search: used up, given up on the way, and given up while the bar fills.
// The events are compared as whole lists, so a second quit or a wrong order fails as well.
TEST_F(PlayerFightInBuildingTest, ASearchSendsItsQuitOnceHoweverItEnds) {
  enum class End { SEARCHED, TAP_WHILE_WALKING, TAP_DURING_THE_SEARCH };
  struct Case {
    End end;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {End::SEARCHED, {"start uses=0", "search quit uses=1"}},
      {End::TAP_WHILE_WALKING, {"search quit uses=0"}},
      {End::TAP_DURING_THE_SEARCH, {"start uses=0", "search quit uses=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.end));
    // The player stands wherever the last case left it. The chest goes 3 to the left, well beyond
    // its range of 0.8, so there is a walk to interrupt before the search begins.
    const float x0 = X();
    gEvents.clear();
    gUses = 0;
    GameObject* chest = MakeChest(x0 - 3.0f);
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, chest);
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::EXPLORE; }, 5)) << mLog->Dump();
    Frames(2);
    EXPECT_TRUE(mMark->itemMark.get()->activeSelf());
    if (c.end == End::TAP_WHILE_WALKING) {
      // Seven frames in all since the command started, too few to reach the chest, so neither the
      // start nor the quit may have been sent yet.
      Frames(5);
      EXPECT_TRUE(gEvents.empty());
      TapFloor(x0);
      ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::MOVE; }, 5));
      EXPECT_EQ(gEvents, c.events) << "sent as the walk is given up";
    } else {
      // The first event to arrive is the start of the search, which is also when the bar has to be
      // visible.
      ASSERT_TRUE(StepUntil([&] { return !gEvents.empty(); }, 200)) << mLog->Dump();
      ASSERT_NE(Bar(), nullptr);
      EXPECT_TRUE(Bar()->isShown());
      const float early = Bar()->fill();
      // Half a second of a fill that takes two: far enough to see it grow, early enough that the
      // tap below still interrupts it.
      Frames(25);
      EXPECT_TRUE(Bar()->isShown());
      EXPECT_GT(Bar()->fill(), early) << "filling";
      EXPECT_LT(Bar()->fill(), 0.9f);
      if (c.end == End::TAP_DURING_THE_SEARCH) {
        TapFloor(x0);
        ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::MOVE; }, 5));
        EXPECT_EQ(gEvents, c.events);
      } else {
        ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 200)) << mLog->Dump();
        EXPECT_EQ(gEvents, c.events) << "quit after the chest is used";
      }
      EXPECT_FALSE(Bar()->isShown()) << "hidden with the quit";
    }
    // After a tap the player is still walking back to x0; after a finished search this is met
    // already.
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300));
    Frames(60);  // a floor tap's mark lasts 1 s
    EXPECT_EQ(gEvents, c.events) << "nothing more";
    EXPECT_FALSE(MarkShown());
    eng::Destroy(chest);
    ReturnToTheMiddle();
  }
}

TEST_F(PlayerFightInBuildingTest, AnAttackSendsItsQuitOnceWhenTheTargetDiesOrIsLeft) {
  for (bool killed : {true, false}) {
    SCOPED_TRACE(killed);
    const float x0 = X();
    gEvents.clear();
    // The draws are handed out in the order they are queued. With 5 blood, one blow of 6 kills,
    // which is why the quit is expected to report exactly one hit.
    auto& random = zs::test::ScriptedRandom::Install();
    random.QueueFloat(0.5f);  // a hit
    random.QueueFloat(0.9f);  // not critical: 6, more than its blood
    GameObject* enemy = MakeEnemy(x0 + 4.0f, 5);
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_ENEMEY, enemy);
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::ATTACK; }, 5)) << mLog->Dump();
    Frames(3);
    EXPECT_TRUE(mMark->enemyMark.get()->activeSelf());
    if (killed) {
      ASSERT_TRUE(StepUntil([&] { return !gEvents.empty(); }, 400)) << mLog->Dump();
      EXPECT_EQ(gEvents, std::vector<std::string>{"attack quit hits=1"});
      EXPECT_LE(gTarget->blood, 0);
    } else {
      // A short part of the way to an enemy 4 units off, so the floor tap ends the attack before a
      // blow lands and the quit reports none.
      Frames(10);
      TapFloor(x0);
      ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::MOVE; }, 5));
      EXPECT_EQ(gEvents, std::vector<std::string>{"attack quit hits=0"});
    }
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300));
    Frames(60);
    EXPECT_EQ(gEvents.size(), 1u) << "sent once";
    EXPECT_FALSE(MarkShown());
    // Cleared before the enemy goes, since OnAttackQuit reads through this pointer and the walk
    // back still runs frames.
    gTarget = nullptr;
    eng::Destroy(enemy);
    ReturnToTheMiddle();
  }
}

TEST_F(PlayerFightInBuildingTest, TheSearchBarHangsOverThePlayerAboveItsBloodBar) {
  ActorSearcLoadingBar* bar = Bar();
  ASSERT_NE(bar, nullptr) << "on the follow node";
  EXPECT_FALSE(bar->isShown());
  GameObject* follow = Holder(mPlayer)->followNode.get();
  // Taken before the walk; it is used for its height alone, which walking on a level floor does
  // not change.
  const eng::Vector3 blood = follow->transform().Find("BloodBar")->position();
  TapFloor(2.5f);
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300));
  Frames(2);
  const eng::Vector3 p = mPlayer->transform().position();
  const eng::Vector3 at = bar->transform().position();
  // The track is 0.76 wide from its left end.
  EXPECT_NEAR(at.x + 0.38f, p.x, 0.02f) << "centred over the player after a walk";
  EXPECT_GT(at.y, blood.y);
  EXPECT_LT(at.y - p.y, 3.0f);
  // Sent by hand with no search command running: the bar listens to the bus and fills by its own
  // clock.
  QuillframeFacade::NOTIFY().Broadcast("START_PLAY_SEARCH_LOADING");
  EXPECT_TRUE(bar->isShown());
  EXPECT_EQ(bar->fill(), 0.0f);
  Frames(25);
  const float halfSecond = bar->fill();
  EXPECT_GT(halfSecond, 0.1f);
  Frames(25);
  EXPECT_GT(bar->fill(), halfSecond);
  EXPECT_LT(bar->fill(), 0.95f);
  // Together with the two waits above this makes 102 frames of 0.02 s, or 2.04 s, just past the
  // full two seconds.
  Frames(52);
  EXPECT_FALSE(bar->isShown()) << "full after 2 s, then hidden";
}

TEST_F(PlayerFightInBuildingTest, AWallOrADoorAheadStopsTheWalkAndTheAttackBehindIt) {
  for (const char* tag : {"Wall", "Door"}) {
    SCOPED_TRACE(tag);
    const float x0 = X();
    gEvents.clear();
    // The block's near face is at x0 + 1.8 and the tap at x0 + 3 lies behind it, so the walk
    // cannot end by arriving. From x0 = 0 the player should stop near 1.35, and 1.25 to 1.45 is
    // accepted.
    GameObject* block = MakeBlock(tag, x0 + 2.0f);
    TapFloor(x0 + 3.0f);
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::MOVE; }, 5));
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300)) << "the walk ends at the block";
    Frames(5);
    const float stoppedAt = X();
    // hitPhysicTestRange 0.45 from the centre to the block's face.
    EXPECT_LE(stoppedAt, x0 + 1.8f - 0.45f + 0.1f);
    EXPECT_GT(stoppedAt, x0 + 1.8f - 0.45f - 0.1f);
    // Stopped means no remaining push against the block, not merely being held back by the
    // collision.
    EXPECT_EQ(mPlayer->GetComponent<eng::Rigidbody2D>()->velocity().x, 0.0f);

    // Behind the block and about 1.65 from where the player stopped. That is outside the
    // bare-handed reach of 1.2, so the attack would have to walk and meets the block instead.
    GameObject* enemy = MakeEnemy(x0 + 3.0f, 100);
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_ENEMEY, enemy);
    ASSERT_TRUE(StepUntil([&] { return !gEvents.empty(); }, 60)) << "gives up at once: " << mLog->Dump();
    EXPECT_EQ(gEvents, std::vector<std::string>{"attack quit hits=0"});
    Frames(30);
    EXPECT_NEAR(X(), stoppedAt, 0.05f);
    EXPECT_EQ(Running(), COMMAND_TYPE::IDEL);

    // Walking away from the block is not blocked by it.
    ReturnToTheMiddle();
    // A floor tap's walk ends within 0.4 of the point; the small extra allows for float rounding.
    EXPECT_LE(std::fabs(X()), 0.4f + 1e-4f);
    gTarget = nullptr;
    eng::Destroy(enemy);
    eng::Destroy(block);
    Frames(1);
  }
}

TEST_F(PlayerFightInBuildingTest, NoBlowGoesThroughAWallToATargetInReach) {
  // Bare hands reach 1.2; the wall's face at 0.75 is beyond the look-ahead.
  GameObject* wall = MakeBlock("Wall", 0.8f, 0.1f);
  // With the player at 0, the enemy at 1.1 is in reach and the wall at 0.75 is further than the
  // 0.45 look-ahead. The walk check therefore has no reason to stop the attack, and the blow
  // itself has to notice the wall.
  auto& random = zs::test::ScriptedRandom::Install();
  for (int i = 0; i < 4; ++i) random.QueueFloat(0.1f);
  GameObject* enemy = MakeEnemy(1.1f, 100);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_ENEMEY, enemy);
  ASSERT_TRUE(StepUntil([&] { return !gEvents.empty(); }, 60)) << mLog->Dump();
  EXPECT_EQ(gEvents, std::vector<std::string>{"attack quit hits=0"});

  // The frame stepped next lets the wall disappear before the second attack is ordered.
  eng::Destroy(wall);
  Frames(1);
  gEvents.clear();
  TapFloor(-0.5f);  // another enemy tap needs a floor tap in between
  Frames(3);
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300));
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_ENEMEY, enemy);
  // Waits for a hit and not for an event: with 100 blood the enemy survives the blow, so no quit
  // need be sent yet.
  ASSERT_TRUE(StepUntil([&] { return !gTarget->hits.empty(); }, 200)) << "without the wall it strikes";
  gTarget = nullptr;
}

}  // namespace
