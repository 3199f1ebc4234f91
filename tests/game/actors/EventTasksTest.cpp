/*
 * Checks how tree tasks send, await and remember named events, and how the tasks for external
 * trees treat an unset or dummy tree. A sending task delivers to handlers on its own tree first
 * and then, if isSendNotify is set, to the listeners on the global bus. Both kinds write into one
 * list, so a single comparison proves who was called and in what order. Events are not stored: a
 * handler has to be registered before the event is sent.
 */
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalTree.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/actors/ActorTestFixture.h"
#include "tests/game/actors/ActorTestTasks.h"

#include <any>
#include <string>
#include <vector>

using eng::bt::BehaviorTree;
using eng::bt::TaskStatus;

namespace {

class EventTasksTest : public ActorTest {
 protected:
  // Filled by the tree handlers directly and by the bus listeners through gBus, which a test has
  // to point here before it runs a frame with a bus listener.
  std::vector<std::string> got;
};

// Bus listeners of the tests.
std::vector<std::string>* gBus = nullptr;
// The bus is given plain functions, which cannot capture the fixture, hence the global pointer.
void OnBusNone() { gBus->push_back("bus"); }
// The any_cast throws if the event carries something other than an int.
void OnBusOne(const std::any& a) { gBus->push_back("bus " + std::to_string(std::any_cast<int>(a))); }
// Takes an int where the tests send no argument, which provokes the signature mismatch.
void OnBusInt(int) { gBus->push_back("bus int"); }

}  // namespace

// Variable b has no value, so the arguments end before it and c is dropped although it holds 7.
// Just the handler for a single int is called, with 5, and the one for two ints stays silent.
TEST_F(EventTasksTest, SendEventBDStopsTheArgumentsAtTheFirstEmptyOne) {
  BehaviorTree* tree = AddTree(R"({
    "variables": [{"name": "a", "type": "Int", "value": 5}, {"name": "b", "type": "Int"},
                  {"name": "c", "type": "Int", "value": 7}],
    "root": {"task": "SendEventBD", "fields": {"eventKey": 3, "isSendNotify": true,
             "argument1": {"var": "a"}, "argument2": {"var": "b"}, "argument3": {"var": "c"}}}})");
  tree->RegisterEvent<int>("ATTACK_TARGET", [&](int a) { got.push_back("tree " + std::to_string(a)); });
  tree->RegisterEvent<int, int>("ATTACK_TARGET", [&](int, int) { got.push_back("two"); });
  gBus = &got;
  QuillframeFacade::NOTIFY().AddListener("ATTACK_TARGET", &OnBusOne);
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"tree 5", "bus 5"}));
  EXPECT_EQ(tree->status(), TaskStatus::Success);
}

// The tree leaves out isSendNotify, so the listener on the bus hears nothing even though it is
// registered for this very event.
TEST_F(EventTasksTest, SendEventBDWithoutArgumentsAndWithoutTheBus) {
  BehaviorTree* tree = AddTree(R"({"root": {"task": "SendEventBD", "fields": {"eventKey": 2}}})");
  tree->RegisterEvent<>("SEARCH_COMMAND_QUIT", [&] { got.push_back("tree"); });
  gBus = &got;
  QuillframeFacade::NOTIFY().AddListener("SEARCH_COMMAND_QUIT", &OnBusNone);
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"tree"}));
}

// Both sending tasks meet a bus listener that wants an int they do not send. The mismatch is
// logged as an error with the event's name and goes no further, so the sequence still reaches its
// last task and succeeds.
TEST_F(EventTasksTest, ABusListenerOfAnotherSignatureIsLoggedAndTheTreeGoesOn) {
  BehaviorTree* tree = AddTree(R"({
    "root": {"task": "Sequence", "children": [
      {"task": "SendEventBD", "fields": {"eventKey": 14, "isSendNotify": true}},
      {"task": "SendEventWhenReturnBD", "fields": {"eventKey": 2, "isSendNotify": true},
       "children": [{"task": "SendEventBD", "fields": {"eventKey": 5}}]},
      {"task": "SendEventBD", "fields": {"eventKey": 0}}]}})");
  for (const char* name : {"START_PLAY_SEARCH_LOADING", "SEARCH_COMMAND_QUIT", "PLAY_ATTACK_COMMAND_QUIT",
                           "PLAY_ALERT_EFFECT"}) {
    // The name is captured by value, because the loop variable is gone by the time the handlers
    // run.
    tree->RegisterEvent<>(name, [&, name] { got.push_back(name); });
  }
  gBus = &got;
  QuillframeFacade::NOTIFY().AddListener("START_PLAY_SEARCH_LOADING", &OnBusInt);
  QuillframeFacade::NOTIFY().AddListener("SEARCH_COMMAND_QUIT", &OnBusInt);
  Frames(1);
  // PLAY_ATTACK_COMMAND_QUIT comes from the child, so it stands before the SEARCH_COMMAND_QUIT of
  // the task wrapped round it.
  EXPECT_EQ(got, (std::vector<std::string>{"START_PLAY_SEARCH_LOADING", "PLAY_ATTACK_COMMAND_QUIT",
                                           "SEARCH_COMMAND_QUIT", "PLAY_ALERT_EFFECT"}));
  EXPECT_EQ(tree->status(), TaskStatus::Success);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "\"START_PLAY_SEARCH_LOADING\""));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "\"SEARCH_COMMAND_QUIT\""));
}

// ATTACK_FINISH never arrives, so the child fails. The wrapper sends its event even so and hands
// the failure on, which makes the selector try its second child. Had it reported success, the
// entry "after failure" would be missing.
TEST_F(EventTasksTest, SendEventWhenReturnBDSendsAfterItsChildAndPassesTheResultOn) {
  BehaviorTree* tree = AddTree(R"({
    "root": {"task": "Selector", "children": [
      {"task": "SendEventWhenReturnBD", "fields": {"eventKey": 5, "isSendNotify": true},
       "children": [{"task": "HasReceivedAnimationEvent", "fields": {"eventKey": 2}}]},
      {"task": "SendEventBD", "fields": {"eventKey": 0}}]}})");
  tree->RegisterEvent<>("PLAY_ATTACK_COMMAND_QUIT", [&] { got.push_back("quit"); });
  tree->RegisterEvent<>("PLAY_ALERT_EFFECT", [&] { got.push_back("after failure"); });
  gBus = &got;
  QuillframeFacade::NOTIFY().AddListener("PLAY_ATTACK_COMMAND_QUIT", &OnBusNone);
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"quit", "bus", "after failure"}))
      << "the child's failure reached the selector";
}

// With abortType 2 the check in the first branch is repeated while the lower branch runs. Once the
// event has come, the check succeeds, takes over from the endless task and ends the tree with
// success.
TEST_F(EventTasksTest, HasReceivedKeepsListeningWhileItFailsAndSucceedsOnceTheEventCame) {
  BehaviorTree* tree = AddTree(R"({
    "root": {"task": "Selector", "children": [
      {"task": "Sequence", "fields": {"abortType": 2}, "children": [
        {"task": "HasReceivedAnimationEvent", "fields": {"eventKey": 2}}]},
      {"task": "ActorTestRunForever", "fields": {"label": "wait"}}]}})");
  // The journal is static and may still hold entries from another test.
  ActorTestRunForever::journal().clear();
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_EQ(tree->status(), TaskStatus::Running);
    // Still 1 after three failed checks: the task neither drops its handler nor adds another one
    // each time it is checked.
    EXPECT_EQ(tree->events().HandlerCount("ATTACK_FINISH"), 1);
  }
  EXPECT_EQ(ActorTestRunForever::journal().size(), 3u);
  tree->SendEvent("ATTACK_FINISH");
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Success);
  EXPECT_EQ(tree->events().HandlerCount("ATTACK_FINISH"), 0) << "it stops listening when a run that saw it ends";
}

// Neither wait task looks back at events sent before it began. Each must also ignore IDEL_FINISH
// and finish only on an ATTACK_FINISH that arrives while it is listening.
TEST_F(EventTasksTest, AnEventBeforeTheWaitStartsIsLost) {
  struct Case {
    const char* task;
    const char* extraFields;
  };
  // The extra text is pasted in right after the eventKey field, so it has to begin with a comma.
  // Only the second task is asked to log, and the three log checks after the loop rely on it.
  const Case cases[] = {{"AnimationWaitForEventBD", ""}, {"WaitUntilReceiveAnimationEvent", R"(, "isShowLog": true)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    BehaviorTree* tree = AddTree(std::string(R"({"root": {"task": ")") + c.task +
                                 R"(", "fields": {"eventKey": 2)" + c.extraFields + "}}}");
    tree->SendEvent("ATTACK_FINISH");  // before the tree starts: nobody listens
    Frames(2);
    EXPECT_EQ(tree->status(), TaskStatus::Running) << "the first ATTACK_FINISH was lost";
    EXPECT_EQ(tree->events().HandlerCount("ATTACK_FINISH"), 1);
    tree->SendEvent("IDEL_FINISH");
    Frames(1);
    EXPECT_EQ(tree->status(), TaskStatus::Running);
    tree->SendEvent("ATTACK_FINISH");
    Frames(1);
    EXPECT_EQ(tree->status(), TaskStatus::Success);
    EXPECT_EQ(tree->events().HandlerCount("ATTACK_FINISH"), 0);
  }
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "BD start listen event: ATTACK_FINISH"));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "BD receive event: ATTACK_FINISH"));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "BD OnEnd remove listen event: ATTACK_FINISH"));
}

// An unset variable and the tree BD/Dummy both count as null, and only another tree gives success.
TEST_F(EventTasksTest, IsExternalTreeNotNull) {
  struct Case {
    // Pasted into the JSON as it stands, so the quotation marks are part of the text. For null the
    // whole value field is left out.
    const char* value;  // null: unset
    TaskStatus expected;
  };
  const Case cases[] = {{nullptr, TaskStatus::Failure}, {"\"BD/Dummy\"", TaskStatus::Failure},
                        {"\"BD/Test/Sub\"", TaskStatus::Success}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    const std::string value = c.value ? std::string(R"(, "value": )") + c.value : "";
    BehaviorTree* tree = AddTree(R"({"variables": [{"name": "sub", "type": "ExternalTree")" + value +
                                 R"(}], "root": {"task": "IsExternalTreeNotNull", "fields": {"tree": {"var": "sub"}}}})");
    Frames(1);
    EXPECT_EQ(tree->status(), c.expected);
  }
  // The dummy given as a loaded asset counts as the dummy too.
  BehaviorTree* tree = AddTree(R"({"variables": [{"name": "sub", "type": "ExternalTree"}],
      "root": {"task": "IsExternalTreeNotNull", "fields": {"tree": {"var": "sub"}}}})");
  // Here the variable holds the asset itself and not its path, so the task has to recognise the
  // dummy by what was loaded.
  tree->SetVariableValue("sub", eng::bt::ExternalTree{QuillframeFacade::RES().GetRes<eng::bt::BehaviorTreeAsset>("BD/Dummy"), ""});
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Failure);
}

// An unset tree must not stop the sequence: the dummy runs in its place and succeeds within the
// same frame, so the event after it is sent at once.
TEST_F(EventTasksTest, ExternalBehaviorTreeRunsTheDummyWhenUnset) {
  BehaviorTree* tree = AddTree(R"({"variables": [{"name": "sub", "type": "ExternalTree"}],
      "root": {"task": "Sequence", "children": [
        {"task": "ExternalBehaviorTree", "fields": {"externalTree": {"var": "sub"}}},
        {"task": "SendEventBD", "fields": {"eventKey": 0}}]}})");
  tree->RegisterEvent<>("PLAY_ALERT_EFFECT", [&] { got.push_back("after"); });
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"after"}));
  EXPECT_EQ(tree->status(), TaskStatus::Success);
}
