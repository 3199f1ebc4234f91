/*
 * Tests how an actor's holder sets itself up, drives the rigid body, passes hits to its own
 * behaviour tree and looks after the follow node that tracks the actor. A last test covers range
 * lookup in the attribute data. MakeActor assembles the object but leaves Initialize to the test,
 * so fields such as the meta id can be changed first. Tests then switch on IsMoveActorBySpeed,
 * step frames of 0.02 s and read the velocity back from the body.
 */
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/ActorFollowNode.h"
#include "game/data/config/MetaActorAttributeData.h"
#include "game/data/config/MetaActorAttributeFacade.h"
#include "game/data/rules/HitInfoData.h"
#include "engine/core/Transform.h"
#include "tests/game/actors/ActorTestFixture.h"

#include <memory>
#include <string>
#include <vector>

using eng::GameObject;
using eng::Vector2;

namespace {

class ActorHolderTest : public ActorTest {
 protected:
  // An actor with a weightless body (no gravity) and a holder for "Coach".
  ActorBTObjectHolderBasic* MakeActor(const char* name = "Zombie") {
    actor = GameObject::Create(name);
    body = actor->AddComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    // The tree has no tasks. It is there to be found by Initialize and to receive events, so it
    // does not interfere with the movement under test.
    tree = AddTree(R"({"root": null})", actor);
    auto* holder = actor->AddComponent<ActorBTObjectHolderBasic>();
    holder->actorMetaID = "Coach";
    holder->FollowNodePrefab = eng::Resources::Load<eng::Prefab>("Prefab/Test/FollowNode");
    return holder;
  }
  int FollowNodes() const {
    int n = 0;
    // Only root objects are looked at, so a follow node counts only while it has no parent.
    for (GameObject* object : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      n += object->GetComponent<ActorFollowNode>() != nullptr ? 1 : 0;
    }
    return n;
  }

  // These three describe the actor made last: another MakeActor overwrites them, and they are not
  // cleared when that actor is destroyed.
  GameObject* actor = nullptr;
  eng::Rigidbody2D* body = nullptr;
  eng::bt::BehaviorTree* tree = nullptr;
};

}  // namespace

TEST_F(ActorHolderTest, InitializeRunsOnce) {
  ActorBTObjectHolderBasic* holder = MakeActor();
  holder->Initialize();
  ASSERT_TRUE(holder->followNode);
  GameObject* first = holder->followNode.get();
  holder->Initialize();
  // The same pointer shows that the holder kept its node, and the count below shows that no second
  // one was left in the scene.
  EXPECT_EQ(holder->followNode.get(), first);
  EXPECT_EQ(FollowNodes(), 1);
  EXPECT_EQ(holder->metaActorProperty, MetaActorAttributeFacade::instance().GetMetaByID("Coach"));
  EXPECT_EQ(holder->rigid2D.get(), body);
  EXPECT_EQ(holder->mBT.get(), tree);
  EXPECT_EQ(holder->mOutPhysicControlTime, -1.0f);
  EXPECT_EQ(holder->target(), actor);
  EXPECT_FALSE(holder->IsDead());
}

TEST_F(ActorHolderTest, MissingMetaIdIsLoggedAndInitialisationGoesOn) {
  ActorBTObjectHolderBasic* holder = MakeActor("Nameless");
  // The id has to be cleared before Initialize, which is where the row is looked up.
  holder->actorMetaID.clear();
  holder->Initialize();
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Found error, name: Nameless"));
  EXPECT_EQ(holder->metaActorProperty, nullptr);
  EXPECT_TRUE(holder->followNode);
  holder->IsMoveActorBySpeed = true;
  Frames(2);
  EXPECT_EQ(body->velocity().x, 0.0f) << "no row, no walk";
}

TEST_F(ActorHolderTest, WalkDirectionFollowsTheRowAndTheScale) {
  struct Case {
    int faceTo;
    float scaleX;
    float expectedX;
  };
  // Only a positive scale keeps the original facing: LEFT at speed 2 gives -2 for scale 1 but +2
  // for scale -1, and scale 0 goes with the negative ones.
  const Case cases[] = {{MetaActorAttributeData::LEFT, 1, -2}, {MetaActorAttributeData::LEFT, 0, 2},
                        {MetaActorAttributeData::LEFT, -1, 2}, {MetaActorAttributeData::RIGHT, 1, 2},
                        {MetaActorAttributeData::RIGHT, -1, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faceTo << " " << c.scaleX);
    ActorBTObjectHolderBasic* holder = MakeActor();
    holder->Initialize();
    MetaActorAttributeData row;
    row.originalFaceTo = c.faceTo;
    row.moveSpeed = 2.0f;
    // Set after Initialize, which fills this pointer with the row for "Coach". The holder now
    // points at a local of this loop pass.
    holder->metaActorProperty = &row;
    actor->transform().SetLocalScale({c.scaleX, 1, 1});
    holder->IsMoveActorBySpeed = true;
    Frames(1);
    EXPECT_FLOAT_EQ(body->velocity().x, c.expectedX);
    // Destroyed at once, before row goes out of scope, so that no later frame reads it through the
    // holder.
    eng::DestroyImmediate(actor);
  }
}

TEST_F(ActorHolderTest, OffPhysicControlTimeKeepsTheImpulseThenTheWalkCancelsVerticalSpeed) {
  ActorBTObjectHolderBasic* holder = MakeActor();
  holder->Initialize();
  holder->IsMoveActorBySpeed = true;
  Frames(1);
  const float speed = holder->metaActorProperty->moveSpeed;
  EXPECT_EQ(body->velocity(), Vector2(speed, 0.0f));

  holder->SetOffPhysicControlTime(0.5f);
  body->SetVelocity({-4.0f, 3.0f});
  // 0.5 s is 25 steps of 0.02 s. Checking 24 leaves one step for rounding, and the two frames
  // after the loop reach 0.52 s, when the walk sets both components again. With gravity off, the
  // vertical 3 stays exact until then.
  for (int i = 0; i < 24; ++i) {  // 0.48 s
    Frames(1);
    ASSERT_EQ(body->velocity(), Vector2(-4.0f, 3.0f)) << "step " << i;
  }
  Frames(2);
  EXPECT_EQ(body->velocity(), Vector2(speed, 0.0f));
}

TEST_F(ActorHolderTest, HitReachesOnlyItsOwnTreesHandlers) {
  ActorBTObjectHolderBasic* holder = MakeActor();
  holder->Initialize();
  GameObject* other = GameObject::Create("Other");
  auto* otherTree = AddTree(R"({"root": null})", other);
  std::vector<std::string> got;
  tree->RegisterEvent<std::shared_ptr<HitInfoData>>(
      "RECEIVE_HIT_INFO", [&](const std::shared_ptr<HitInfoData>& hit) { got.push_back("own " + std::to_string(hit->attackValue)); });
  // Listens for the same event name on another object's tree, to show that a hit is not broadcast
  // to every tree.
  otherTree->RegisterEvent<std::shared_ptr<HitInfoData>>(
      "RECEIVE_HIT_INFO", [&](const std::shared_ptr<HitInfoData>&) { got.push_back("other"); });
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = 12;
  IAttackableObject& attackable = *holder;
  attackable.OnReceiveHitInfo(hit);
  EXPECT_EQ(got, (std::vector<std::string>{"own 12"}));

  ActorBTObjectHolderBasic* lonely = MakeActor("NoHandler");
  // This holder was never initialised either, so the call also covers a hit that arrives before
  // Initialize.
  lonely->OnReceiveHitInfo(hit);  // nothing listens: nothing happens
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(ActorHolderTest, DestroyingTheActorRemovesItsFollowNodeAtOnce) {
  ActorBTObjectHolderBasic* holder = MakeActor();
  holder->Initialize();
  // A handle turns false once its object is gone, which a raw pointer could not tell.
  eng::Handle<GameObject> node = holder->followNode;
  Frames(1);
  actor->transform().SetPosition({3, 1, 0});
  Frames(1);
  EXPECT_EQ(node->transform().position(), eng::Vector3(3, 1, 0)) << "the node sits on its target";
  eng::Destroy(actor);
  Frames(1);
  EXPECT_FALSE(node);
}

TEST_F(ActorHolderTest, FollowNodeRemovesItselfTheFrameAfterItsTargetIsGone) {
  ActorBTObjectHolderBasic* holder = MakeActor();
  holder->Initialize();
  eng::Handle<GameObject> node = holder->followNode;
  GameObject* anchor = GameObject::Create("Anchor");
  // Following a separate anchor keeps the actor and its holder alive, so the node can only vanish
  // through its own check and not through the holder's clean-up.
  node->GetComponent<ActorFollowNode>()->target = &anchor->transform();
  Frames(1);
  eng::Destroy(anchor);
  Frames(1);
  EXPECT_TRUE(node) << "gone target noticed on the node's next frame";
  Frames(1);
  EXPECT_FALSE(node);
}

TEST(ActorAttributeDataTest, RangeByType) {
  ActorAttributeData vo;
  vo.attackRange = 1;
  vo.viewRange = 2;
  vo.chaseRange = 3;
  vo.closeRange = 4;
  vo.hitPhysicTestRange = 5;
  for (int i = 0; i < 5; ++i) {
    // The values 1 to 5 were assigned in the order of the enum, so range type i has to return i +
    // 1.
    EXPECT_EQ(vo.GetRangeByType(static_cast<ActorAttributeData::RANGE_TYPE>(i)), static_cast<float>(i + 1));
  }
  // Capturing starts after the valid lookups, so the error can only come from type 5, which must
  // give 0 instead of some other range.
  zs::test::LogCapture log;
  EXPECT_EQ(vo.GetRangeByType(static_cast<ActorAttributeData::RANGE_TYPE>(5)), 0.0f);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "unknow range type: 5"));
}
