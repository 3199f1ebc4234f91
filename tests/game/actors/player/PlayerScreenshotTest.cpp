// Draws the heroes into PNGs in the build folder: one hero walking,
// attacking, eating and searching under its tree, and the three heroes side
// by side, plain and dressed.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/input/TapReceiver.h"
#include "engine/render/Camera.h"
#include "game/actors/IInteractiveable.h"
#include "game/actors/player/GameObjectTouchNotify.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/hud/ActorSearcLoadingBar.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/game/actors/player/PlayerTestTarget.h"
#include "tests/support/ScriptedRandom.h"

#include <cmath>
#include <string>

using COMMAND_TYPE = PlayerCommandArgBD::COMMAND_TYPE;
using eng::GameObject;

namespace {

class PlayerScreenshotTest : public PlayerTest {
 protected:
  // A holder without a command counts as NONE, so wait conditions can compare the result without a
  // null check.
  COMMAND_TYPE Running(GameObject* p) const {
    auto command = Holder(p)->CurrentCommand();
    return command ? command->commandType : COMMAND_TYPE::NONE;
  }
};

TEST_F(PlayerScreenshotTest, TheHeroWalksAttacksAndEats) {
  Floor();
  GameObject* hero = SpawnPlayer(0, -2.0f);
  ASSERT_NE(hero, nullptr);
  Frames(3);

  Tap({2.0f, 0.6f, 0.0f}, 0.0f);
  // The tap becomes a command only once frames run, so the walk is awaited before its frames are
  // counted.
  ASSERT_TRUE(StepUntil([&] { return Running(hero) == COMMAND_TYPE::MOVE; }, 10));
  Frames(19);
  Screenshot("player-walk", hero->transform().position().x);

  GameObject* enemy = GameObject::Create("Zombie");
  enemy->transform().SetPosition({3.0f, 0.0f, 0.0f});
  auto* target = enemy->AddComponent<PlayerTestTarget>();
  auto* notify = enemy->AddComponent<GameObjectTouchNotify>();
  notify->target = enemy;
  // A tap on the enemy goes from the picker to this receiver and on to notify, which reports its
  // target. notify sits on the same object as the receiver that captures it.
  enemy->AddComponent<eng::TapReceiver>()->onTap = [notify](const eng::GestureEvent& e) { notify->OnTapOnEnemey(e); };
  // Decides which object a tap at a world point meets; null means none. The enemy is looked up by
  // name at each call, so the picker holds no pointer to it.
  eng::Gestures::SetPicker([](eng::Vector3 world) -> GameObject* {
    return std::fabs(world.x - 3.0f) < 0.3f ? GameObject::Find("Zombie") : nullptr;
  });
  // The weapon has to be in the record before the broadcast, which passes the same index 0.
  player().weaponList[0] = PutInBag("Item4002", 1, 30);  // a baseball bat
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, 0);
  Frames(3);
  auto& random = zs::test::ScriptedRandom::Install();
  for (int i = 0; i < 10; ++i) random.QueueFloat(0.5f);
  // The last Screenshot left the camera at the hero, so the world point is converted with the
  // hero's x and not with the default 0.
  Tap({3.0f, 1.0f, 0.0f}, hero->transform().position().x);
  // A miss is recorded in hits too, with attackValue 0, so this waits for the first attack to be
  // delivered, whatever its damage.
  ASSERT_TRUE(StepUntil([&] { return !target->hits.empty(); }, 400)) << mLog->Dump();
  // The camera stands 0.6 to the right of the hero, on the enemy's side.
  Screenshot("player-attack", hero->transform().position().x + 0.6f);

  auto food = PutInBag("Item5001", 3);
  player().useableItemList[0] = food;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 0);
  // The stack starts at 3, so a count of 2 marks the moment one portion is used. Waiting on the
  // record ties the picture to the eating itself and not to a fixed number of frames.
  ASSERT_TRUE(StepUntil([&] { return food->num == 2; }, 200)) << mLog->Dump();
  Screenshot("player-eat", hero->transform().position().x + 0.6f);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
}

// Something to search, with the use animation.
class Searchable final : public eng::Component, public IInteractiveable {
 public:
  float InteractiveRange() const override { return 0.8f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return true; }
  // Left empty: the test looks at the bar and checks nothing about the use.
  void Interactive(GameObject*) override {}
};

TEST_F(PlayerScreenshotTest, TheHeroSearchesUnderItsFillingBar) {
  Floor();
  GameObject* hero = SpawnPlayer(1, 0.0f);
  ASSERT_NE(hero, nullptr);
  Frames(3);
  GameObject* box = GameObject::Create("Box");
  box->transform().SetPosition({-1.5f, 0.0f, 0.0f});
  box->AddComponent<Searchable>();
  // The box is 1.5 away and its range is 0.8, so the hero has to walk about 0.7 before the search
  // can start. The wait for the bar covers that walk.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, box);
  // The bar hangs under the holder's follow node, so it is reached through the holder and not by a
  // path below the hero.
  eng::Transform* barObject = Holder(hero)->followNode.get()->transform().Find("SearchBar");
  ASSERT_NE(barObject, nullptr);
  auto* bar = barObject->gameObject().GetComponent<ActorSearcLoadingBar>();
  ASSERT_TRUE(StepUntil([&] { return bar->isShown(); }, 200)) << mLog->Dump();
  // The bar has only just appeared here; these frames give it time to fill before the picture.
  Frames(60);
  Screenshot("player-search", hero->transform().position().x);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
}

TEST_F(PlayerScreenshotTest, TheThreeHeroesPlainAndDressed) {
  Floor();
  GameObject* heroes[3];
  for (int n = 0; n < 3; ++n) {
    // The heroes stand at x -2, 0 and 2. With the camera at 0 the 640 pixels show x from -3.2 to
    // 3.2, so one picture holds all three.
    heroes[n] = SpawnPlayer(n, -2.0f + 2.0f * static_cast<float>(n));
    ASSERT_NE(heroes[n], nullptr);
  }
  Frames(30);
  Screenshot("player-heroes", 0.0f);

  // One record dresses all three: each shows the items in its own size.
  const char* worn[] = {"Item2004", "Item2011", "Item2022"};
  // The slot number also picks the item, so the arrays must keep the order hat, shirt, bag.
  for (int slot = 0; slot < 3; ++slot) {
    auto item = PutInBag(worn[slot], 1);
    item->SetIsWear(true);
    player().equipmentList[static_cast<size_t>(slot)] = item;
  }
  Frames(2);
  Screenshot("player-outfits", 0.0f);
  const char* other[] = {"Item2003", "Item2014", "Item2023"};
  // The entries are overwritten directly, so the heroes change from one outfit to the next with no
  // bare step between.
  for (int slot = 0; slot < 3; ++slot) {
    auto item = PutInBag(other[slot], 1);
    item->SetIsWear(true);
    player().equipmentList[static_cast<size_t>(slot)] = item;
  }
  Frames(2);
  Screenshot("player-outfits-2", 0.0f);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
}

}  // namespace
