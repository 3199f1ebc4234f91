/*
 * Runs small behavior trees, given as JSON, against actors with a real animator, and checks what
 * the animation tasks do to the animator and what comes back to the tree. Control goes round in a
 * loop: a task sets a trigger, the animator changes state, and the proxy on the actor turns a
 * state exit or a clip event into a named tree event that a waiting task or a test handler
 * receives. Nothing moves until Frames runs, so handlers, variables and enabled flags have to be
 * set before it. The last tests use no animator and feed hit and quit events straight into a tree.
 */
#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "game/actors/AnimationStateEventProxy.h"
#include "game/actors/BDAnimationEventProxy.h"
#include "game/data/rules/HitInfoData.h"
#include "engine/core/Transform.h"
#include "tests/game/actors/ActorTestFixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using eng::Animator;
using eng::GameObject;
using eng::bt::BehaviorTree;
using eng::bt::TaskStatus;

namespace {

// The pointers refer to the actor built last. A test that calls MakeActor in a loop overwrites
// them on each pass, so it destroys the old actor at the end of the pass, while it can still reach
// it.
class AnimationTasksTest : public ActorTest {
 protected:
  // An actor with an animator playing controller, an event proxy and a tree.
  BehaviorTree* MakeActor(const char* controller, std::string_view json, bool proxy = true) {
    actor = GameObject::Create("Actor");
    animator = actor->AddComponent<Animator>();
    animator->SetController(eng::Resources::Load<eng::AnimatorController>(controller));
    // An EXPECT, since the ASSERT macros return without a value and so cannot be used in a
    // function that returns a pointer. A controller that fails to load is recorded here and the
    // test still goes on.
    EXPECT_NE(animator->controller(), nullptr) << mLog->Dump();
    if (proxy) actor->AddComponent<BDAnimationEventProxy>();
    return AddTree(json, actor);
  }

  GameObject* actor = nullptr;
  Animator* animator = nullptr;
};

}  // namespace

// Trigger 2 starts the attack and event key 2 is ATTACK_FINISH. The sequence can only succeed if
// the wait task is already listening when the animator leaves the Attack state, so the test looks
// once during the attack and once after it.
TEST_F(AnimationTasksTest, LeavingTheAttackStateSendsItsEventToTheTree) {
  BehaviorTree* tree = MakeActor("Anim/Test/Actor", R"({"root": {"task": "Sequence", "children": [
      {"task": "AnimationTriggerBD", "fields": {"trigger": 2}},
      {"task": "AnimationWaitForEventBD", "fields": {"eventKey": 2}}]}})");
  // Set before the first frame, because the last check looks for the line the proxy logs when it
  // receives the event.
  actor->GetComponent<BDAnimationEventProxy>()->isShowDevLog = true;
  Frames(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
  EXPECT_EQ(tree->status(), TaskStatus::Running);
  Frames(15);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_EQ(tree->status(), TaskStatus::Success);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "Receive animation event : ATTACK_FINISH"));
}

// The same tree as in the test above on another controller. The attack still plays, but leaving it
// raises no event, so the wait task keeps the sequence running without any error being logged.
TEST_F(AnimationTasksTest, WithoutForwardingBehavioursNoAnimationEventReachesTheTree) {
  BehaviorTree* tree = MakeActor("Anim/Test/Plain", R"({"root": {"task": "Sequence", "children": [
      {"task": "AnimationTriggerBD", "fields": {"trigger": 2}},
      {"task": "AnimationWaitForEventBD", "fields": {"eventKey": 2}}]}})");
  Frames(40);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle")) << "the attack was played and left";
  EXPECT_EQ(tree->status(), TaskStatus::Running) << "waits for ever";
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The state behaviour can only forward its event once its mTarget is set, and that happens when
// the proxy starts. The attack is played twice, first with the proxy held back and then with it
// running, and only the second exit may be counted.
TEST_F(AnimationTasksTest, AStateLeftBeforeTheProxyStartedSendsNothing) {
  BehaviorTree* tree = MakeActor("Anim/Test/Actor", R"({"root": null})");
  auto* proxy = actor->GetComponent<BDAnimationEventProxy>();
  // Has to come before the first frame; once the proxy had started, mTarget would be set and the
  // first half of the test would prove nothing.
  proxy->SetEnabled(false);  // not started yet
  std::vector<AnimationStateEventProxy*> behaviours = animator->GetBehaviours<AnimationStateEventProxy>();
  ASSERT_EQ(behaviours.size(), 1u);
  EXPECT_EQ(behaviours[0]->eventType, AnimationConfig::EVENT::ATTACK_FINISH);
  int received = 0;
  tree->RegisterEvent<>("ATTACK_FINISH", [&] { ++received; });

  animator->SetTrigger("playAttackTrigger");
  Frames(20);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  // An empty mTarget is why the exit went unheard: the attack has played and the animator is back
  // in Idle.
  EXPECT_FALSE(behaviours[0]->mTarget);
  EXPECT_EQ(received, 0);

  proxy->SetEnabled(true);
  // One frame is enough for the newly enabled proxy to start and be entered as the target. The
  // exit missed earlier is not sent afterwards, so the count ends at 1, not 2.
  Frames(1);
  EXPECT_EQ(behaviours[0]->mTarget.get(), proxy);
  animator->SetTrigger("playAttackTrigger");
  Frames(20);
  EXPECT_EQ(received, 1);
}

// The root is null, so the tree runs no task and only carries the event handlers. Number 7 is
// turned into the name TRIGERR_ATTACK on its way to the tree.
TEST_F(AnimationTasksTest, ClipEventsByNumberReachTheTree) {
  BehaviorTree* tree = MakeActor("Anim/Test/Plain", R"({"root": null})");
  std::vector<std::string> got;
  tree->RegisterEvent<>("TRIGERR_ATTACK", [&] { got.push_back("hit frame"); });
  Frames(1);
  auto* proxy = actor->GetComponent<BDAnimationEventProxy>();
  EXPECT_EQ(eng::AnimationEventRegistry::Send(*actor, "OnReceiveAnimationEvent", 7), 1);
  // No event has the number 99. The proxy logs a warning with the number and sends nothing, so the
  // list still holds just the one entry from number 7.
  proxy->OnReceiveAnimationEvent(99);
  EXPECT_EQ(got, (std::vector<std::string>{"hit frame"}));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "99"));
}

// With min 0 and max 3 the task draws 0, 1 or 2, and 3 as well only if inclusive is set. Comparing
// whole sets catches both a value out of range and one that never comes up.
TEST_F(AnimationTasksTest, RandomIntegerRanges) {
  // A fixed seed gives the same draws on each run, so the test cannot fail by chance.
  eng::Random::InitState(7);
  for (bool inclusive : {false, true}) {
    SCOPED_TRACE(inclusive);
    BehaviorTree* tree = MakeActor("Anim/Test/Actor",
                                   std::string(R"({"root": {"task": "AnimationSetRandomIntValue", "fields": {
        "paramaterName": "weaponType", "min": 0, "max": 3, "inclusive": )") +
                                       (inclusive ? "true" : "false") + "}}}");
    // Without the restart the tree would finish after its first draw, and the 200 frames would all
    // read the same number.
    tree->SetRestartWhenComplete(true);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
      Frames(1);
      seen.insert(animator->GetInteger("weaponType"));
    }
    EXPECT_EQ(seen, inclusive ? (std::set<int>{0, 1, 2, 3}) : (std::set<int>{0, 1, 2}));
    eng::DestroyImmediate(actor);
  }
}

// The BD task writes to the animator of the tree's own actor, the other one to the animator of
// targetGameObject. Both use the same parameter name, so the values 4 and 9 show which animator
// was written.
TEST_F(AnimationTasksTest, SetIntValueTasksWriteTheParameterOfTheirTarget) {
  BehaviorTree* tree = MakeActor("Anim/Test/Actor", R"({
      "variables": [{"name": "other", "type": "GameObject"}, {"name": "n", "type": "Int", "value": 4}],
      "root": {"task": "Sequence", "children": [
        {"task": "AnimationSetIntValueBD", "fields": {"paramaterName": "weaponType", "intValue": {"var": "n"}}},
        {"task": "AnimationSetIntValue", "fields": {"targetGameObject": {"var": "other"},
                                                    "paramaterName": "weaponType", "intValue": 9}}]}})");
  GameObject* other = GameObject::Create("Other");
  auto* otherAnimator = other->AddComponent<Animator>();
  otherAnimator->SetController(eng::Resources::Load<eng::AnimatorController>("Anim/Test/Actor"));
  // The variable is declared without a value in the JSON and must be filled before the frame
  // below, in which both tasks run.
  tree->SetVariableValue("other", eng::Handle<GameObject>(other));
  Frames(1);
  EXPECT_EQ(animator->GetInteger("weaponType"), 4);
  EXPECT_EQ(otherAnimator->GetInteger("weaponType"), 9);
  EXPECT_EQ(tree->status(), TaskStatus::Success);
}

TEST_F(AnimationTasksTest, TaskWithoutAnAnimatorWarnsAndFails) {
  for (const char* json : {R"({"root": {"task": "AnimationTriggerBD", "fields": {"trigger": 1}}})",
                           R"({"root": {"task": "AnimationTrigger", "fields": {"trigger": 1}}})",
                           R"({"root": {"task": "AnimationSetIntValueBD", "fields": {"paramaterName": "x"}}})",
                           R"({"root": {"task": "AnimationSetIntValue", "fields": {"paramaterName": "x"}}})"}) {
    SCOPED_TRACE(json);
    // Cleared on each pass, or the warning of the first task would satisfy the check for the other
    // three.
    mLog->Clear();
    BehaviorTree* tree = AddTree(json);
    Frames(1);
    EXPECT_EQ(tree->status(), TaskStatus::Failure);
    EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "no animation state machine"));
  }
}

// Trigger 1 is playIdelTrigger. When the task sets it, the attack trigger that the test left
// pending must be dropped, or the animator would still go into Attack later in the same frame.
TEST_F(AnimationTasksTest, ANewTriggerClearsOnesStillPending) {
  for (const char* task : {"AnimationTriggerBD", "AnimationTrigger"}) {
    SCOPED_TRACE(task);
    BehaviorTree* tree = MakeActor("Anim/Test/Actor", std::string(R"({"root": {"task": ")") + task +
                                                          R"(", "fields": {"trigger": 1}}})");
    animator->SetTrigger("playAttackTrigger");
    // The tree ticks in Update, before the animator takes its transitions.
    Frames(1);
    EXPECT_EQ(tree->status(), TaskStatus::Success);
    EXPECT_FALSE(animator->GetBool("playAttackTrigger"));
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
    EXPECT_TRUE(animator->GetBool("playIdelTrigger")) << "only the idle trigger remains";
    eng::DestroyImmediate(actor);
  }
}

// With abortType 1 the sequence checks BeatenThenBreak again while the endless task after it runs.
// An attackValue of 0 counts as a miss and changes nothing, while 1 makes the check fail on the
// next tick, which ends the endless task and fails the sequence.
TEST_F(AnimationTasksTest, BeatenThenBreakIgnoresAMissAndBreaksOnAHit) {
  BehaviorTree* tree = AddTree(R"({"root": {"task": "Sequence", "fields": {"abortType": 1}, "children": [
      {"task": "BeatenThenBreak"}, {"task": "ActorTestRunForever", "fields": {"label": "search"}}]}})");
  Frames(1);
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = 0;
  tree->SendEvent("RECEIVE_HIT_INFO", hit);
  Frames(2);
  EXPECT_EQ(tree->status(), TaskStatus::Running) << "a miss does not break the search";
  EXPECT_FALSE(mLog->Contains(eng::LogType::Info, "Receive hit info during search"));
  // The same hit object is changed and sent again, so the two sends differ in attackValue alone.
  hit->attackValue = 1;
  tree->SendEvent("RECEIVE_HIT_INFO", hit);
  // Checked before the next frame: the handler is removed while the event is being delivered, not
  // at the tick that ends the task.
  EXPECT_EQ(tree->events().HandlerCount("RECEIVE_HIT_INFO"), 0) << "stops listening for hits";
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Failure);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "Receive hit info during search"));
}

// SEARCH_COMMAND_QUIT removes both handlers at once, its own included. The hit of 5 sent
// afterwards would otherwise break the search, but nobody hears it and the tree keeps running.
TEST_F(AnimationTasksTest, SearchQuitStopsBeatenThenBreakListening) {
  BehaviorTree* tree = AddTree(R"({"root": {"task": "Sequence", "fields": {"abortType": 1}, "children": [
      {"task": "BeatenThenBreak"}, {"task": "ActorTestRunForever", "fields": {"label": "search"}}]}})");
  Frames(1);
  EXPECT_EQ(tree->events().HandlerCount("RECEIVE_HIT_INFO"), 1);
  tree->SendEvent("SEARCH_COMMAND_QUIT");
  EXPECT_EQ(tree->events().HandlerCount("RECEIVE_HIT_INFO"), 0);
  EXPECT_EQ(tree->events().HandlerCount("SEARCH_COMMAND_QUIT"), 0);
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = 5;
  tree->SendEvent("RECEIVE_HIT_INFO", hit);
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Running);
}
