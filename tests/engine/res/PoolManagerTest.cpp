/*
 * Checks that spawning hands out pooled instances again instead of making new ones, and that pools
 * survive the loss of their objects. A pool is known by its prefab's resource path, or by its name
 * when it was parsed from text, and it keeps its instances under a scene object of its own.
 * Despawn switches an instance off and frees it for the next Spawn. Destroyed objects and scene
 * changes take effect in a step of the runtime, so tests step before they look at the outcome.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/res/PoolManager.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "tests/engine/res/ResTestComponents.h"
#include "tests/engine/res/ResTestFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class PoolManagerTest : public ResTest {
 protected:
  void SetUp() override {
    ResTest::SetUp();
    RegisterResTestComponents();
    mCrate = Prefab::Parse(R"({"name": "Crate", "components": [{"type": "ResTest.Counter", "start": 2}]})", "inline:Crate");
    ASSERT_NE(mCrate, nullptr);
  }

  std::shared_ptr<Prefab> mCrate;
};

}  // namespace

TEST_F(PoolManagerTest, SpawnWhileInUseMakesMoreInstancesOfOnePool) {
  GameObject* a = PoolManager::Spawn(mCrate, {1, 2, 0});
  // The first instance is still in use, so the pool has to make another.
  GameObject* b = PoolManager::Spawn(mCrate, {3, 4, 0});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(PoolManager::Count("Crate"), 2);
  EXPECT_EQ(PoolManager::PoolOf(a), "Crate");
  EXPECT_EQ(PoolManager::PoolOf(b), "Crate");

  GameObject* poolObject = GameObject::Find("Pool_Crate");
  ASSERT_NE(poolObject, nullptr);
  EXPECT_EQ(a->transform().parent(), &poolObject->transform());
  EXPECT_EQ(b->transform().parent(), &poolObject->transform());
  EXPECT_EQ(a->name(), "Crate");
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().position(), Vector3(1, 2, 0));
  EXPECT_EQ(b->transform().position(), Vector3(3, 4, 0));
  EXPECT_EQ(a->GetComponent<ResTestCounter>()->start, 2);
}

TEST_F(PoolManagerTest, DespawnedInstanceIsReusedAtTheNewPlaceWithZeroRotation) {
  GameObject* a = PoolManager::Spawn(mCrate, {1, 2, 0});
  GameObject* b = PoolManager::Spawn(mCrate, {3, 4, 0});
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // The instance is moved to another parent and turned, so the checks below can tell that
  // despawning and spawning undo both.
  a->transform().SetParent(&elsewhere->transform());
  a->transform().SetEulerAngles({0, 0, 30});

  PoolManager::Despawn(a, true);
  EXPECT_FALSE(a->activeSelf());
  // The second instance was never moved, so its parent stands for the pool object here.
  EXPECT_EQ(a->transform().parent(), b->transform().parent());  // back under the pool object

  GameObject* again = PoolManager::Spawn(mCrate, {-5, 6, 0});
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->transform().position(), Vector3(-5, 6, 0));
  EXPECT_NEAR(again->transform().eulerAngles().z, 0.0f, 1e-4f);
  // The count includes instances whether they are in use or not; reusing one leaves it at 2.
  EXPECT_EQ(PoolManager::Count("Crate"), 2);

  // Without reparenting the object stays where it is, but is still pooled.
  b->transform().SetParent(&elsewhere->transform());
  PoolManager::Despawn(b, false);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->transform().parent(), &elsewhere->transform());
  // The first instance is in use again, so the one left under the other parent is the only free
  // one and must be handed out.
  EXPECT_EQ(PoolManager::Spawn(mCrate, {0, 0, 0}), b);
}

TEST_F(PoolManagerTest, PoolIsMadeAgainAfterItsPoolObjectIsDestroyed) {
  GameObject* first = PoolManager::Spawn(mCrate, {0, 0, 0});
  // A raw pointer would dangle once the object is gone. The handle can still be asked, and turns
  // false.
  Handle<GameObject> firstHandle(first);
  GameObject* poolObject = GameObject::Find("Pool_Crate");
  ASSERT_NE(poolObject, nullptr);
  Handle<GameObject> oldPool(poolObject);

  Destroy(poolObject);
  Runtime::instance().Step(1.0 / 60.0);
  ASSERT_FALSE(oldPool);
  EXPECT_FALSE(firstHandle);
  // The instances were children of the pool object and went with it, so the pool must not go on
  // counting them or hand them out.
  EXPECT_EQ(PoolManager::Count("Crate"), 0);

  GameObject* second = PoolManager::Spawn(mCrate, {1, 1, 0});
  ASSERT_NE(second, nullptr);
  GameObject* newPool = GameObject::Find("Pool_Crate");
  ASSERT_NE(newPool, nullptr);
  EXPECT_EQ(second->transform().parent(), &newPool->transform());
  EXPECT_EQ(PoolManager::Count("Crate"), 1);
  EXPECT_EQ(PoolManager::PoolOf(second), "Crate");
}

TEST_F(PoolManagerTest, SceneChangeMakesThePoolAgainInTheNewScene) {
  SceneManager::RegisterScene("ResTestFirst", [](Scene&) {});
  SceneManager::RegisterScene("ResTestSecond", [](Scene&) {});
  // The load takes effect in the step that follows, so a spawn before that step would not land in
  // the new scene.
  SceneManager::LoadScene("ResTestFirst");
  Runtime::instance().Step(1.0 / 60.0);
  Handle<GameObject> old(PoolManager::Spawn(mCrate, {0, 0, 0}));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->scene()->name(), "ResTestFirst");

  SceneManager::LoadScene("ResTestSecond");
  Runtime::instance().Step(1.0 / 60.0);
  EXPECT_FALSE(old);
  GameObject* fresh = PoolManager::Spawn(mCrate, {2, 0, 0});
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->scene()->name(), "ResTestSecond");
  // The instance from the first scene is no longer counted; the 1 is the fresh one.
  EXPECT_EQ(PoolManager::Count("Crate"), 1);
  ASSERT_NE(GameObject::Find("Pool_Crate"), nullptr);
  EXPECT_EQ(GameObject::Find("Pool_Crate")->scene()->name(), "ResTestSecond");
}

TEST_F(PoolManagerTest, PoolsAreNamedByResourcePathAndForgottenOnReset) {
  auto zombie = Resources::Load<Prefab>("Actor/Crate");
  ASSERT_NE(zombie, nullptr) << AllLines();
  GameObject* fromFile = PoolManager::Spawn(zombie, {0, 0, 0});
  GameObject* inline_ = PoolManager::Spawn(mCrate, {0, 0, 0});
  // The prefab from a file is pooled under its path and the parsed one under its name, so the two
  // do not share instances.
  EXPECT_EQ(PoolManager::PoolOf(fromFile), "Actor/Crate");
  EXPECT_EQ(PoolManager::PoolOf(inline_), "Crate");
  EXPECT_EQ(PoolManager::Count("Actor/Crate"), 1);
  EXPECT_EQ(PoolManager::PoolOf(GameObject::Create("Loose")), "");

  Runtime::Reset();
  EXPECT_EQ(PoolManager::Count("Actor/Crate"), 0);
  EXPECT_EQ(PoolManager::Count("Crate"), 0);
}

TEST_F(PoolManagerTest, ClearDestroysThePoolObjects) {
  GameObject* a = PoolManager::Spawn(mCrate, {0, 0, 0});
  Handle<GameObject> handle(a);
  PoolManager::Clear();
  EXPECT_EQ(PoolManager::Count("Crate"), 0);
  // Clear forgets the pools at once but the objects live until the next step, so the pointer may
  // still be asked about here, and no longer belongs to a pool.
  EXPECT_EQ(PoolManager::PoolOf(a), "");
  Runtime::instance().Step(1.0 / 60.0);
  EXPECT_FALSE(handle);
  // Clearing is not final: the next spawn sets up the pool anew and counts from 1.
  EXPECT_NE(PoolManager::Spawn(mCrate, {0, 0, 0}), nullptr);
  EXPECT_EQ(PoolManager::Count("Crate"), 1);
}
