/*
 * Gives physics tests a fresh engine, helpers that build shapes, and a component that records
 * contact callbacks. SetUp resets the process and starts log capture; a test then builds objects,
 * attaches probes and advances time with Steps. During a step the engine calls the probe's hooks,
 * which all go through Record, and the test reads the result through seen, Names or Count. Objects
 * belong to the engine, so the raw pointers handed out end with the object or the next reset.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zs::test::physics {

// Records every contact and trigger hook as "Hook:OtherObject", with the
// fixed-step state at the moment of delivery, and runs an optional action.
class ContactProbe : public eng::Component {
 public:
  struct Seen {
    std::string what;
    eng::Collision2D collision;  // empty for triggers
    bool inFixedStep = false;
    float positionY = 0.0f;  // the receiver's transform when the event came
  };

  // Kept in delivery order, which the tests compare directly. A new event can reallocate the
  // vector, so references into it do not outlast further steps.
  std::vector<Seen> seen;
  // Runs inside the hook, after the event is recorded. It may change the scene or throw.
  std::function<void(ContactProbe&, const std::string&)> action;

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Seen& s : seen) out.push_back(s.what);
    return out;
  }
  // Matches the whole string, hook and object name together, so "TriggerStay:Ball" does not count
  // "TriggerEnter:Ball".
  int Count(const std::string& what) const {
    int n = 0;
    for (const Seen& s : seen) n += s.what == what ? 1 : 0;
    return n;
  }

 protected:
  void OnCollisionEnter2D(const eng::Collision2D& c) override { Record("CollisionEnter", c.collider(), &c); }
  void OnCollisionStay2D(const eng::Collision2D& c) override { Record("CollisionStay", c.collider(), &c); }
  void OnCollisionExit2D(const eng::Collision2D& c) override { Record("CollisionExit", c.collider(), &c); }
  void OnTriggerEnter2D(eng::Collider2D& other) override { Record("TriggerEnter", &other, nullptr); }
  void OnTriggerStay2D(eng::Collider2D& other) override { Record("TriggerStay", &other, nullptr); }
  void OnTriggerExit2D(eng::Collider2D& other) override { Record("TriggerExit", &other, nullptr); }

 private:
  void Record(const std::string& hook, eng::Collider2D* other, const eng::Collision2D* collision) {
    // The label uses the other side's name, as in "CollisionEnter:Floor", and a null collider
    // becomes "?".
    const std::string what = hook + ":" + (other != nullptr ? other->name() : std::string("?"));
    seen.push_back({what, collision != nullptr ? *collision : eng::Collision2D(), eng::Time::inFixedTimeStep(),
                    transform().position().y});
    // The action gets the local string and not the stored one, because it can cause further events
    // that grow the vector and move its elements.
    if (action) action(*this, what);
  }
};

// A fresh engine per test, the log muted and recorded.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    mLog = std::make_unique<LogCapture>();
  }
  void TearDown() override {
    // The capture outlives this reset, so messages logged while the engine shuts down still go to
    // it.
    eng::ResetProcess();
    mLog.reset();
  }

  // Frames of exactly one fixed step each.
  static void Steps(int n) {
    // At 0.02 s a step, 25 calls advance the simulation by half a second.
    for (int i = 0; i < n; ++i) eng::Runtime::instance().Step(eng::Time::FIXED_DELTA_TIME);
  }

  static eng::GameObject* MakeBox(const std::string& name, eng::Vector2 position, eng::Vector2 size,
                                  bool dynamic = false, int layer = 0) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    // The body is added before the collider, so the collider joins an object that already has one.
    // Without a body the shape is static.
    if (dynamic) go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    return go;
  }

  static eng::GameObject* MakeCircle(const std::string& name, eng::Vector2 position, float radius,
                                     bool dynamic = false, int layer = 0) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    if (dynamic) go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(radius);
    return go;
  }

  // A static trigger box.
  static eng::GameObject* MakeZone(const std::string& name, eng::Vector2 position, eng::Vector2 size) {
    eng::GameObject* go = MakeBox(name, position, size);
    go->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    return go;
  }

  // Valid between SetUp and TearDown; outside that span the pointer is null.
  LogCapture& log() { return *mLog; }

 private:
  std::unique_ptr<LogCapture> mLog;
};

}  // namespace zs::test::physics
