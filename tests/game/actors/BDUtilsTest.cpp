/*
 * Checks the helpers that decide whom an actor can reach: the range test along x, the facing
 * direction, the ray search for a target and the tag list lookup. The range and tag tests are
 * plain calls on values. The facing and ray tests need the actor fixture, since they work on
 * transforms and colliders, and the ray tests let a frame pass between placing boxes and casting.
 * Distances on the ray count to the near face of a box, not to its centre.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/BDUtils.h"
#include "game/data/config/MetaActorAttributeData.h"
#include "engine/core/Transform.h"
#include "tests/game/actors/ActorTestFixture.h"

using eng::GameObject;
using eng::Vector2;
using Tag = GlobalConfig::ALL_TAG;

// With one direction, the offset from self to target must point the way faceX does and be no
// longer than range: target 2, self 0, range 2 passes facing 1 and fails facing -1. An offset of 0
// points neither way and fails. With both set, only the distance counts, so 0 passes even at range
// 0.
TEST(BDUtilsTest, TargetInRange) {
  struct Case {
    float target, self, range;
    float faceX;
    bool both, expected;
  };
  const Case cases[] = {
      {0, 0, 5, 1, false, false},   // at self's x: not in front
      {0, 0, 5, -1, false, false},  //
      {0, 0, 0, 1, true, true},     // both directions: any range >= 0
      {0, 0, 3, -1, true, true},    //
      {2, 0, 2, 1, false, true},    // in front, exactly at range
      {2, 0, 2, -1, false, false},  // behind
      {-2, 0, 2, -1, false, true},  //
      {-2.5f, 0, 2, -1, false, false},
      {-2, 0, 2, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " " << c.self << " " << c.range << " " << c.faceX << " " << c.both);
    EXPECT_EQ(BDUtils::IsTargetInRange(c.target, c.self, c.range, {c.faceX, 0}, c.both), c.expected);
  }
}

class BDUtilsRayTest : public ActorTest {
 protected:
  // The box spans y 0 to 1, so a ray 0.2 above the ground meets it, and its near face lies 0.25
  // before x. A box at 2.0 is therefore first met at 1.75.
  GameObject* Box(const char* name, const char* tag, float x) {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    object->transform().SetPosition({x, 0.5f, 0});
    object->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1.0f});
    return object;
  }
};

// The row's value says which way the actor looks at a positive x scale, and a negative scale turns
// it round. A scale of 0 on a LEFT row gives 1, so only a scale above 0 leaves such an actor
// looking left.
TEST_F(BDUtilsRayTest, FacingFollowsTheRowsEncodingAndTheScale) {
  struct Case {
    int faceTo;
    float scaleX;
    float expectedX;
  };
  const Case cases[] = {{MetaActorAttributeData::LEFT, 1, -1}, {MetaActorAttributeData::LEFT, 0, 1},
                        {MetaActorAttributeData::LEFT, -1, 1}, {MetaActorAttributeData::RIGHT, 1, 1},
                        {MetaActorAttributeData::RIGHT, -1, -1}};
  GameObject* actor = GameObject::Create("Actor");
  for (const Case& c : cases) {
    actor->transform().SetLocalScale({c.scaleX, 1, 1});
    EXPECT_EQ(BDUtils::GetCurrentFaceDirV2(actor->transform(), c.faceTo).x, c.expectedX) << c.faceTo << " " << c.scaleX;
  }
  actor->transform().SetLocalScale({1, 1, 1});
  // The variant that takes a DIRECTION_2D has to agree with the table for an unflipped actor.
  EXPECT_EQ(BDUtils::GetCurrentFaceDir(actor->transform(), GlobalConfig::DIRECTION_2D::LEFT).x, -1.0f);
  EXPECT_EQ(BDUtils::GetCurrentFaceDir(actor->transform(), GlobalConfig::DIRECTION_2D::RIGHT).x, 1.0f);
}

// The crate stands nearer than the hero but is in neither list, so the ray goes on through it. A
// hit from the check list is returned, and a hit from the obstacle list ends the search with null.
TEST_F(BDUtilsRayTest, FirstListedHitPassesUnlistedOnesAndAnObstacleHidesIt) {
  GameObject* self = GameObject::Create("Self");
  Box("Crate", "Untagged", 1.0f);
  GameObject* good = Box("Hero", "GoodGuy", 2.0f);
  Frames(1);
  const BDUtils::TagList check{Tag::GoodGuy};
  const BDUtils::TagList obstacles{Tag::Wall};
  EXPECT_EQ(BDUtils::FindFirstAttackableTarget(self->transform(), {1, 0}, 5.0f, false, eng::Physics2D::AllLayers,
                                               check, obstacles, true),
            good);
  EXPECT_EQ(BDUtils::FindFirstAttackableTarget(self->transform(), {-1, 0}, 5.0f, false, eng::Physics2D::AllLayers,
                                               check, obstacles, true),
            nullptr);
  // The same cast to the left as above with the flag set: finding nothing at first, it looks to
  // the right and reaches the hero.
  EXPECT_EQ(BDUtils::FindFirstAttackableTarget(self->transform(), {-1, 0}, 5.0f, true, eng::Physics2D::AllLayers,
                                               check, obstacles, true),
            good)
      << "searched again the other way";
  // The hero's face at 1.75 lies beyond 1.5. The crate's face at 0.75 is within reach, but it is
  // not a listed target.
  EXPECT_EQ(BDUtils::FindFirstAttackableTarget(self->transform(), {1, 0}, 1.5f, false, eng::Physics2D::AllLayers,
                                               check, obstacles, true),
            nullptr)
      << "beyond the range";

  // The wall's near face is at 1.25 and the hero's at 1.75, so the ray meets the obstacle first.
  Box("Wall", "Wall", 1.5f);
  Frames(1);
  EXPECT_EQ(BDUtils::FindFirstAttackableTarget(self->transform(), {1, 0}, 5.0f, false, eng::Physics2D::AllLayers,
                                               check, obstacles, true),
            nullptr)
      << "a wall in front of the target hides it";
}

TEST_F(BDUtilsRayTest, RayStartsAtTheOffsetAboveTheScaledOrigin) {
  GameObject* self = GameObject::Create("Self");
  // A thin target spanning y 0.15 .. 0.25 only meets a ray at the offset height.
  GameObject* low = GameObject::Create("Low");
  low->SetTag("GoodGuy");
  low->transform().SetPosition({1, 0.2f, 0});
  low->AddComponent<eng::BoxCollider2D>()->SetSize({0.2f, 0.1f});
  Frames(1);
  const BDUtils::TagList check{Tag::GoodGuy};
  EXPECT_EQ(BDUtils::FindFirstAttackableTarget(self->transform(), {1, 0}, 3, false, eng::Physics2D::AllLayers, check,
                                               {}, true),
            low);
  // Doubling the y scale lifts the start of the ray from 0.2 to 0.4, above the target's top edge
  // at 0.25.
  self->transform().SetLocalScale({1, 2, 1});
  EXPECT_EQ(BDUtils::FindFirstAttackableTarget(self->transform(), {1, 0}, 3, false, eng::Physics2D::AllLayers, check,
                                               {}, true),
            nullptr)
      << "the offset follows the actor's scale";
}

// Upper and lower case matter, an empty list matches nothing, and NONE is a tag like the others,
// not a sign for no tag.
TEST(BDUtilsTagTest, TagListMatchesMemberNamesExactly) {
  EXPECT_TRUE(BDUtils::IsInTagList("GoodGuy", {Tag::BadGuy, Tag::GoodGuy}));
  EXPECT_FALSE(BDUtils::IsInTagList("goodguy", {Tag::GoodGuy}));
  EXPECT_FALSE(BDUtils::IsInTagList("Wall", {}));
  EXPECT_TRUE(BDUtils::IsInTagList("NONE", {Tag::NONE}));
}
