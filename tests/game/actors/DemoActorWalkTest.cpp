// The demonstration: a tree walks the demo survivor at its row's speed until
// a ray finds a "GoodGuy" behind an unlisted crate, triggers the attack,
// waits for ATTACK_FINISH (raised as the attack state is left) and sends
// ATTACK_TARGET on the tree and the bus.
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/BDAnimationEventProxy.h"
#include "game/data/config/MetaActorAttributeData.h"
#include "game/framework/QuillframeFacade.h"
#include "engine/core/Transform.h"
#include "tests/game/actors/ActorTestFixture.h"

#include <any>
#include <string>
#include <vector>

using eng::GameObject;
using eng::Vector2;
using eng::bt::TaskStatus;

namespace {

std::vector<std::string>* gJournal = nullptr;

void OnBusAttackTarget(const std::any& target) {
  gJournal->push_back("bus ATTACK_TARGET " + std::any_cast<eng::Handle<GameObject>>(target)->name());
}

class DemoActorWalkTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    eng::Resources::SetRoot(ContentRoot());
  }

  GameObject* Box(const char* name, const char* tag, float x) {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    object->transform().SetPosition({x, 0.9f, 0});
    object->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 1.8f});
    return object;
  }
};

}  // namespace

TEST_F(DemoActorWalkTest, WalksToTheTargetAttacksAndReports) {
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  ASSERT_NE(prefab, nullptr) << mLog->Dump();
  GameObject* actor = eng::Instantiate(*prefab);
  ASSERT_NE(actor->GetComponent<BDAnimationEventProxy>(), nullptr);
  auto* body = actor->AddComponent<eng::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  auto* holder = actor->AddComponent<ActorBTObjectHolderBasic>();
  holder->actorMetaID = "Coach";
  auto* tree = actor->AddComponent<eng::bt::BehaviorTree>();
  const auto file = FixtureRoot() / "BD" / "Test" / "WalkToTarget.tree";
  auto asset = eng::bt::BehaviorTreeAsset::LoadFile(file, "BD/Test/WalkToTarget");
  ASSERT_NE(asset, nullptr) << mLog->Dump();
  tree->SetAsset(asset);

  Box("Crate", "Untagged", 1.2f);  // nearer on the ray, not listed: passed through
  GameObject* hero = Box("Hero", "GoodGuy", 3.2f);

  std::vector<std::string> journal;
  gJournal = &journal;
  auto* animator = actor->GetComponent<eng::Animator>();
  for (const char* name : {"TRIGERR_ATTACK", "ATTACK_FINISH"}) {
    tree->RegisterEvent<>(name, [&, name, animator] {
      journal.push_back(std::string("tree ") + name + " in " + animator->GetCurrentAnimatorStateInfo().name);
    });
  }
  tree->RegisterEvent<eng::Handle<GameObject>>("ATTACK_TARGET", [&](eng::Handle<GameObject> target) {
    journal.push_back("tree ATTACK_TARGET " + target->name());
  });
  QuillframeFacade::NOTIFY().AddListener("ATTACK_TARGET", &OnBusAttackTarget);

  // One fixed step per frame: the velocity each step, until the walk stops.
  const float speed = 2.5f;  // the "Coach" row
  std::vector<Vector2> velocities;
  int frames = 0;
  for (; frames < 200 && tree->status() != TaskStatus::Success; ++frames) {
    Frames(1);
    velocities.push_back(body->velocity());
  }
  ASSERT_EQ(tree->status(), TaskStatus::Success) << mLog->Dump();
  ASSERT_EQ(holder->metaActorProperty->moveSpeed, speed);

  // The tree switches walking on in the first frame's tick, after that frame's fixed step.
  ASSERT_GE(velocities.size(), 2u);
  EXPECT_EQ(velocities[0], Vector2(0.0f, 0.0f));
  size_t walked = 0;
  while (walked + 1 < velocities.size() && velocities[walked + 1] == Vector2(speed, 0.0f)) ++walked;
  ASSERT_GT(walked, 10u);
  for (size_t i = walked + 1; i < velocities.size(); ++i) {
    EXPECT_EQ(velocities[i], Vector2(0.0f, 0.0f)) << "step " << i;
  }
  // Stopped as soon as the hero's face (x 3.0) came within 1 unit of the ray's start.
  const float x = actor->transform().position().x;
  EXPECT_GE(x, 2.0f);
  EXPECT_LT(x, 2.0f + 2 * speed * DT + 1e-3f);
  // The stopping frame's fixed step still moved it, before the tick that stopped it.
  EXPECT_NEAR(x, static_cast<float>(walked + 1) * speed * DT, 1e-3f);

  EXPECT_EQ(journal, (std::vector<std::string>{"tree TRIGERR_ATTACK in Attack", "tree ATTACK_FINISH in Attack",
                                               "tree ATTACK_TARGET Hero", "bus ATTACK_TARGET Hero"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle")) << "ATTACK_FINISH came as Attack was left";
  EXPECT_EQ(tree->GetVariableValue<eng::Handle<GameObject>>("target")->get(), hero);
  // The attack clip (0.6 s) played between the stop and the report.
  EXPECT_GE(static_cast<float>(frames - static_cast<int>(walked)) * DT, 0.6f - 1e-3f);
}
