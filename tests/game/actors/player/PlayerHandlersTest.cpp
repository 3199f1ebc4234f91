/*
 * Drives a spawned player through the bus messages and touches that the game's buttons, enemies
 * and floor produce, and checks what its handlers make of them. Most tests look at the top of the
 * brain's command stack right after a message, before a frame lets the tree pop it; once frames
 * have run, they ask the holder for its current command. Others follow the effects outside the
 * stack: the weapon in the hand, gain texts, tap reports and where a zombie wave appears. Settle
 * empties the stack between steps so that an earlier command cannot pass for a new one.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/GestureEvent.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/actors/player/ActorGainTextEffect.h"
#include "game/actors/player/GameObjectTouchNotify.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/game/actors/player/PlayerTestTarget.h"
#include "tests/support/ScriptedRandom.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/input/Gestures.h"

#include <algorithm>
#include <string>
#include <vector>

using COMMAND_TYPE = PlayerCommandArgBD::COMMAND_TYPE;
using eng::GameObject;

namespace {

// Points at a vector local to the one test that registers the two listeners below, so they must
// not be called outside it.
std::vector<std::string>* gSeen = nullptr;
void OnEnemyTap(GameObject* target) { gSeen->push_back("enemy " + target->name()); }
void OnExploreTap(GameObject* target) { gSeen->push_back("explore " + target->name()); }

class PlayerHandlersTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Floor();
    mPlayer = SpawnPlayer(0, 0.0f);
    Frames(3);
    mBrain = Brain(mPlayer);
    ASSERT_NE(mBrain, nullptr);
  }
  // The last push (top of the stack), none when nothing was pushed.
  COMMAND_TYPE Pushed() const {
    // Meaningful only before the next frame, since the tree takes the command off the stack when
    // it starts it.
    return mBrain->commandStack().empty() ? COMMAND_TYPE::NONE : mBrain->commandStack().back()->commandType;
  }
  // Lets the tree take up what was pushed, then pops until the stack is empty. The last, empty pop
  // also leaves no running command, so a later push has nothing old to keep.
  void Settle() {
    Frames(3);
    while (mBrain->PopAndRunNextCommand()) {
    }
  }
  // A literal 0 for the first slot lands here and not in the pointer overload, because int is an
  // exact match.
  static void Bus(const char* name, int value) { QuillframeFacade::NOTIFY().Broadcast(name, value); }
  static void Bus(const char* name, GameObject* value) { QuillframeFacade::NOTIFY().Broadcast(name, value); }
  GameObject* mPlayer = nullptr;
  PlayerBrainBD* mBrain = nullptr;
};

TEST_F(PlayerHandlersTest, WeaponButtonsChangeTheSelectionOnlyWhenItDiffers) {
  auto bat = PutInBag("Item4002", 1, 20);
  player().weaponList[1] = bat;
  // An index of -1 stands for bare hands, which is the selection at the start, so this tap changes
  // nothing and must push nothing.
  Bus(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, -1);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::NONE) << "bare hands already";
  Bus(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, 1);
  EXPECT_EQ(player().selectWeaponIndex, 1);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::CHANGE_WEAPON);
  Frames(5);  // the weapon change, then idle
  EXPECT_EQ(*mPlayer->GetComponent<eng::bt::BehaviorTree>()->GetVariableValue<int>("weaponType"), 1);
  EXPECT_EQ(mPlayer->GetComponent<eng::Animator>()->GetInteger("weaponType"), 1);
  EXPECT_NE(Holder(mPlayer)->weaponRigTrans->childCount(), 0) << "the bat in the hand";
  // The same message as the first one, but now the bat is selected, so it does count as a change.
  // The pushed command is checked before the frames below consume it.
  Bus(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, -1);
  EXPECT_EQ(player().selectWeaponIndex, -1);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::CHANGE_WEAPON);
  Frames(3);
  EXPECT_EQ(*mPlayer->GetComponent<eng::bt::BehaviorTree>()->GetVariableValue<int>("weaponType"), 0);
  int shown = 0;
  // Counts the visible children and not all of them, so a weapon that stays attached but hidden is
  // accepted.
  for (eng::Transform* child : Holder(mPlayer)->weaponRigTrans->children()) shown += child->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 0) << "bare hands show no weapon";
}

TEST_F(PlayerHandlersTest, TheSameEnemyTappedAgainAttacksOnceUntilAFloorOrSearchTap) {
  GameObject* zombie = GameObject::Create("Zombie");
  zombie->AddComponent<PlayerTestTarget>();
  Bus(NotifyConfig::GAME_TAP_ON_ENEMEY, zombie);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::ATTACK);
  Settle();
  // Settle has emptied the stack, so NONE here means that the second tap was ignored and not that
  // an earlier command is still waiting.
  Bus(NotifyConfig::GAME_TAP_ON_ENEMEY, zombie);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::NONE);
  // A touch-up on the floor clears the last enemy.
  std::vector<eng::Vector2> floorMarks;
  // The bus can also call a method on an object. Removing the listener at the end names the same
  // object and method again.
  struct Mark {
    std::vector<eng::Vector2>* marks;
    void On(eng::Vector2 p) { marks->push_back(p); }
  } mark{&floorMarks};
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_TAP_ON_FLOOR, &mark, &Mark::On);
  // The script takes whole pixels, so the point is turned into screen coordinates and cut to
  // integers. That rounding is why the world x below is compared with a tolerance of 0.01.
  const eng::Vector2 at = ScreenOf({2.0f, 0.5f, 0.0f});
  Play("0 tap " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) + "\n");
  Frames(2);
  ASSERT_EQ(floorMarks.size(), 1u);
  EXPECT_NEAR(floorMarks[0].x, 2.0f, 0.01f);
  // Two frames have passed, so the move has left the stack and is found as the current command.
  auto move = Holder(mPlayer)->CurrentCommand();
  ASSERT_EQ(move->commandType, COMMAND_TYPE::MOVE);
  EXPECT_FLOAT_EQ(move->stopDistance, 0.4f);
  Settle();
  Bus(NotifyConfig::GAME_TAP_ON_ENEMEY, zombie);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::ATTACK) << "attacks again after a floor tap";
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_TAP_ON_FLOOR, &mark, &Mark::On);
}

TEST_F(PlayerHandlersTest, ATouchUpOnAnObjectMovesOnlyWhenItIsTheZombieDropArea) {
  for (const char* name : {"Crate", "ZombieDropArea"}) {
    SCOPED_TRACE(name);
    GameObject* picked = GameObject::Create(name);
    // Makes the touch land on this object whatever the screen position, so the object's name is
    // the one thing that differs between the two passes.
    eng::Gestures::SetPicker([picked](eng::Vector3) { return picked; });
    Play("0 tap 400 200\n");
    Frames(2);
    const bool moved = Holder(mPlayer)->CurrentCommand()->commandType == COMMAND_TYPE::MOVE;
    EXPECT_EQ(moved, std::string(name) == "ZombieDropArea");
    Settle();
  }
}

TEST_F(PlayerHandlersTest, FoodAndThrowableButtonsPushCommandsThatKeepTheRunningOne) {
  // Slot 0 holds food, slot 1 a throwable and slot 2 something that is neither; slot 3 stays
  // empty. No frame runs in this test, so nothing pushed is carried out.
  player().useableItemList[0] = PutInBag("Item5002", 1);
  player().useableItemList[1] = PutInBag("Item3001", 1);
  player().useableItemList[2] = PutInBag("Item1001", 1);
  Bus(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 3);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::NONE) << "an empty slot";
  Bus(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 2);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::NONE) << "neither food nor throwable";
  Bus(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 0);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::USE_ITEM);
  // The command has to carry the very record that is in the slot, not another item with the same
  // id.
  EXPECT_EQ(mBrain->commandStack().back()->throwOrEatItemVo, player().useableItemList[0]);
  Bus(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 1);
  EXPECT_EQ(Pushed(), COMMAND_TYPE::THROW_ITEM);
  EXPECT_EQ(player().useableItemList[1]->num, 1) << "consumed only when thrown";
}

TEST_F(PlayerHandlersTest, GainsShowRisingTextsOneAfterAnotherAndTheWeakFlagFollowsBlood) {
  auto* animator = mPlayer->GetComponent<eng::Animator>();
  PlayerProperty& p = player().property;
  struct Case {
    int blood, energy, hungry;
    std::vector<std::pair<std::string, float>> texts;
    bool weak;
  };
  // The rows build on each other, since a gain is measured against the row before. Blood going
  // from 150 to 160 gives Health+10, while the fall from 170 to 40 gives no text. Texts come in
  // the order health, energy, hunger, each 0.8 s after the one before it. A value that did not
  // rise takes no turn: in the second row hunger follows health at 0.8 s. For the weak flag, 40 of
  // 200 is exactly 20% and counts, 42 does not.
  const Case cases[] = {
      {150, 300, 300, {}, false},
      {160, 300, 310, {{"<color=green>Health+10", 0.0f}, {"<#ffc000>Hunger+10", 0.8f}}, false},
      {170, 310, 320, {{"<color=green>Health+10", 0.0f}, {"<#00aeff>Energy+10", 0.8f}, {"<#ffc000>Hunger+10", 1.6f}}, false},
      {40, 320, 320, {{"<#00aeff>Energy+10", 0.0f}}, true},
      {42, 320, 320, {{"<color=green>Health+2", 0.0f}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blood);
    p.currentBlood = c.blood;
    p.currentEnergy = c.energy;
    p.currentHungry = c.hungry;
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE);
    std::vector<std::pair<std::string, float>> shown;
    for (GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      for (auto* fx : root->GetComponentsInChildren<ActorGainTextEffect>()) {
        // Effects that are not playing are left out, as they belong to earlier rows or wait in the
        // pool.
        if (fx->isPlaying()) shown.emplace_back(fx->text(), fx->delay());
      }
    }
    // The scene's object order says nothing about the order of display, so the texts are put in
    // order of their delays before comparing.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(shown, c.texts);
    EXPECT_EQ(animator->GetBool("isWeak"), c.weak) << "weak at 20% of 200 or less";
    Frames(150);  // every text has risen and gone back to its pool
  }
}

TEST_F(PlayerHandlersTest, TapsAreReportedAtMostOncePerGapAndNpcsByTheirSide) {
  std::vector<std::string> seen;
  gSeen = &seen;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_TAP_ON_ENEMEY, &OnEnemyTap);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, &OnExploreTap);
  GameObject* zombie = GameObject::Create("Z");
  auto* notify = zombie->AddComponent<GameObjectTouchNotify>();
  notify->target = zombie;
  eng::GestureEvent tap;
  // The handler is called directly, so the gap between reports is tested apart from gesture
  // recognition.
  notify->OnTapOnEnemey(tap);
  Frames(5);  // 0.1 s
  // Swallowed, being 0.1 s after the first. The third call comes at 0.22 s and is reported, which
  // makes two "enemy Z" entries for three taps.
  notify->OnTapOnEnemey(tap);
  Frames(6);  // 0.22 s after the first
  notify->OnTapOnEnemey(tap);
  GameObject* friendNpc = GameObject::Create("Friend");
  // The tag decides the message: this one is reported as something to explore, while the untagged
  // bandit below is reported as an enemy. Both reports fall in the same frame as the zombie's last
  // one, so one object's tap does not hold back another's.
  friendNpc->SetTag("GoodGuy");
  auto* npc = friendNpc->AddComponent<GameObjectTouchNotify>();
  npc->target = friendNpc;
  npc->OnTapNPC(tap);
  GameObject* bandit = GameObject::Create("Bandit");
  auto* hostile = bandit->AddComponent<GameObjectTouchNotify>();
  hostile->target = bandit;
  hostile->OnTapNPC(tap);
  EXPECT_EQ(seen, (std::vector<std::string>{"enemy Z", "enemy Z", "explore Friend", "enemy Bandit"}));
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_TAP_ON_ENEMEY, &OnEnemyTap);
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, &OnExploreTap);
}

TEST_F(PlayerHandlersTest, AZombieWaveSpawnsAroundTheRealPlayer) {
  // Any template stands in for the zombie.
  MetaPrefabPath::instance().Initialize(R"({"PrefabPath": {"Zx": "Prefab/Actor/Player/PlayerHitNumFX"}})");
  // Away from the origin, so that a wave placed around 0 instead of around the player would be
  // noticed.
  mPlayer->transform().SetPosition({-3.0f, 0.0f, 0.0f});
  Frames(5);
  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(2);       // two zombies
  random.QueueFloat(0.9f);  // to the right
  random.QueueInt(0);
  random.QueueInt(0);
  GameLogicUtils::CreateZombieWaveOnScene(2, 3, {"Zx"});
  std::vector<float> xs;
  for (GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) {
    // Matches the start of the name, so a spawned copy still counts if something is appended to
    // the template's name.
    if (root->name().rfind("PlayerHitNumFX", 0) == 0) xs.push_back(root->transform().position().x);
  }
  ASSERT_EQ(xs.size(), 2u) << mLog->Dump();
  const float px = mPlayer->transform().position().x;
  // Ten units to the player's right: with the player at -3 both are expected at 7.
  for (float x : xs) EXPECT_NEAR(x, px + 10.0f, 1e-3f);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "without a player"));

  // Removed at once, so the holder's self() is already null on the next line and the second wave
  // has no player to spawn around. It must then warn, where the first wave was checked to have
  // logged no such warning.
  eng::DestroyImmediate(mPlayer);
  EXPECT_EQ(PlayerObjectHolder::self(), nullptr);
  random.QueueInt(2);
  random.QueueFloat(0.9f);
  GameLogicUtils::CreateZombieWaveOnScene(2, 3, {"Zx"});
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "without a player"));
}

}  // namespace
