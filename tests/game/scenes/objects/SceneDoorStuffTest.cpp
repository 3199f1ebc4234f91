/*
 * Spawns the shipped left door and drives it through its public entry points: first creation,
 * rebuild from a record, taps and hits. The helpers then read the outcome back from the door's
 * record, its collider, its animator state and the sounds and opening positions gathered by the
 * base fixture. Blood decides whether the door is broken, and the open flag matters only while
 * blood is above zero. A new door has to go through FirstTimeCreate or ReCreateByVo before a test
 * reads its record.
 */
#include "game/scenes/objects/SceneDoorStuff.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/scenes/objects/SoundFxAnimationProxy.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"

#include <memory>

namespace {

class SceneDoorStuffTest : public SceneObjectTest {
 protected:
  SceneDoorStuff* NewDoor(eng::Vector3 at = {7.234f, 0, 0}) {
    eng::GameObject* object = Spawn("Prefab/Building/DoorLeft", at);
    auto* door = object->GetComponent<SceneDoorStuff>();
    door->FirstTimeCreate();
    return door;
  }
  // Goes straight to the receiving method, so no attacker object or collision is needed. Only
  // attackValue is set; 0 plays the part of a miss.
  static void Hit(SceneDoorStuff* door, int value) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attackValue = value;
    door->OnReceiveHitInfo(hit);
  }
  static std::string State(SceneDoorStuff* door) {
    // The animator needs a frame to act on a state change before its name is read, so each call to
    // this helper also advances the scene by one frame.
    Frame();
    return door->gameObject().GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo().name;
  }
  static bool Blocks(SceneDoorStuff* door) { return door->gameObject().GetComponent<eng::Collider2D>()->enabled(); }
  int CountEffects(SoundManger::FX fx) const {
    int n = 0;
    for (SoundManger::FX played : effects) n += played == fx ? 1 : 0;
    return n;
  }
};

TEST_F(SceneDoorStuffTest, ANewDoorIsRecordedClosedWithFullBlood) {
  SceneDoorStuff* door = NewDoor();
  ASSERT_EQ(Building().allActiveCreateStuffList.size(), 1u);
  auto* vo = dynamic_cast<DoorStuffVo*>(Building().allActiveCreateStuffList[0].get());
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->blood, 100);
  EXPECT_FALSE(vo->isOpen);
  EXPECT_EQ(vo->prefabID, "DoorLeft");
  EXPECT_TRUE(Blocks(door));
  EXPECT_EQ(State(door), "Closed");
}

TEST_F(SceneDoorStuffTest, ATapOpensAndClosesAndOnlyTheOpeningIsAnnounced) {
  SceneDoorStuff* door = NewDoor({14.234f, 4.73f, 0});
  door->Interactive(nullptr);
  EXPECT_TRUE(door->doorVo()->isOpen);
  EXPECT_FALSE(Blocks(door));
  EXPECT_EQ(State(door), "Open");
  ASSERT_EQ(Openings().size(), 1u);
  EXPECT_EQ(Openings()[0], (eng::Vector3{14.234f, 4.73f, 0}));

  door->Interactive(nullptr);
  EXPECT_FALSE(door->doorVo()->isOpen);
  EXPECT_TRUE(Blocks(door));
  EXPECT_EQ(State(door), "Closed");
  // Still one entry, the one from the opening: closing must not add a second.
  EXPECT_EQ(Openings().size(), 1u);
}

TEST_F(SceneDoorStuffTest, FourHitsOfThirtyBreakItAndTheBrokenDoorIgnoresMoreHits) {
  SceneDoorStuff* door = NewDoor();
  Hit(door, 30);
  EXPECT_EQ(door->doorVo()->blood, 70);
  EXPECT_EQ(CountEffects(SoundManger::FX::Beaten_01), 1);
  auto* sprite = door->gameObject().GetComponentInChildren<eng::SpriteRenderer>();
  EXPECT_EQ(sprite->color(), eng::Color::red()) << "the flash starts red";
  // Half a second is 30 steps at the fixture's 60 frames per second, enough for the flash to run
  // out.
  Seconds(0.5f);
  EXPECT_EQ(sprite->color(), eng::Color::white()) << "and ends white";

  Hit(door, 30);
  Hit(door, 30);
  // After three hits 100 - 90 = 10 blood is left, so the door still stands and nothing has been
  // announced.
  EXPECT_TRUE(Openings().empty());
  Hit(door, 30);
  // The fourth hit gives 10 - 30 = -20. Blood is not clamped at zero, so code that asks for a
  // broken door must test for zero or less.
  EXPECT_EQ(door->doorVo()->blood, -20);
  EXPECT_TRUE(door->isBroken());
  EXPECT_FALSE(Blocks(door));
  EXPECT_EQ(CountEffects(SoundManger::FX::BrokenDoor), 1);
  ASSERT_EQ(Openings().size(), 1u);
  EXPECT_EQ(State(door), "Broken");
  EXPECT_NE(eng::GameObject::Find("DoorExplode"), nullptr);
  EXPECT_FALSE(door->IsDead()) << "a door never counts as dead";

  // Taken after the breaking hit, so that hit's own sounds are part of the baseline and only
  // sounds from the two extra hits would change it.
  const std::size_t soundsBefore = effects.size();
  Hit(door, 30);
  Hit(door, 0);
  EXPECT_EQ(door->doorVo()->blood, -20);
  EXPECT_EQ(effects.size(), soundsBefore);
  EXPECT_EQ(Openings().size(), 1u) << "no second break";
  EXPECT_EQ(State(door), "Broken");
}

TEST_F(SceneDoorStuffTest, AMissStillFlashesAndSounds) {
  SceneDoorStuff* door = NewDoor();
  Hit(door, 0);
  EXPECT_EQ(door->doorVo()->blood, 100);
  EXPECT_EQ(CountEffects(SoundManger::FX::Beaten_01), 1);
}

TEST_F(SceneDoorStuffTest, ARebuiltDoorTakesItsStateSilentlyThenSoundsAgain) {
  struct Case {
    int blood;
    bool isOpen;
    const char* state;
    bool blocks;
  };
  // The third case has the open flag set with 0 blood and must still come out as Broken: blood is
  // judged before the flag, and exactly 0 already counts as broken.
  for (const Case& c : {Case{100, false, "Closed", true}, Case{40, true, "Open", false}, Case{0, true, "Broken", false},
                        Case{-5, false, "Broken", false}}) {
    auto vo = std::make_shared<DoorStuffVo>();
    vo->blood = c.blood;
    vo->isOpen = c.isOpen;
    eng::GameObject* object = Spawn("Prefab/Building/DoorLeft");
    auto* door = object->GetComponent<SceneDoorStuff>();
    door->ReCreateByVo(vo);
    auto* proxy = object->GetComponent<SoundFxAnimationProxy>();
    // Entering the restored state must not play its sound, so the proxy is off right after the
    // rebuild and on again once 1.1 seconds, 66 frames, have passed.
    EXPECT_FALSE(proxy->isWorking) << c.state;
    EXPECT_EQ(State(door), c.state);
    EXPECT_EQ(Blocks(door), c.blocks) << c.state;
    Seconds(1.1f);
    EXPECT_TRUE(proxy->isWorking) << c.state;
    EXPECT_TRUE(Building().allActiveCreateStuffList.empty()) << "a rebuild adds no record";
    eng::DestroyImmediate(object);
  }
}

}  // namespace
