/*
 * Checks when the black cover over an unseen room goes away and that it stays away. A door opening
 * is announced by a broadcast with its position, and the cover compares this with its room. A hit
 * marks the cover's record as hidden and removes the object a little later, so the tests wait 0.4
 * s before looking. The tests share one room place and UID, so the record decides what a rebuilt
 * room shows.
 */
#include "game/scenes/objects/SceneBlackCover.h"

#include "engine/physics/Collider2D.h"
#include "game/data/records/BlackCoverVo.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/data/rules/HitInfoData.h"
#include "game/scenes/objects/SceneDoorStuff.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"

namespace {

class SceneBlackCoverTest : public SceneObjectTest {
 protected:
  // A lift room (7 x 4.73) with its lower left corner at (7, 0), recorded as "roomA".
  eng::GameObject* Room() {
    eng::GameObject* room = Spawn("Prefab/Room/Lift/Room_Lift_1_A", {7.0f, 0, 0});
    auto vo = std::make_shared<BuildingStuffVoBasic>();
    vo->UID = "roomA";
    room->GetComponent<SceneActiveCreateStuffBasic>()->ReCreateByVo(vo);
    // The cover starts in this frame and files its record as "roomA_Cover", which needs the room's
    // UID to be set already.
    Frame();
    return room;
  }
  // Returns null once the cover is gone, which the tests use as the sign of removal.
  static eng::GameObject* Cover(eng::GameObject* room) {
    eng::Transform* t = room->transform().Find("BlackCover");
    return t ? &t->gameObject() : nullptr;
  }
  static void Open(eng::Vector3 at) { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::OPEN_ROOM_DOOR, at); }
};

TEST_F(SceneBlackCoverTest, AnOpeningAtALowerCornerOrInsideRemovesItButOneFurtherAwayDoesNot) {
  struct Case {
    eng::Vector3 at;
    bool removes;
  };
  // The room spans x 7 to 14 and y 0 to 4.73. (14.9, 0.9) lies about 1.27 from the lower right
  // corner and counts, while (10, 6) is as far above the top edge and does not. The other misses
  // lie 1.5 or more from a lower corner.
  for (const Case& c : {Case{{7.234f, 0, 0}, true}, Case{{14.9f, 0.9f, 0}, true}, Case{{10.0f, 3.0f, 0}, true},
                        Case{{5.5f, 0, 0}, false}, Case{{7.0f, -1.5f, 0}, false}, Case{{15.6f, 0.5f, 0}, false},
                        Case{{10.0f, 6.0f, 0}, false}}) {
    // A hidden record from the previous case would remove the new cover before it could be tested.
    Building().allPassiveCreateStuffList.clear();
    eng::GameObject* room = Room();
    ASSERT_NE(Cover(room), nullptr);
    EXPECT_TRUE(Cover(room)->transform().Find("Dark")->gameObject().activeSelf()) << "shown while the room is unseen";
    Open(c.at);
    Seconds(0.4f);
    EXPECT_EQ(Cover(room) == nullptr, c.removes) << c.at.x << ", " << c.at.y;
    auto vo = Building().GetStuffVoByUID<BlackCoverVo>("roomA_Cover");
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->isHide, c.removes);
    eng::DestroyImmediate(room);
  }
}

TEST_F(SceneBlackCoverTest, AHiddenCoverStaysGoneOnTheNextVisit) {
  eng::GameObject* room = Room();
  Open({7.5f, 0.5f, 0});
  Seconds(0.4f);
  eng::DestroyImmediate(room);
  // The records are kept this time, so the new cover meets the one already marked hidden.
  room = Room();
  Frame();
  EXPECT_EQ(Cover(room), nullptr);
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), 2u) << "the cover and the switch, one record each";
}

TEST_F(SceneBlackCoverTest, ADoorBrokenAtTheCornerRevealsTheRoom) {
  eng::GameObject* room = Room();
  eng::GameObject* doorObject = Spawn("Prefab/Building/DoorLeft", {7.234f, 0, 0});
  auto* door = doorObject->GetComponent<SceneDoorStuff>();
  door->FirstTimeCreate();
  // Four hits of 30 make 120 damage, enough to break the door. The door itself must then announce
  // the opening, as the test sends none.
  for (int i = 0; i < 4; ++i) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attackValue = 30;
    door->OnReceiveHitInfo(hit);
  }
  Seconds(0.4f);
  EXPECT_EQ(Cover(room), nullptr);
}

}  // namespace
