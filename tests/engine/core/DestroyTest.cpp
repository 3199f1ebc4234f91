/*
 * Checks when a destroyed object really goes away and which hooks run on the way. Destroy leaves
 * its target in place until the frame ends, while DestroyImmediate finishes before it returns.
 * Handles are taken before the destroy call and serve as witnesses, since they read null once the
 * target is gone and raw pointers do not. The shared event list shows the order of the hooks, and
 * is cleared first where the events of creation would get in the way.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

namespace zs::test::core {
namespace {

using eng::GameObject;
using eng::Handle;

using DestroyTest = CoreTest;

TEST_F(DestroyTest, HandlesReadNullOnlyAfterTheFrameEnds) {
  Probe* p = MakeProbe("A");
  Handle<GameObject> object = &p->gameObject();
  Handle<Probe> component = p;
  Handle<eng::Transform> transform = &p->transform();

  eng::Destroy(object.get());
  EXPECT_TRUE(object);
  EXPECT_TRUE(object->IsDestroying());
  EXPECT_EQ(GameObject::Find("A"), object.get());  // still there until the frame ends

  StepFrames(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_FALSE(transform);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(DestroyTest, DestroyImmediateRunsHooksAndNullsHandlesAtOnce) {
  Probe* p = MakeProbe("A");
  Handle<Probe> component = p;
  Events().clear();
  eng::DestroyImmediate(&p->gameObject());
  EXPECT_FALSE(component);
  EXPECT_EQ(JoinedEvents(), "A:OnDisable A:OnDestroy");
}

TEST_F(DestroyTest, DestroyingAParentKillsItsChildren) {
  Probe* parent = MakeProbe("P");
  Probe* child = MakeProbe("C", &parent->transform());
  Probe* grandChild = MakeProbe("G", &child->transform());
  Handle<Probe> c = child;
  Handle<Probe> g = grandChild;
  // One call on the root has to reach two levels down, to the child and the grandchild.
  eng::DestroyImmediate(&parent->gameObject());
  EXPECT_FALSE(c);
  EXPECT_FALSE(g);
}

TEST_F(DestroyTest, DestroyingAChildDetachesItFromItsParent) {
  Probe* parent = MakeProbe("P");
  Probe* child = MakeProbe("C", &parent->transform());
  eng::DestroyImmediate(&child->gameObject());
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(DestroyTest, DestroyingAComponentRemovesOnlyIt) {
  Probe* p = MakeProbe("A");
  Handle<GameObject> object = &p->gameObject();
  Handle<Probe> component = p;
  eng::Destroy(p);
  EXPECT_EQ(object->GetComponent<Probe>(), p);  // until the frame ends
  StepFrames(1);
  EXPECT_FALSE(component);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(object->components().size(), 1u);  // the Transform
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone) {
  LogCapture log;
  GameObject* go = GameObject::Create("A");
  Handle<eng::Transform> transform = &go->transform();
  eng::Destroy(&go->transform());
  eng::DestroyImmediate(&go->transform());
  StepFrames(1);
  EXPECT_TRUE(transform);
  // One error for the Destroy call and one for the DestroyImmediate call.
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "'A'"));
}

TEST_F(DestroyTest, DestroyingTwiceRunsTheHooksOnce) {
  // The hook asks for the destruction of its own object again, so a request also arrives while the
  // teardown is under way.
  Probe* p = MakeProbe("A", {.destroy = [](Probe& self) { eng::Destroy(&self.gameObject()); }});
  eng::Destroy(&p->gameObject());
  eng::Destroy(&p->gameObject());
  eng::Destroy(p);
  Events().clear();
  // The second frame would reveal a repeated teardown caused by the request made inside the hook.
  StepFrames(2);
  EXPECT_EQ(JoinedEvents(), "A:OnDisable A:OnDestroy");
}

TEST_F(DestroyTest, DelayedDestroyCountsScaledTime) {
  Handle<GameObject> object = GameObject::Create("A");
  eng::Destroy(object.get(), 0.5f);
  // Four frames of 0.1 make 0.4 seconds, short of the 0.5 asked for, so the object is not even
  // marked as being destroyed.
  StepFrames(4, 0.1);
  EXPECT_TRUE(object);
  EXPECT_FALSE(object->IsDestroying());
  eng::Time::SetTimeScale(0.0f);
  // At time scale zero these ten frames add nothing, and the count stays at 0.4.
  StepFrames(10, 0.1);
  EXPECT_TRUE(object);
  eng::Time::SetTimeScale(1.0f);
  // The fifth counted frame brings the total to 0.5 and the object goes.
  StepFrames(1, 0.1);
  EXPECT_FALSE(object);
}

TEST_F(DestroyTest, DestroyImmediateOfALaterComponentSkipsItsUpdate) {
  Probe* b = nullptr;
  Probe* a = MakeProbe("A");
  b = MakeProbe("B");
  Handle<Probe> hb = b;
  a->on.update = [hb](Probe&) {
    if (hb) eng::DestroyImmediate(&hb->gameObject());
  };
  Events().clear();
  StepFrames(1);
  // B has its Start because all starts come before the first Update, but it is gone before its own
  // Update is due.
  EXPECT_EQ(JoinedEvents(), "A:Start B:Start A:Update B:OnDisable B:OnDestroy");
}

TEST_F(DestroyTest, ComponentsAfterOneThatDestroysItsObjectAreNotUpdated) {
  GameObject* go = GameObject::Create("A");
  // Both components sit on one object, so the first one's Update also ends the second. Every
  // OnDisable runs before the first OnDestroy.
  go->AddComponent<Probe>("first")->on.update = [](Probe& p) { eng::DestroyImmediate(&p.gameObject()); };
  go->AddComponent<Probe>("second");
  Events().clear();
  StepFrames(2);
  EXPECT_EQ(JoinedEvents(),
            "first:Start second:Start first:Update first:OnDisable second:OnDisable first:OnDestroy second:OnDestroy");
}

TEST_F(DestroyTest, ObjectsMadeInOnDestroyUnderTheDyingParentGoToo) {
  // Late is created under a parent that is already in OnDestroy. It still wakes and is enabled,
  // then is disabled and destroyed before DestroyImmediate returns.
  Probe* p = MakeProbe("P", {.destroy = [](Probe& self) { MakeProbe("Late", &self.transform()); }});
  Handle<GameObject> parent = &p->gameObject();
  Events().clear();
  eng::DestroyImmediate(parent.get());
  EXPECT_FALSE(parent);
  EXPECT_EQ(GameObject::Find("Late"), nullptr);
  EXPECT_EQ(JoinedEvents(), "P:OnDisable P:OnDestroy Late:Awake Late:OnEnable Late:OnDisable Late:OnDestroy");
}

}  // namespace
}  // namespace zs::test::core
