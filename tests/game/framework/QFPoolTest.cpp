/*
 * Checks how objects made from a prefab are taken from a pool, given back and reused. The fixture
 * registers a component that records its life steps and parses a prefab that carries it, so clones
 * bring their own trace. Tests clone through GeneralUtils, recycle, and then compare the trace,
 * active state, position and parent with what is expected. The trace stays with the instance
 * across reuse, which is how one-time setup is told apart from steps that repeat.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/PoolManager.h"
#include "engine/res/Prefab.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/QFRecyclableObject.h"
#include "tests/game/framework/FrameworkTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes every life step it goes through.
class TracedRecyclable : public QFRecyclableObject {
 public:
  void Initialize() override { steps.push_back("Initialize"); }
  void OnRestore() override { steps.push_back("OnRestore"); }
  void OnRecyle() override { steps.push_back("OnRecyle"); }

  std::vector<std::string> steps;
};

using Steps = std::vector<std::string>;

class QFPoolTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The registered name has to match the type in the prefab text below, as it is the only link
    // between that text and TracedRecyclable.
    eng::ComponentRegistry::Register<TracedRecyclable>("TestTracedRecyclable");
    mBullet = eng::Prefab::Parse(R"({"name": "Bullet", "components": [{"type": "TestTracedRecyclable"}]})",
                                 "Bullet.prefab");
    ASSERT_NE(mBullet, nullptr);
  }

  // Returns a copy, so a later step doesn't change what was read. The object must carry a
  // TracedRecyclable, since the pointer is used unchecked.
  static Steps StepsOf(eng::GameObject* object) { return object->GetComponent<TracedRecyclable>()->steps; }

  std::shared_ptr<eng::Prefab> mBullet;
};

TEST_F(QFPoolTest, TwoClonesWhileTheFirstIsActiveAreTwoInstancesOfOneSharedPool) {
  eng::GameObject* a = GeneralUtils::QFCloneFromPool(mBullet, {1.0f, 2.0f, 0.0f});
  eng::GameObject* b = GeneralUtils::QFCloneFromPool(mBullet);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(eng::PoolManager::PoolOf(a), eng::PoolManager::PoolOf(b));
  EXPECT_EQ(eng::PoolManager::Count(eng::PoolManager::PoolOf(a)), 2);
  EXPECT_EQ(a->transform().position(), (eng::Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(b->transform().position(), eng::Vector3::zero());
}

// Three activations of one instance give one Initialize, three OnRestore and two OnRecyle. The
// last clone names no position and must land at zero, not at the (0, 5, 0) of the use before.
TEST_F(QFPoolTest, ReuseInitializesOnceAndRestoresOnEveryActivation) {
  eng::GameObject* a = GeneralUtils::QFCloneFromPool(mBullet, {3.0f, 0.0f, 0.0f});
  EXPECT_EQ(StepsOf(a), (Steps{"Initialize", "OnRestore"}));

  GeneralUtils::QFRecylseToPool(a, true);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(StepsOf(a), (Steps{"Initialize", "OnRestore", "OnRecyle"}));

  eng::GameObject* again = GeneralUtils::QFCloneFromPool(mBullet, {0.0f, 5.0f, 0.0f});
  EXPECT_EQ(again, a) << "a free instance is reused";
  EXPECT_EQ(again->transform().position(), (eng::Vector3{0.0f, 5.0f, 0.0f}));
  GeneralUtils::QFRecylseToPool(again, true);
  GeneralUtils::QFCloneFromPool(mBullet);
  EXPECT_EQ(StepsOf(a), (Steps{"Initialize", "OnRestore", "OnRecyle", "OnRestore", "OnRecyle", "OnRestore"}));
  EXPECT_EQ(a->transform().position(), eng::Vector3::zero());
  EXPECT_EQ(eng::PoolManager::Count(eng::PoolManager::PoolOf(a)), 1);
}

TEST_F(QFPoolTest, RecycleGoesBackUnderThePoolOnlyWhenAskedTo) {
  eng::GameObject* gun = eng::GameObject::Create("Gun");
  eng::GameObject* kept = GeneralUtils::QFCloneFromPool(mBullet);
  eng::GameObject* moved = GeneralUtils::QFCloneFromPool(mBullet);
  // Read before the clones are moved under the gun, while the parent is still the one the pool
  // gave them.
  eng::Transform* poolObject = kept->transform().parent();
  ASSERT_NE(poolObject, nullptr);
  kept->transform().SetParent(&gun->transform());
  moved->transform().SetParent(&gun->transform());

  GeneralUtils::QFRecylseToPool(kept, false);
  GeneralUtils::QFRecylseToPool(moved, true);
  EXPECT_EQ(kept->transform().parent(), &gun->transform());
  EXPECT_EQ(moved->transform().parent(), poolObject);
  EXPECT_FALSE(kept->activeSelf());
  EXPECT_FALSE(moved->activeSelf());
}

// The flag asks for a return to the pool, but this object was created directly, so it keeps its
// parent. It is still deactivated and still gets OnRecyle.
TEST_F(QFPoolTest, RecyclingAnObjectOfNoPoolOnlyDeactivatesIt) {
  eng::GameObject* parent = eng::GameObject::Create("Parent");
  eng::GameObject* loose = eng::GameObject::Create("Loose", &parent->transform());
  auto* traced = loose->AddComponent<TracedRecyclable>();
  GeneralUtils::QFRecylseToPool(loose, true);
  EXPECT_FALSE(loose->activeSelf());
  EXPECT_EQ(loose->transform().parent(), &parent->transform());
  EXPECT_EQ(traced->steps, (Steps{"Initialize", "OnRestore", "OnRecyle"}));
}

}  // namespace
