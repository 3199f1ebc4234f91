/*
 * Checks when an object takes itself out of the scene, and whether it is then destroyed or, if
 * pooled, only set inactive. Make builds the object inactive, the test adds the body, particle
 * system or target it needs, and activation then wakes the component with everything in place.
 * Frames run until the trigger has had its effect: a direct call, a sleeping body or particles
 * that have ended. An awake body, a missing body and a looping particle system must leave the
 * object where it is.
 */
#include "game/scenes/objects/SelfDestoryable.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/scenes/generation/SceneStuffTest.h"

namespace {

class CountingSelfDestoryable : public SelfDestoryable {
 public:
  int recycles = 0;
  void OnRecyle() override {
    // Counted before the base does its work, so a removal that ran twice would show as 2.
    ++recycles;
    SelfDestoryable::OnRecyle();
  }
};

class SelfDestoryableTest : public SceneStuffTest {
 protected:
  // An inactive object with a sprite and the component, activated by Wake.
  CountingSelfDestoryable* Make(SelfDestoryable::TYPE type, bool pooled) {
    eng::GameObject* object = eng::GameObject::Create("Debris");
    // Inactive before any component is added, so that none wakes until type, pool flag and the
    // test's own additions are set.
    object->SetActive(false);
    object->AddComponent<eng::SpriteRenderer>();
    auto* self = object->AddComponent<CountingSelfDestoryable>();
    self->type = type;
    self->isUseObjectPool = pooled;
    return self;
  }
  static eng::Rigidbody2D* AddBody(eng::GameObject& object) {
    object.AddComponent<eng::BoxCollider2D>();
    auto* body = object.AddComponent<eng::Rigidbody2D>();
    // Without gravity only the velocity set by the test moves the body.
    body->SetGravityScale(0.0f);
    return body;
  }
};

TEST_F(SelfDestoryableTest, AnimationCallRemovesAtOnce) {
  struct Case {
    bool pooled;
    bool destroyed;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    CountingSelfDestoryable* self = Make(SelfDestoryable::TYPE::ANIMTION_CALL, c.pooled);
    // A handle instead of a pointer, because the object without a pool is destroyed during Frame()
    // and the handle then gives null. The pooled one must still exist but be inactive.
    eng::Handle<eng::GameObject> object = &self->gameObject();
    object->SetActive(true);
    self->CallToDestory();
    Frame();
    EXPECT_EQ(object.get() == nullptr, c.destroyed) << "pooled " << c.pooled;
    if (object) {
      EXPECT_FALSE(object->activeSelf()) << "back in its pool";
    }
  }
}

TEST_F(SelfDestoryableTest, TargetIsWhatGoesAway) {
  eng::GameObject* parent = eng::GameObject::Create("Effect");
  CountingSelfDestoryable* self = Make(SelfDestoryable::TYPE::ANIMTION_CALL, false);
  self->gameObject().transform().SetParent(&parent->transform());
  // The component sits on the child but names the parent as target, so the parent has to go, and
  // the child goes with it.
  self->target = parent;
  eng::Handle<eng::GameObject> parentHandle = parent;
  self->gameObject().SetActive(true);
  self->CallToDestory();
  Frame();
  EXPECT_FALSE(parentHandle);
}

TEST_F(SelfDestoryableTest, SleepingDebrisFadesOnceAndGoesBackToItsPoolOnce) {
  CountingSelfDestoryable* self = Make(SelfDestoryable::TYPE::PHYISC_2D_SLEEP, true);
  eng::Rigidbody2D* body = AddBody(self->gameObject());
  self->gameObject().SetActive(true);
  auto* sprite = self->gameObject().GetComponent<eng::SpriteRenderer>();
  body->SetVelocity({0.0f, 0.0f});
  body->Sleep();
  // 15 frames are 0.25 s, when alpha must lie strictly between 0 and 1. The 60 frames that follow
  // reach 1.25 s, by which time the fade is over.
  Frame(15);  // a quarter second: fading
  EXPECT_TRUE(self->gameObject().activeSelf());
  EXPECT_LT(sprite->color().a, 1.0f);
  EXPECT_GT(sprite->color().a, 0.0f);
  Frame(60);
  EXPECT_FALSE(self->gameObject().activeSelf());
  EXPECT_EQ(self->recycles, 1);
  EXPECT_EQ(body->velocity().x, 0.0f);

  // Taken again from the pool: white, and removable once more.
  self->gameObject().SetActive(true);
  // Checked before another frame runs, so the activation itself has to restore alpha.
  EXPECT_EQ(sprite->color().a, 1.0f);
  body->Sleep();
  Frame(60);
  EXPECT_FALSE(self->gameObject().activeSelf());
  EXPECT_EQ(self->recycles, 2);
}

TEST_F(SelfDestoryableTest, AnAwakeBodyStays) {
  CountingSelfDestoryable* self = Make(SelfDestoryable::TYPE::PHYISC_2D_SLEEP, false);
  eng::Rigidbody2D* body = AddBody(self->gameObject());
  self->gameObject().SetActive(true);
  // The velocity is set again every 6 frames, which keeps the body from falling asleep. The 10 * 6
  // = 60 frames are as long as the pool test needs to remove a sleeping object on its second use.
  for (int i = 0; i < 10; ++i) {
    body->SetVelocity({1.0f, 0.0f});
    Frame(6);
  }
  EXPECT_TRUE(self->gameObject().activeSelf());
  EXPECT_EQ(self->recycles, 0);
}

TEST_F(SelfDestoryableTest, NoBodyWarns) {
  CountingSelfDestoryable* self = Make(SelfDestoryable::TYPE::PHYISC_2D_SLEEP, false);
  self->gameObject().SetActive(true);
  // A missing body is reported and nothing more: the object stays active.
  Frame(3);
  EXPECT_TRUE(Logged("Rig2D is null"));
  EXPECT_TRUE(self->gameObject().activeSelf());
}

TEST_F(SelfDestoryableTest, ParticlesRemoveTheObjectOnceTheyAreGone) {
  CountingSelfDestoryable* self = Make(SelfDestoryable::TYPE::PARTICLE, false);
  auto* fx = self->gameObject().AddComponent<eng::ParticleSystem>();
  // Emission lasts 0.6 s and a particle lives 0.3 s, so the last is gone about 0.9 s after the
  // start. 30 frames end before that, at 0.5 s, and 150 more end well after it, at 3 s.
  fx->looping = false;
  fx->duration = 0.6f;
  fx->startLifetime = 0.3f;
  fx->emissionRate = 20.0f;
  eng::Handle<eng::GameObject> object = &self->gameObject();
  object->SetActive(true);
  Frame(30);  // half a second: still emitting
  EXPECT_TRUE(object);
  Frame(150);
  EXPECT_FALSE(object);
}

TEST_F(SelfDestoryableTest, ALoopingSystemStays) {
  CountingSelfDestoryable* self = Make(SelfDestoryable::TYPE::PARTICLE, false);
  // Left at its defaults, so the test relies on looping being on from the start. 180 frames are
  // the same 3 s in which the system that does not loop was gone.
  self->gameObject().AddComponent<eng::ParticleSystem>();
  eng::Handle<eng::GameObject> object = &self->gameObject();
  object->SetActive(true);
  Frame(180);
  EXPECT_TRUE(object);
}

}  // namespace
