/*
 * Follows a light switch from its first working roll to its saved state and the lamp it controls.
 * A room is given a record with a fixed UID, and the switch keeps its own record under a name
 * derived from it. The lamp's sprite and light are then compared with that record. Since records
 * outlive the room object, a room rebuilt with the same UID picks up the earlier state unless the
 * test clears the list.
 */
#include "game/scenes/objects/SceneLightSwith.h"

#include "engine/render/SpriteRenderer.h"
#include "game/data/records/LightSwitchVo.h"
#include "game/scenes/objects/GameLightImg.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

class SceneLightSwithTest : public SceneObjectTest {
 protected:
  void TearDown() override {
    // The source is static and would carry over into later tests; an empty function takes the
    // test's own one out.
    SceneLightSwith::SetLightWorkingPercentSource({});
    SceneObjectTest::TearDown();
  }
  // The lift room, recorded as "room"; its switch starts in this frame.
  eng::GameObject* Room() {
    eng::GameObject* room = Spawn("Prefab/Room/Lift/Room_Lift_1_A");
    auto vo = std::make_shared<BuildingStuffVoBasic>();
    // The switch's record is found under this UID plus a suffix, as "room_Switch". The UID must be
    // set before the frame in which the switch starts.
    vo->UID = "room";
    room->GetComponent<SceneActiveCreateStuffBasic>()->ReCreateByVo(vo);
    Frame();
    return room;
  }
  static SceneLightSwith* Switch(eng::GameObject* room) {
    eng::Transform* t = room->transform().Find("LightSwitch");
    // Null is an expected answer here: a switch that fails its roll removes itself.
    return t ? t->gameObject().GetComponent<SceneLightSwith>() : nullptr;
  }
  static GameLightImg* Lamp(eng::GameObject* room) {
    return room->transform().Find("Lamp")->gameObject().GetComponent<GameLightImg>();
  }
  static std::string LampSprite(eng::GameObject* room) {
    const auto& sprite = room->transform().Find("Lamp")->gameObject().GetComponent<eng::SpriteRenderer>()->sprite();
    auto* lamp = Lamp(room);
    // Tells the state by comparing the shown sprite with the lamp's own three images, so no asset
    // names are needed; "?" means none of them matched.
    if (sprite == lamp->OnImg) return "on";
    if (sprite == lamp->OffImg) return "off";
    if (sprite == lamp->BrokenImg) return "broken";
    return "?";
  }
};

TEST_F(SceneLightSwithTest, TheWorkingRollComparesThePercentWithADrawFrom0To100) {
  struct Case {
    int percent;
    int roll;
    bool works;
  };
  // The switch works when the draw is not above the percent: 70 against 70 works, 71 does not.
  // Because 0 can be drawn, even 0 percent works on that one draw.
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{70, 70, true}, Case{70, 71, false},
                        Case{100, 100, true}}) {
    // Without this the switch would find the previous case's record and keep its result instead of
    // rolling.
    Building().allPassiveCreateStuffList.clear();
    SceneLightSwith::SetLightWorkingPercentSource([p = c.percent] { return p; });
    auto& random = zs::test::ScriptedRandom::Install();
    // Queued before the room exists, because the draw is made while the switch starts inside
    // Room().
    random.QueueInt(c.roll);
    eng::GameObject* room = Room();
    Frame();
    auto vo = Building().GetStuffVoByUID<LightSwitchVo>("room_Switch");
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->isWorking, c.works) << c.percent << " / " << c.roll;
    EXPECT_FALSE(vo->isOn);
    EXPECT_EQ(Switch(room) != nullptr, c.works) << "a broken switch removes itself";
    EXPECT_EQ(LampSprite(room), c.works ? "off" : "broken");
    EXPECT_FALSE(Lamp(room)->isLightOn());
    eng::DestroyImmediate(room);
  }
}

TEST_F(SceneLightSwithTest, TwoTapsReturnTheLampToItsFirstStateAndTheRecordKeepsIt) {
  // With 100 percent no draw from 0 to 100 can fail, so the random source needs no script.
  SceneLightSwith::SetLightWorkingPercentSource([] { return 100; });
  eng::GameObject* room = Room();
  SceneLightSwith* light = Switch(room);
  ASSERT_NE(light, nullptr);
  light->Interactive(nullptr);
  EXPECT_EQ(LampSprite(room), "on");
  EXPECT_TRUE(Lamp(room)->isLightOn());
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0], SoundManger::FX::LightSwitch);

  // Only the room object goes; the switch's record stays in the building and the new room, with
  // the same UID, finds it.
  eng::DestroyImmediate(room);
  room = Room();
  Frame();
  EXPECT_EQ(LampSprite(room), "on") << "the next visit finds the switch on";
  Switch(room)->Interactive(nullptr);
  EXPECT_EQ(LampSprite(room), "off");
  EXPECT_FALSE(Lamp(room)->isLightOn());
}

TEST_F(SceneLightSwithTest, AnAlwaysOnLampIgnoresTheSwitchButBreaksWithIt) {
  eng::GameObject* object = eng::GameObject::Create("Lamp");
  object->AddComponent<eng::SpriteRenderer>();
  eng::GameObject* glow = eng::GameObject::Create("Glow", &object->transform());
  glow->SetActive(false);
  // The object is inactive while the component is added and its flag set, so isAlwaysOn is already
  // in place when activation lights the lamp.
  object->SetActive(false);
  auto* lamp = object->AddComponent<GameLightImg>();
  lamp->isAlwaysOn = true;
  object->SetActive(true);
  EXPECT_TRUE(lamp->isLightOn()) << "the first child is the light, lit from the start";
  lamp->Interactive(false);
  EXPECT_TRUE(lamp->isLightOn());
  lamp->SetToBroken();
  EXPECT_TRUE(lamp->isBroken());
  EXPECT_FALSE(lamp->isLightOn());
  // Being broken wins over isAlwaysOn and over a request to switch on.
  lamp->Interactive(true);
  EXPECT_FALSE(lamp->isLightOn());
}

}  // namespace
