/*
 * Checks the message bus: handlers are registered under a name, and a broadcast calls them in
 * order with typed arguments. The first handler fixes the signature of its name, and a later add,
 * remove or broadcast that does not fit throws. A later broadcast is held until the end of the
 * frame, at most one per name, and goes to whoever is registered by then. The tests use recorders
 * that write into one shared log, and scripted handlers that change the bus, or throw, in the
 * middle of a delivery.
 */
#include "game/framework/QFNotification.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeNotifyDummyWrap.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Empty component whose one use is to be the host handed to the bus; the tests destroy its object
// to see what becomes of pending deliveries.
class HostComponent : public eng::Component {};

// Writes "<id>:<what it got>" for every call into a shared log.
class Recorder {
 public:
  Recorder(std::vector<std::string>& log, std::string id) : mLog(log), mId(std::move(id)) {}
  void OnNone() { mLog.push_back(mId); }
  void OnOther() { mLog.push_back(mId + "/other"); }
  void OnInt(int value) { mLog.push_back(mId + ":" + std::to_string(value)); }
  void OnText(const std::string& text) { mLog.push_back(mId + ":" + text); }
  void OnTextByValue(std::string text) { mLog.push_back(mId + ":" + text); }
  void OnTextDelay(const std::string& text, float delay) {
    // The delay is logged in whole tenths to keep float formatting out of the expected text: 1.5
    // becomes 15.
    mLog.push_back(mId + ":" + text + "@" + std::to_string(static_cast<int>(delay * 10)));
  }
  void OnThree(int a, float b, const std::string& c) {
    mLog.push_back(mId + ":" + std::to_string(a) + "," + std::to_string(static_cast<int>(b)) + "," + c);
  }
  void OnConst() const { mLog.push_back(mId + "/const"); }

 private:
  std::vector<std::string>& mLog;
  std::string mId;
};

// A handler that runs a scripted action when called.
class Actor {
 public:
  // Read anew at each call, so a test can swap it between two broadcasts without registering the
  // handler again.
  std::function<void()> action;
  void OnNone() { action(); }
};

class QFNotificationTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    hostObject = eng::GameObject::Create("QuillframeHolder");
    host = hostObject->AddComponent<HostComponent>();
    bus = std::make_unique<QFNotification>(host);
  }
  void TearDown() override {
    // Drops the bus before the base class tears the framework down, the reverse of the order in
    // SetUp.
    bus.reset();
    FrameworkTest::TearDown();
  }

  eng::GameObject* hostObject = nullptr;
  HostComponent* host = nullptr;
  std::unique_ptr<QFNotification> bus;
  // Declared before the recorders, which keep a reference to it, so it is built first and
  // destroyed last.
  std::vector<std::string> log;
  Recorder a{log, "a"};
  Recorder b{log, "b"};
  Recorder c{log, "c"};
};

using Log = std::vector<std::string>;

TEST_F(QFNotificationTest, BroadcastCallsHandlersInRegistrationOrder) {
  // Registered as b, a, c so that the expected order cannot come from sorting by name or by
  // address.
  bus->AddListener("m23", &b, &Recorder::OnInt);
  bus->AddListener("m23", &a, &Recorder::OnInt);
  bus->AddListener("m23", &c, &Recorder::OnInt);
  bus->Broadcast("m23", 2);
  EXPECT_EQ(log, (Log{"b:2", "a:2", "c:2"}));
}

TEST_F(QFNotificationTest, BroadcastCarriesUpToThreeTypedArguments) {
  bus->AddListener("m6", &a, &Recorder::OnTextDelay);
  bus->AddListener("three", &b, &Recorder::OnThree);
  bus->Broadcast("m6", std::string("hi"), 1.5f);
  // The literal "x" is delivered as a string, and the other two arguments match int and float
  // exactly, as the bus requires.
  bus->Broadcast("three", 7, 2.0f, "x");
  EXPECT_EQ(log, (Log{"a:hi@15", "b:7,2,x"}));
}

TEST_F(QFNotificationTest, StringLiteralsReachStringHandlersByValueOrReference) {
  bus->AddListener("m4", &a, &Recorder::OnText);
  bus->AddListener("m4", &b, &Recorder::OnTextByValue);
  bus->Broadcast("m4", "Error_05");
  const char* pointer = "Error_04";
  // A pointer variable must be turned into a string just like a literal, or this call would count
  // as another signature and throw.
  bus->Broadcast("m4", pointer);
  EXPECT_EQ(log, (Log{"a:Error_05", "b:Error_05", "a:Error_04", "b:Error_04"}));
}

TEST_F(QFNotificationTest, ConstMethodsAndFreeFunctionsAreHandlersToo) {
  static int freeCalls = 0;
  // The counter is static because a plain function cannot capture a local. It is reset so that
  // running the test again in the same process starts from zero.
  freeCalls = 0;
  struct Free {
    static void OnNone() { ++freeCalls; }
  };
  const Recorder& constA = a;
  bus->AddListener("m7", &constA, &Recorder::OnConst);
  bus->AddListener("m7", &Free::OnNone);
  bus->Broadcast("m7");
  bus->RemoveListener("m7", &Free::OnNone);
  bus->Broadcast("m7");
  EXPECT_EQ(log, (Log{"a/const", "a/const"}));
  EXPECT_EQ(freeCalls, 1);
}

// A name with no handlers has no signature to violate, so a broadcast of any arguments passes.
// Removing the last handler also forgets the signature: m23 had taken an int, yet the empty and
// the string broadcasts do not throw. Removing once more is harmless too.
TEST_F(QFNotificationTest, NameWithoutHandlersIsSilentForEveryArity) {
  EXPECT_NO_THROW(bus->Broadcast("m1"));
  EXPECT_NO_THROW(bus->Broadcast("m1", 1, 2.0f, std::string("x")));
  bus->AddListener("m23", &a, &Recorder::OnInt);
  bus->RemoveListener("m23", &a, &Recorder::OnInt);
  EXPECT_FALSE(bus->HasEvent("m23"));
  EXPECT_NO_THROW(bus->Broadcast("m23"));
  EXPECT_NO_THROW(bus->Broadcast("m23", std::string("text")));
  EXPECT_NO_THROW(bus->RemoveListener("m23", &a, &Recorder::OnInt));
  EXPECT_TRUE(log.empty());
}

TEST_F(QFNotificationTest, NamesAreCaseSensitive) {
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->Broadcast("M1");
  EXPECT_TRUE(log.empty());
}

TEST_F(QFNotificationTest, SameHandlerTwiceIsCalledTwiceAndRemovedOnceAtATime) {
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->Broadcast("m1");
  bus->RemoveListener("m1", &a, &Recorder::OnNone);
  bus->Broadcast("m1");
  // Two calls from the first broadcast and one from the second.
  EXPECT_EQ(log, (Log{"a", "a", "a"}));
  EXPECT_EQ(bus->GetListenerCount("m1"), 1);
}

// A registration is identified by object and method together: the other method on the same object
// and the same method on another object both stay.
TEST_F(QFNotificationTest, RemoveListenerTakesExactlyThatObjectAndMethod) {
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->AddListener("m1", &a, &Recorder::OnOther);
  bus->AddListener("m1", &b, &Recorder::OnNone);
  bus->RemoveListener("m1", &a, &Recorder::OnNone);
  bus->RemoveListener("m1", &c, &Recorder::OnNone);  // never registered: no change
  bus->Broadcast("m1");
  EXPECT_EQ(log, (Log{"a/other", "b"}));
}

TEST_F(QFNotificationTest, RemoveListenerDropsTheLastEqualRegistration) {
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->AddListener("m1", &b, &Recorder::OnNone);
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->RemoveListener("m1", &a, &Recorder::OnNone);
  bus->Broadcast("m1");
  // Of a, b, a the last entry is removed. Taking the first equal one instead would leave b, a.
  EXPECT_EQ(log, (Log{"a", "b"}));
}

// A broadcast runs over the handlers present when it began, so changes made by a handler take
// effect from the next broadcast on.
TEST_F(QFNotificationTest, HandlerAddedDuringBroadcastWaitsForTheNextOne) {
  Actor adder;
  adder.action = [&] {
    log.push_back("adder");
    bus->AddListener("m1", &c, &Recorder::OnNone);
  };
  bus->AddListener("m1", &adder, &Actor::OnNone);
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->Broadcast("m1");
  EXPECT_EQ(log, (Log{"adder", "a"}));
  log.clear();
  // Without this swap the handler would register c again at each broadcast.
  adder.action = [&] { log.push_back("adder"); };
  bus->Broadcast("m1");
  EXPECT_EQ(log, (Log{"adder", "a", "c"}));
}

TEST_F(QFNotificationTest, HandlerRemovedDuringBroadcastIsStillCalledByIt) {
  Actor remover;
  remover.action = [&] {
    log.push_back("remover");
    bus->RemoveListener("m1", &b, &Recorder::OnNone);
  };
  bus->AddListener("m1", &remover, &Actor::OnNone);
  bus->AddListener("m1", &b, &Recorder::OnNone);
  bus->Broadcast("m1");
  // Removing a handler does not cancel the broadcast under way, so its object must stay usable
  // until that broadcast has ended.
  EXPECT_EQ(log, (Log{"remover", "b"}));
  log.clear();
  bus->Broadcast("m1");
  EXPECT_EQ(log, (Log{"remover"}));
}

TEST_F(QFNotificationTest, CleanupDuringBroadcastDoesNotCutItShort) {
  Actor wiper;
  wiper.action = [&] { bus->Cleanup(); };
  bus->AddListener("m1", &wiper, &Actor::OnNone);
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->Broadcast("m1");
  // The name is wiped by the first handler, yet the second is still called, because the running
  // broadcast does not read the live table.
  EXPECT_EQ(log, (Log{"a"}));
  EXPECT_FALSE(bus->HasEvent("m1"));
}

TEST_F(QFNotificationTest, ThrowingHandlerEndsTheBroadcast) {
  Actor thrower;
  thrower.action = [] { throw std::runtime_error("boom"); };
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->AddListener("m1", &thrower, &Actor::OnNone);
  bus->AddListener("m1", &b, &Recorder::OnNone);
  // The exception leaves Broadcast unhandled, so handlers after the throwing one are not called;
  // here b gets nothing.
  EXPECT_THROW(bus->Broadcast("m1"), std::runtime_error);
  EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(QFNotificationTest, HandlerOfADestroyedComponentIsSkipped) {
  struct Listener : eng::Component {
    int calls = 0;
    void OnNone() { ++calls; }
  };
  auto* object = eng::GameObject::Create("Listener");
  auto* listener = object->AddComponent<Listener>();
  bus->AddListener("m1", listener, &Listener::OnNone);
  bus->Broadcast("m1");
  EXPECT_EQ(listener->calls, 1);
  // The listener was never unregistered. The bus has to notice by itself that the component is
  // gone and pass over it; calling the method would touch a destroyed object.
  eng::DestroyImmediate(object);
  EXPECT_NO_THROW(bus->Broadcast("m1"));
}

// One call that must be refused: setup registers the handler that fixes the signature, act makes
// the call that does not fit, isListenerError tells which of the two exception types is due, and
// text is its whole message.
struct MismatchCase {
  const char* label;
  std::function<void(QFNotification&, Recorder&)> setup;
  std::function<void(QFNotification&, Recorder&)> act;
  bool isListenerError;
  std::string text;
};

class QFNotificationMismatchTest : public QFNotificationTest,
                                   public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(QFNotificationMismatchTest, ThrowsTheExactTextAndChangesNothing) {
  const MismatchCase& param = GetParam();
  param.setup(*bus, a);
  // Sums both names because a case uses one or the other. The same sum afterwards shows that the
  // refused call neither added nor removed a handler.
  const int before = bus->GetListenerCount("m23") + bus->GetListenerCount("m1");
  try {
    param.act(*bus, a);
    FAIL() << "no exception";
  } catch (const QFNotification::ListenerException& e) {
    EXPECT_TRUE(param.isListenerError);
    EXPECT_EQ(std::string(e.what()), param.text);
  } catch (const QFNotification::BroadcastException& e) {
    EXPECT_FALSE(param.isListenerError);
    EXPECT_EQ(std::string(e.what()), param.text);
  }
  EXPECT_EQ(bus->GetListenerCount("m23") + bus->GetListenerCount("m1"), before);
  // The signature has to be checked before the first handler runs, so a refused broadcast leaves
  // nothing in the log.
  EXPECT_TRUE(log.empty());
}

void AddNone(QFNotification& bus, Recorder& r) { bus.AddListener("m1", &r, &Recorder::OnNone); }
void AddInt(QFNotification& bus, Recorder& r) { bus.AddListener("m23", &r, &Recorder::OnInt); }

// In the messages a const string reference appears as plain string, since const and reference are
// not part of the signature. Numbers are not converted: 1.5 is a double and does not fit a float
// handler, although "text" does fit the string one. The labels become test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, QFNotificationMismatchTest,
    ::testing::Values(
        MismatchCase{"AddIntOnNoArgs", AddNone,
                     [](QFNotification& bus, Recorder& r) { bus.AddListener("m1", &r, &Recorder::OnInt); }, true,
                     "Attempting to add listener with inconsistent signature for event type m1. Current listeners "
                     "have type QFNotificationCallback<> and listener being added has type "
                     "QFNotificationCallback<int>"},
        MismatchCase{"AddTextOnInt", AddInt,
                     [](QFNotification& bus, Recorder& r) { bus.AddListener("m23", &r, &Recorder::OnText); },
                     true,
                     "Attempting to add listener with inconsistent signature for event type m23. Current "
                     "listeners have type QFNotificationCallback<int> and listener being added has type "
                     "QFNotificationCallback<string>"},
        MismatchCase{"RemoveNoArgsFromInt", AddInt,
                     [](QFNotification& bus, Recorder& r) { bus.RemoveListener("m23", &r, &Recorder::OnNone); },
                     true,
                     "Attempting to remove listener with inconsistent signature for event type m23. Current "
                     "listeners have type QFNotificationCallback<int> and listener being removed has type "
                     "QFNotificationCallback<>"},
        MismatchCase{"BroadcastNoArgsToInt", AddInt, [](QFNotification& bus, Recorder&) { bus.Broadcast("m23"); },
                     false, "Broadcasting message \"m23\" but listeners have a different signature than the "
                            "broadcaster."},
        MismatchCase{"BroadcastTextToInt", AddInt,
                     [](QFNotification& bus, Recorder&) { bus.Broadcast("m23", std::string("2")); }, false,
                     "Broadcasting message \"m23\" but listeners have a different signature than the "
                     "broadcaster."},
        MismatchCase{"BroadcastIntToNoArgs", AddNone, [](QFNotification& bus, Recorder&) { bus.Broadcast("m1", 1); },
                     false, "Broadcasting message \"m1\" but listeners have a different signature than the "
                            "broadcaster."},
        MismatchCase{"BroadcastDoubleToFloat",
                     [](QFNotification& bus, Recorder& r) { bus.AddListener("m23", &r, &Recorder::OnTextDelay); },
                     [](QFNotification& bus, Recorder&) { bus.Broadcast("m23", "text", 1.5); }, false,
                     "Broadcasting message \"m23\" but listeners have a different signature than the "
                     "broadcaster."}),
    [](const ::testing::TestParamInfo<MismatchCase>& info) { return std::string(info.param.label); });

// Pending requests are kept by name alone. The first one wins with its arguments, and further ones
// for that name are dropped whatever they carry, until the delivery has taken place.
TEST_F(QFNotificationTest, LaterBroadcastDeliversOnceAtFrameEndWithTheFirstArguments) {
  bus->AddListener("m4", &a, &Recorder::OnText);
  bus->LaterBroadcast("m4", "Error_04");
  bus->LaterBroadcast("m4", "Error_05");
  bus->LaterBroadcast("m4");  // another arity is dropped as well
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(bus->IsLaterBroadcastPending("m4"));
  zs::test::StepFrames(1);
  EXPECT_EQ(log, (Log{"a:Error_04"}));
  EXPECT_FALSE(bus->IsLaterBroadcastPending("m4"));

  // The name is free again after its delivery, so this request is accepted. Stepping two frames
  // also shows that it is delivered once and not repeated.
  bus->LaterBroadcast("m4", "Error_07");
  zs::test::StepFrames(2);
  EXPECT_EQ(log, (Log{"a:Error_04", "a:Error_07"}));
}

TEST_F(QFNotificationTest, LaterBroadcastKeepsACopyOfItsArguments) {
  bus->AddListener("m4", &a, &Recorder::OnText);
  {
    std::string text = "first";
    bus->LaterBroadcast("m4", text);
    // The variable is changed and then goes out of scope before the frame ends, so a stored
    // reference would deliver the wrong text or read a dead string.
    text = "changed";
  }
  zs::test::StepFrames(1);
  EXPECT_EQ(log, (Log{"a:first"}));
}

TEST_F(QFNotificationTest, LaterBroadcastAskedDuringItsOwnDeliveryIsDropped) {
  Actor again;
  again.action = [&] {
    log.push_back("delivered");
    // The name still counts as pending while its handlers run, so this request is dropped. That
    // keeps a handler that asks for its own message from setting off a delivery on each following
    // frame.
    bus->LaterBroadcast("m38");
  };
  bus->AddListener("m38", &again, &Actor::OnNone);
  bus->LaterBroadcast("m38");
  zs::test::StepFrames(3);
  EXPECT_EQ(log, (Log{"delivered"}));
}

TEST_F(QFNotificationTest, LaterBroadcastReachesTheListenersRegisteredByFrameEnd) {
  bus->AddListener("m48", &a, &Recorder::OnNone);
  bus->LaterBroadcast("m48");
  // Cleanup drops the listeners but not the pending request. The handlers are looked up at
  // delivery, so b, registered after the request, gets the message and a does not.
  bus->Cleanup();
  bus->AddListener("m48", &b, &Recorder::OnNone);
  zs::test::StepFrames(1);
  EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(QFNotificationTest, LaterBroadcastsOfDifferentNamesAreEachDelivered) {
  bus->AddListener("m40", &a, &Recorder::OnNone);
  bus->AddListener("m49", &b, &Recorder::OnNone);
  bus->LaterBroadcast("m40");
  bus->LaterBroadcast("m49");
  // Dropped, as m40 is already pending. The two names are then delivered in the order they were
  // first asked for.
  bus->LaterBroadcast("m40");
  zs::test::StepFrames(1);
  EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(QFNotificationTest, LaterBroadcastWithoutAHostIsStillDeliveredAtFrameEnd) {
  // Built without a component to tie the delivery to. It must still wait for the end of the frame
  // and merge the two requests into one.
  QFNotification hostless;
  hostless.AddListener("m3", &a, &Recorder::OnNone);
  hostless.LaterBroadcast("m3");
  hostless.LaterBroadcast("m3");
  EXPECT_TRUE(log.empty());
  zs::test::StepFrames(1);
  EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(QFNotificationTest, DeliveryThatThrowsDoesNotLeaveItsNamePending) {
  zs::test::LogCapture capture;
  Actor thrower;
  int calls = 0;
  thrower.action = [&] {
    ++calls;
    throw std::runtime_error("handler failed");
  };
  bus->AddListener("m44", &thrower, &Actor::OnNone);
  bus->LaterBroadcast("m44");
  zs::test::StepFrames(1);
  // The pending mark must be cleared even when a handler throws. If it stayed, the second request
  // would be dropped as a duplicate and calls would end at 1.
  EXPECT_FALSE(bus->IsLaterBroadcastPending("m44"));
  bus->LaterBroadcast("m44");
  zs::test::StepFrames(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(QFNotificationTest, HostDestroyedBeforeFrameEndDoesNotLeaveItsNamePending) {
  bus->AddListener("m42", &a, &Recorder::OnNone);
  bus->LaterBroadcast("m42");
  eng::DestroyImmediate(hostObject);
  // The delivery is lost with its host, so the name has to be released at that point, or it would
  // be blocked for good.
  EXPECT_FALSE(bus->IsLaterBroadcastPending("m42"));
  bus->LaterBroadcast("m42");
  zs::test::StepFrames(1);
  // One entry, from the second request: the bus goes on working after its host is gone, and the
  // lost delivery is not made up for.
  EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(QFNotificationTest, BusGoneBeforeFrameEndDeliversNothing) {
  bus->AddListener("m45", &a, &Recorder::OnNone);
  bus->LaterBroadcast("m45");
  QFNotification hostless;
  hostless.AddListener("m45", &b, &Recorder::OnNone);
  hostless.LaterBroadcast("m45");
  // Destroys the bus while its request is pending. The delivery must not touch the dead bus, while
  // the hostless one, still alive, gets its own through in the same frame.
  bus.reset();
  zs::test::StepFrames(1);
  EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(QFNotificationTest, CleanupDropsEveryNameButThePermanentOnes) {
  bus->AddListener("m1", &a, &Recorder::OnNone);
  bus->AddListener("m23", &a, &Recorder::OnInt);
  bus->AddListener("m2", &b, &Recorder::OnNone);
  // Marks the name and not a handler: whatever is registered under m2 survives the cleanup and
  // still answers below.
  bus->MarkAsPermanent("m2");
  bus->Cleanup();
  EXPECT_FALSE(bus->HasEvent("m1"));
  EXPECT_FALSE(bus->HasEvent("m23"));
  bus->Broadcast("m1");
  bus->Broadcast("m2");
  EXPECT_EQ(log, (Log{"b"}));
  // After the wipe a name takes handlers of any type again.
  EXPECT_NO_THROW(bus->AddListener("m1", &a, &Recorder::OnInt));
}

TEST_F(QFNotificationTest, PrintEventTableListsEveryName) {
  zs::test::LogCapture capture;
  bus->AddListener("m23", &a, &Recorder::OnInt);
  bus->PrintEventTable();
  EXPECT_TRUE(capture.Contains(eng::LogType::Info, "\t\t\t=== MESSENGER PrintEventTable ==="));
  // Each name is printed with its handler type, in the same notation as in the mismatch messages.
  EXPECT_TRUE(capture.Contains(eng::LogType::Info, "\t\t\tm23\t\tQFNotificationCallback<int>"));
}

TEST_F(QFNotificationTest, DummyWrapDoesNothing) {
  QuillframeNotifyDummyWrap dummy;
  dummy.AddListener("m1", &a, &Recorder::OnNone);
  dummy.Broadcast("m1");
  dummy.Broadcast("m23", 2);
  dummy.LaterBroadcast("m1");
  dummy.LaterBroadcast("m4", "text");
  // On the real bus this would throw, as m1 was added above with a handler without arguments. The
  // dummy kept nothing, so there is no signature to compare.
  EXPECT_NO_THROW(dummy.RemoveListener("m1", &a, &Recorder::OnInt));
  zs::test::StepFrames(1);
  EXPECT_FALSE(dummy.HasEvent("m1"));
  EXPECT_TRUE(log.empty());
}

// The table names a handler type for each of these events, and it must equal the type the bus
// derives from a method: string and float, int, and no arguments. If the two differed, a handler
// written to the table would not fit the signature the bus checks.
TEST_F(QFNotificationTest, HandlersBuiltFromTheEventTableTypesMatchIt) {
  EXPECT_EQ(QFNotification::QFNotificationCallback(&a, &Recorder::OnTextDelay).type(),
            *NotifyConfig::GetHandlerType(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY));
  EXPECT_EQ(QFNotification::QFNotificationCallback(&a, &Recorder::OnInt).type(),
            *NotifyConfig::GetHandlerType(NotifyConfig::GAME_TAP_UI_WEAPON_ICON));
  EXPECT_EQ(QFNotification::QFNotificationCallback(&a, &Recorder::OnNone).type(),
            *NotifyConfig::GetHandlerType(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED));
}

}  // namespace
