/*
 * Registers handlers on a tree, sends events and compares the strings the handlers push into got.
 * Handlers are matched by event name and argument types, run in the order they were registered,
 * and belong to one tree. Sending is immediate and nothing is queued, so most tests step no
 * frames; the last one does, to show a task registering and unregistering its handler as it starts
 * and ends.
 */
#include "engine/bt/EventTable.h"
#include "engine/core/GameObject.h"
#include "tests/engine/bt/BtTestFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;
using namespace eng::bt;

namespace {

// A type of the tests' own, to show that event arguments are not limited to types the engine
// knows.
struct Hit {
  int attackValue = 0;
};

class EventTest : public BtTest {
 protected:
  void SetUp() override {
    BtTest::SetUp();
    // A null root gives a tree with no tasks, which is enough to carry events and variables.
    tree = Spawn(R"({"root": null})");
  }
  BehaviorTree* tree = nullptr;
  std::vector<std::string> got;
};

}  // namespace

TEST_F(EventTest, EventsCarryZeroToThreeArgumentsOfAnyType) {
  GameObject* other = GameObject::Create("Other");
  tree->RegisterEvent<>("E0", [this] { got.push_back("0"); });
  tree->RegisterEvent<int>("E1", [this](int a) { got.push_back("1:" + std::to_string(a)); });
  tree->RegisterEvent<std::string, Hit>("E2", [this](const std::string& s, const Hit& h) {
    got.push_back("2:" + s + std::to_string(h.attackValue));
  });
  tree->RegisterEvent<float, Handle<GameObject>, std::vector<int>>(
      "E3", [this](float f, Handle<GameObject> g, const std::vector<int>& v) {
        // 2.0f is cut to 2, the object's name is Other and the list holds 3 items, giving
        // 3:2Other3.
        got.push_back("3:" + std::to_string(static_cast<int>(f)) + g->name() + std::to_string(v.size()));
      });

  tree->SendEvent("E0");
  tree->SendEvent("E1", 7);
  tree->SendEvent("E2", std::string("hit"), Hit{30});
  tree->SendEvent("E3", 2.0f, Handle<GameObject>(other), std::vector<int>{1, 2, 3});
  EXPECT_EQ(got, (std::vector<std::string>{"0", "1:7", "2:hit30", "3:2Other3"}));
}

TEST_F(EventTest, OnlyHandlersWithTheSentArgumentTypesAreCalled) {
  tree->RegisterEvent<int>("E", [this](int) { got.push_back("int"); });
  tree->RegisterEvent<>("E", [this] { got.push_back("none"); });
  tree->RegisterEvent<int>("E", [this](int) { got.push_back("int again"); });
  tree->SendEvent("E", 1);
  EXPECT_EQ(got, (std::vector<std::string>{"int", "int again"}));
  // The handler without arguments is skipped, and the mismatch leaves a warning naming the event.
  EXPECT_TRUE(mLog->Contains(LogType::Warning, "\"E\""));
}

TEST_F(EventTest, AnEventSentBeforeItsHandlerIsRegisteredIsLost) {
  tree->SendEvent("ATTACK_FINISH");
  tree->RegisterEvent<>("ATTACK_FINISH", [this] { got.push_back("late"); });
  EXPECT_TRUE(got.empty());
  tree->SendEvent("ATTACK_FINISH");
  EXPECT_EQ(got, std::vector<std::string>{"late"});
}

TEST_F(EventTest, HandlerRemovedDuringDeliveryIsNotCalledAndOneAddedWaitsForTheNextEvent) {
  EventHandlerId second = 0;
  // second is captured by reference because its id is not known until after this handler is
  // registered; it is filled in before the event is sent.
  EventHandlerId first = tree->RegisterEvent<>("E", [&] {
    got.push_back("first");
    tree->UnregisterEvent(second);
    tree->RegisterEvent<>("E", [this] { got.push_back("added"); });
  });
  second = tree->RegisterEvent<>("E", [this] { got.push_back("second"); });
  tree->SendEvent("E");
  EXPECT_EQ(got, std::vector<std::string>{"first"});

  got.clear();
  // first would otherwise run again and add another handler; with second already removed, only the
  // added one is left.
  tree->UnregisterEvent(first);
  tree->SendEvent("E");
  EXPECT_EQ(got, std::vector<std::string>{"added"});
}

TEST_F(EventTest, AHandlerMayRemoveItselfWhileItRuns) {
  EventHandlerId self = 0;
  // self is captured by reference because the id exists only once RegisterEvent has returned.
  self = tree->RegisterEvent<Hit>("RECEIVE_HIT_INFO", [&](const Hit& hit) {
    got.push_back(std::to_string(hit.attackValue));
    tree->UnregisterEvent(self);
  });
  tree->SendEvent("RECEIVE_HIT_INFO", Hit{5});
  tree->SendEvent("RECEIVE_HIT_INFO", Hit{6});
  EXPECT_EQ(got, std::vector<std::string>{"5"});
  EXPECT_EQ(tree->events().HandlerCount("RECEIVE_HIT_INFO"), 0);
}

TEST_F(EventTest, EventsReachAnotherObjectsTreeThroughItsComponent) {
  BehaviorTree* zombie = Spawn(R"({"root": null})", false, "Zombie");
  zombie->RegisterEvent<Handle<GameObject>>("ZOMBIE_FOUND_ENEMEY", [this](Handle<GameObject> enemy) {
    got.push_back(enemy->name());
  });
  GameObject::Find("Zombie")->GetComponent<BehaviorTree>()->SendEvent("ZOMBIE_FOUND_ENEMEY",
                                                                       Handle<GameObject>(&tree->gameObject()));
  // Sent on the other tree, this does not reach the zombie's handler, so Actor appears once.
  tree->SendEvent("ZOMBIE_FOUND_ENEMEY", Handle<GameObject>(&tree->gameObject()));
  EXPECT_EQ(got, std::vector<std::string>{"Actor"});
}

TEST_F(EventTest, ArgumentsMayComeFromSharedVariablesOfAnyType) {
  tree->SetVariableValue("hit", Hit{40});
  tree->SetVariableValue("who", std::string("Player"));
  tree->RegisterEvent<Hit, std::string>("E", [this](const Hit& h, const std::string& who) {
    got.push_back(who + std::to_string(h.attackValue));
  });
  // The types of what the variables hold are matched against the handler's Hit and std::string,
  // just as with arguments passed directly.
  const EventArg args[] = {VariableEventArg(*tree->FindVariable("hit")), VariableEventArg(*tree->FindVariable("who"))};
  tree->SendEvent("E", std::span<const EventArg>(args));
  EXPECT_EQ(got, std::vector<std::string>{"Player40"});
}

TEST_F(EventTest, AWaitingTaskSeesOnlyEventsSentAfterItStarted) {
  BehaviorTree* waiter = Spawn(R"({"root": {"task": "Sequence", "children": [
      {"task": "BtProbe", "fields": {"label": "walk", "results": [3, 2]}},
      {"task": "BtWaitEvent", "fields": {"event": "ATTACK_FINISH"}},
      {"task": "BtProbe", "fields": {"label": "after"}}]}})");
  Frames(1);
  waiter->SendEvent("ATTACK_FINISH");  // nobody waits yet: lost
  // walk needs two updates, so the wait starts in the second frame overall, after the event has
  // gone; the later frames leave it running.
  Frames(3);
  EXPECT_EQ(waiter->status(), TaskStatus::Running);
  EXPECT_EQ(waiter->events().HandlerCount("ATTACK_FINISH"), 1);
  waiter->SendEvent("ATTACK_FINISH");
  Frames(1);
  EXPECT_EQ(waiter->status(), TaskStatus::Success);
  EXPECT_EQ(BtLog::Count("start after"), 1);
  EXPECT_EQ(waiter->events().HandlerCount("ATTACK_FINISH"), 0) << "unregistered when it ended";
}
