/*
 * Fixes the order in which Awake, OnEnable, Start, the updates, OnDisable and OnDestroy reach
 * components. Most of it is a table of scripts, each a list of actions with the events they must
 * cause; one parameterized test plays them all. The tests after the table cover fixed steps and
 * changes to the parent, where the pattern of one action and one frame does not fit. Probes write
 * the events, and the fixture empties the list between tests.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/support/StepFrames.h"

#include <functional>
#include <ostream>
#include <vector>

namespace zs::test::core {
namespace {

using eng::GameObject;

// A lifecycle script: script[0] runs first, then one frame; every further
// entry runs after the frames before it, followed by one more frame. Events
// of each frame end with "|".
struct LifecycleCase {
  const char* name;
  // The entries run between frames, so what they log directly lands in front of the events of the
  // frame that follows.
  std::vector<std::function<void()>> script;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const LifecycleCase& c) { return os << c.name; }

// Used as a script entry that just lets another frame pass.
void Nothing() {}

GameObject* Object(const char* name) { return GameObject::Find(name); }

// Inactive objects cannot be found by name; they are reached through the scene.
void ActivateRoots() {
  // Switching on the roots is enough, because a child that is itself active follows its parent.
  for (GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) root->SetActive(true);
}

const std::vector<LifecycleCase>& Cases() {
  static const std::vector<LifecycleCase> cases = {
      {"CreatedAtTopLevel",
       {[] { MakeProbe("A"); }, Nothing},
       "A:Awake A:OnEnable A:Start A:Update | A:Update |"},
      {"BuiltByScene",
       {[] {
          eng::SceneManager::RegisterScene("S", [](eng::Scene&) {
            MakeProbe("A");
            MakeProbe("B");
            // Marks the end of the builder: the expected text has it before A:Awake, so objects
            // built for a scene wake only after the builder has returned.
            Events().push_back("builder:end");
          });
          // The scene is built at the end of the frame, so the first frame holds only the waking;
          // Start and Update follow in the second.
          eng::SceneManager::LoadScene("S");
        },
        Nothing, Nothing},
       "builder:end A:Awake A:OnEnable B:Awake B:OnEnable | A:Start B:Start A:Update B:Update | A:Update B:Update |"},
      {"CreatedInAnotherAwakeWakesAfterIt",
       {[] {
          // B is made inside A's Awake but must wait until A has finished its OnEnable as well.
          MakeProbe("A", {.awake = [](Probe&) { MakeProbe("B"); }});
        },
        Nothing},
       "A:Awake A:OnEnable B:Awake B:OnEnable A:Start B:Start A:Update B:Update | A:Update B:Update |"},
      {"BuilderObjectsWakeBeforeOnesMadeInTheirAwake",
       {[] {
          eng::SceneManager::RegisterScene("S", [](eng::Scene&) {
            // C is made before B has woken, yet it queues up behind B because B came from the
            // builder.
            MakeProbe("A", {.awake = [](Probe&) { MakeProbe("C"); }});
            MakeProbe("B");
          });
          eng::SceneManager::LoadScene("S");
        },
        Nothing},
       "A:Awake A:OnEnable B:Awake B:OnEnable C:Awake C:OnEnable | A:Start B:Start C:Start A:Update B:Update "
       "C:Update |"},
      {"ComponentAddedInAwakeOfSameObject",
       {[] {
          // The same rule holds within one object: p2 wakes after p1 has been enabled, and both
          // start in the same frame.
          GameObject::Create("A")->AddComponent<Probe>(
              "p1", ProbeActions{.awake = [](Probe& p) { p.gameObject().AddComponent<Probe>("p2"); }});
        },
        Nothing},
       "p1:Awake p1:OnEnable p2:Awake p2:OnEnable p1:Start p2:Start p1:Update p2:Update | p1:Update p2:Update |"},
      {"CreatedInStartStartsBeforeFirstUpdate",
       {[] { MakeProbe("A", {.start = [](Probe&) { MakeProbe("B"); }}); }, Nothing},
       "A:Awake A:OnEnable A:Start B:Awake B:OnEnable B:Start A:Update B:Update | A:Update B:Update |"},
      {"CreatedInUpdateStartsNextFrame",
       {[] {
          MakeProbe("A")->on.update = [](Probe& p) {
            // Limits the script to a single B; without the test each Update of A would add
            // another. B wakes at once, but the starts of this frame are over, so its Start falls
            // in the next one.
            if (p.updates == 1) MakeProbe("B");
          };
        },
        Nothing},
       "A:Awake A:OnEnable A:Start A:Update B:Awake B:OnEnable | B:Start A:Update B:Update |"},
      {"CreatedInactiveWakesWhenActivated",
       {[] {
          auto* a = GameObject::Create("A");
          // Must come before the component is added, or the probe would wake immediately.
          a->SetActive(false);
          a->AddComponent<Probe>();
        },
        ActivateRoots},
       "| A:Awake A:OnEnable A:Start A:Update |"},
      {"UnderInactiveParentWakesWhenParentActivated",
       {[] {
          auto* p = GameObject::Create("P");
          p->SetActive(false);
          // C itself is active and is held back only by P, so activating P wakes it.
          MakeProbe("C", &p->transform());
        },
        ActivateRoots},
       "| C:Awake C:OnEnable C:Start C:Update |"},
      {"DeactivateAndReactivate",
       {[] { MakeProbe("A"); }, [] { Object("A")->SetActive(false); },
        ActivateRoots},
       "A:Awake A:OnEnable A:Start A:Update | A:OnDisable | A:OnEnable A:Update |"},
      {"DisabledComponentAwakesButDoesNotStart",
       {[] {
          auto* a = GameObject::Create("A");
          a->SetActive(false);
          // Disabled while the object is still inactive. The activation below then runs Awake
          // alone, and OnEnable and Start wait for the component to be enabled.
          a->AddComponent<Probe>()->SetEnabled(false);
          a->SetActive(true);
        },
        [] { Object("A")->GetComponent<Probe>()->SetEnabled(true); }},
       "A:Awake | A:OnEnable A:Start A:Update |"},
      {"DisableStopsUpdatesWithoutDeactivating",
       {[] { MakeProbe("A"); }, [] { Object("A")->GetComponent<Probe>()->SetEnabled(false); }, Nothing},
       "A:Awake A:OnEnable A:Start A:Update | A:OnDisable | |"},
      {"DestroyIsDeferredToFrameEnd",
       {[] { MakeProbe("A"); }, [] { eng::Destroy(Object("A")); }},
       "A:Awake A:OnEnable A:Start A:Update | A:OnDisable A:OnDestroy |"},
      {"DestroySelfInUpdate",
       {[] { MakeProbe("A")->on.update = [](Probe& p) { eng::Destroy(&p.gameObject()); }; }, Nothing},
       "A:Awake A:OnEnable A:Start A:Update A:OnDisable A:OnDestroy | |"},
      {"DestroyImmediateSelfInUpdate",
       {[] { MakeProbe("A")->on.update = [](Probe& p) { eng::DestroyImmediate(&p.gameObject()); }; }, Nothing},
       "A:Awake A:OnEnable A:Start A:Update A:OnDisable A:OnDestroy | |"},
      {"DestroyParentDisablesAllThenDestroysAll",
       {[] {
          Probe* p = MakeProbe("P");
          // The expected teardown goes through the tree twice, parent before child: first all
          // OnDisable hooks, then all OnDestroy hooks.
          MakeProbe("C", &p->transform());
        },
        [] { eng::Destroy(Object("P")); }},
       "P:Awake P:OnEnable C:Awake C:OnEnable P:Start C:Start P:Update C:Update | "
       "P:OnDisable C:OnDisable P:OnDestroy C:OnDestroy |"},
      {"NeverWokenObjectIsDestroyedSilently",
       {[] {
          auto* a = GameObject::Create("A");
          a->SetActive(false);
          a->AddComponent<Probe>();
          // The probe never had its Awake, so it gets neither OnDisable nor OnDestroy and the
          // frame stays empty.
          eng::Destroy(a);
        }},
       "|"},
      {"DestroyedInAwakeIsNeverStarted",
       {[] { MakeProbe("A", {.awake = [](Probe& p) { eng::DestroyImmediate(&p.gameObject()); }}); }, Nothing},
       "A:Awake A:OnDestroy | |"},
  };
  return cases;
}

class LifecycleOrder : public CoreTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, FollowsTheScript) {
  const LifecycleCase& c = GetParam();
  for (const auto& step : c.script) {
    step();
    StepFrames(1);
    // Closes the frame's events, so an event that slips into a neighbouring frame breaks the
    // comparison. A frame without events leaves a lone bar.
    Events().push_back("|");
  }
  EXPECT_EQ(JoinedEvents(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

using LifecycleTest = CoreTest;

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFixedUpdate) {
  Probe* p = MakeProbe("A");
  p->recordFixedAndLate = true;
  // A frame of 0.02 seconds holds exactly one fixed step, which puts FixedUpdate into the very
  // first frame.
  StepFrames(1, 0.02);
  EXPECT_EQ(JoinedEvents(), "A:Awake A:OnEnable A:Start A:FixedUpdate A:Update A:LateUpdate");
}

TEST_F(LifecycleTest, CreatedDuringFixedUpdateStartsBeforeThatFramesUpdate) {
  Probe* a = MakeProbe("A");
  // Keeps A's own Update out of the list, so that the only Update shown is B's.
  a->recordUpdate = false;
  a->on.fixedUpdate = [](Probe&) {
    // Makes B only once, however many fixed steps run. Unlike an object made in Update, B still
    // starts in this frame, since starts are also run between the fixed steps and the Updates.
    if (GameObject::Find("B") == nullptr) MakeProbe("B");
  };
  StepFrames(1, 0.02);
  EXPECT_EQ(JoinedEvents(), "A:Awake A:OnEnable A:Start B:Awake B:OnEnable B:Start B:Update");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesActiveDescendantsOnly) {
  Probe* p = MakeProbe("P");
  Probe* on = MakeProbe("On", &p->transform());
  Probe* off = MakeProbe("Off", &p->transform());
  // Off is switched off by itself, so toggling the parent causes no event for it in either
  // direction.
  off->gameObject().SetActive(false);
  Events().clear();
  p->gameObject().SetActive(false);
  EXPECT_EQ(JoinedEvents(), "P:OnDisable On:OnDisable");
  EXPECT_FALSE(on->isActiveAndEnabled());
  Events().clear();
  p->gameObject().SetActive(true);
  EXPECT_EQ(JoinedEvents(), "P:OnEnable On:OnEnable");
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  auto* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  Probe* a = MakeProbe("A");
  Events().clear();
  // Both moves act at once, without a frame: under the hidden parent A is disabled, and back at
  // the top level it is enabled again.
  a->transform().SetParent(&hidden->transform());
  a->transform().SetParent(nullptr);
  EXPECT_EQ(JoinedEvents(), "A:OnDisable A:OnEnable");
}

}  // namespace
}  // namespace zs::test::core
