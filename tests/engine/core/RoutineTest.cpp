/*
 * Steps whole frames and checks when coroutines and delayed calls run, what ends them and what
 * gets logged. A routine runs up to its first wait inside StartCoroutine, so a per-frame counter
 * stands one above the number of frames stepped. Routines report through pointers to a test's
 * locals or through Events(), where FrameGuard shows the moment a frame is destroyed. Time
 * advances by the step given to StepFrames, which makes each expected frame number a matter of
 * arithmetic.
 */
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zs::test::core {
namespace {

using eng::Coroutine;
using eng::GameObject;
using eng::Time;

// Owns routines without recording anything itself.
class Host final : public eng::Component {};

Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }

// Records into Events() when a routine's frame is destroyed.
struct FrameGuard {
  std::string label;
  ~FrameGuard() { Events().push_back(label + ":frame-destroyed"); }
};

// The label is recorded only when the inner routine ends normally: an exception from it leaves
// through co_await and skips the push.
Coroutine Mark(eng::Coroutine inner, std::string label) {
  co_await std::move(inner);
  Events().push_back(label);
}

// The loop has no exit, so the guard goes only when the suspended frame is destroyed from outside.
// The count rises before each wait: it is 1 when StartCoroutine returns and 3 after two more
// frames.
Coroutine CountFrames(int* counter, std::string label) {
  FrameGuard guard{std::move(label)};
  for (;;) {
    ++*counter;
    co_await eng::NextFrame{};
  }
}

// ----------------------------------------------------------- wait table

// A routine started in the first frame's Start records the frame it resumed in.
struct WaitCase {
  // Becomes the gtest parameter name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // A factory and not a finished Coroutine, so that the routine is created inside the running test
  // with that test's result pointer.
  std::function<Coroutine(int* resumedAt)> routine;
  int expectedFrame;  // frames are 0.1 s long
};

// Makes gtest print the case's name instead of its raw bytes when a case fails.
std::ostream& operator<<(std::ostream& os, const WaitCase& c) { return os << c.name; }

// The unnamed argument only selects the overload. Every version writes the frame number straight
// after its wait, so the value is the frame of the resume.
Coroutine After(eng::NextFrame, int* at) {
  co_await eng::NextFrame{};
  *at = Time::frameCount();
}
Coroutine After(eng::WaitForSeconds w, int* at) {
  co_await w;
  *at = Time::frameCount();
}
Coroutine After(eng::WaitForSecondsRealtime w, int* at) {
  co_await w;
  *at = Time::frameCount();
}
Coroutine After(eng::WaitForEndOfFrame, int* at) {
  co_await eng::WaitForEndOfFrame{};
  *at = Time::frameCount();
}
// With frame 3 and a start in frame 1, the condition is false in frames 1 and 2 and first true in
// frame 3.
Coroutine AfterUntilFrame(int frame, int* at) {
  co_await eng::WaitUntil{[frame] { return Time::frameCount() >= frame; }};
  *at = Time::frameCount();
}
// The mirror of the one above: it waits as long as the condition is true, and 5 < 5 is false for
// the first time in frame 5.
Coroutine AfterWhileFrame(int frame, int* at) {
  co_await eng::WaitWhile{[frame] { return Time::frameCount() < frame; }};
  *at = Time::frameCount();
}

// A start at time 0.1 plus a wait of d resumes in the first frame whose time reaches 0.1 + d. For
// 0.7 that is 0.8, exactly frame 8, so rounding in the repeated sum of 0.1 must not push the
// resume to frame 9.
const WaitCase kWaitCases[] = {
    {"NextFrame", [](int* at) { return After(eng::NextFrame{}, at); }, 2},
    {"EndOfFrameIsTheSameFrame", [](int* at) { return After(eng::WaitForEndOfFrame{}, at); }, 1},
    // Scaled time is 0.1 at frame 1, so 0.25 s later is time 0.35: frame 4.
    {"WaitForSeconds", [](int* at) { return After(eng::WaitForSeconds{0.25f}, at); }, 4},
    {"WaitForSecondsZeroIsThisFramesRoutineSlot", [](int* at) { return After(eng::WaitForSeconds{0.0f}, at); }, 1},
    {"WaitForSecondsRealtime", [](int* at) { return After(eng::WaitForSecondsRealtime{0.25f}, at); }, 4},
    {"WaitForSecondsRealtimeOnExactFrameSums", [](int* at) { return After(eng::WaitForSecondsRealtime{0.7f}, at); },
     8},
    {"WaitUntil", [](int* at) { return AfterUntilFrame(3, at); }, 3},
    {"WaitWhile", [](int* at) { return AfterWhileFrame(5, at); }, 5},
};

class RoutineWaits : public CoreTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheExpectedFrame) {
  int resumedAt = 0;
  const WaitCase& c = GetParam();
  // The routine is made and started inside Start, which places its beginning in frame 1. Started
  // from the test body, it would begin before the first frame and the expected numbers would not
  // hold.
  MakeProbe("Host")->on.start = [&](Probe& p) { p.StartCoroutine(c.routine(&resumedAt)); };
  // Twelve frames go past the latest expected one, 8, so a late resume shows up as a wrong number
  // and a missing one as 0.
  StepFrames(12, 0.1);
  EXPECT_EQ(resumedAt, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Core, RoutineWaits, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- behaviour

using RoutineTest = CoreTest;

Coroutine SetAfter(eng::WaitForSeconds w, bool* flag) {
  co_await w;
  *flag = true;
}
Coroutine SetAfterRealtime(eng::WaitForSecondsRealtime w, bool* flag) {
  co_await w;
  *flag = true;
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeOnesGoOn) {
  Probe* host = MakeProbe("Host");
  bool scaled = false;
  bool realtime = false;
  bool scaledInvoke = false;
  bool realtimeInvoke = false;
  host->StartCoroutine(SetAfter(eng::WaitForSeconds{0.5f}, &scaled));
  host->StartCoroutine(SetAfterRealtime(eng::WaitForSecondsRealtime{0.5f}, &realtime));
  host->Invoke([&] { scaledInvoke = true; }, 0.5f);
  host->Invoke([&] { realtimeInvoke = true; }, 0.5f, eng::TimeBase::Realtime);
  Time::SetTimeScale(0.0f);
  // One second of real time passes, twice what each wait asks for, while scaled time stands still.
  StepFrames(10, 0.1);
  EXPECT_FALSE(scaled);
  EXPECT_FALSE(scaledInvoke);
  EXPECT_TRUE(realtime);
  EXPECT_TRUE(realtimeInvoke);
  Time::SetTimeScale(1.0f);
  // Five frames of 0.1 add just the 0.5 s of scaled time that the two held-back waits still need.
  StepFrames(5, 0.1);
  EXPECT_TRUE(scaled);
  EXPECT_TRUE(scaledInvoke);
}

Coroutine Child(std::string label) {
  Events().push_back(label + ":begin");
  co_await eng::NextFrame{};
  Events().push_back(label + ":end");
}

Coroutine Parent() {
  Events().push_back("parent:begin");
  co_await Child("child");
  Events().push_back("parent:after-child");
  co_await Child("second");
  Events().push_back("parent:end");
}

// Neither entering a child nor returning from it costs a frame. In the first step the child ends,
// the parent goes on and the second child begins, so two single-frame children take two frames in
// all.
TEST_F(RoutineTest, NestedRoutinesRunAtOnceAndResumeTheirParent) {
  Host* host = MakeHost();
  eng::CoroutineId id = host->StartCoroutine(Parent());
  EXPECT_NE(id, 0u);
  EXPECT_EQ(JoinedEvents(), "parent:begin child:begin");
  StepFrames(1);
  EXPECT_EQ(JoinedEvents(), "parent:begin child:begin child:end parent:after-child second:begin");
  StepFrames(1);
  EXPECT_EQ(JoinedEvents(),
            "parent:begin child:begin child:end parent:after-child second:begin second:end parent:end");
}

Coroutine Throws() {
  co_await eng::NextFrame{};
  throw std::runtime_error("child failed");
}

Coroutine Catches() {
  try {
    co_await Throws();
  } catch (const std::exception& e) {
    Events().push_back(std::string("caught:") + e.what());
  }
}

// Throws fails after its own wait, when no caller of StartCoroutine is on the stack any more. The
// exception must therefore be kept and rethrown from the parent's co_await, where the catch block
// sees it.
TEST_F(RoutineTest, ANestedRoutinesExceptionReachesItsParent) {
  Host* host = MakeHost();
  host->StartCoroutine(Catches());
  StepFrames(1);
  EXPECT_EQ(JoinedEvents(), "caught:child failed");
}

// Mark does not catch, so the child's exception passes through it and ends the whole routine. The
// log line carries both the message and the object's name, and a routine waiting on the failed one
// is still released.
TEST_F(RoutineTest, AnUncaughtExceptionEndsTheRoutineAndIsLogged) {
  LogCapture log;
  Probe* host = MakeProbe("Host");
  eng::CoroutineId id = host->StartCoroutine(Mark(Throws(), "not reached"));
  int frames = 0;
  // The id and the counter are parameters and not captures: the lambda object is a temporary gone
  // after this statement, while the coroutine frame keeps its own copies of parameters.
  eng::CoroutineId waiter = host->StartCoroutine(Mark(
      [](eng::CoroutineId awaited, int* counter) -> Coroutine {
        co_await eng::WaitForRoutine{awaited};
        *counter = Time::frameCount();
      }(id, &frames),
      "waiter:done"));
  EXPECT_NE(waiter, 0u);
  StepFrames(3);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "child failed")) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "'Host'"));
  EXPECT_EQ(JoinedEvents().find("not reached"), std::string::npos);
  EXPECT_NE(JoinedEvents().find("waiter:done"), std::string::npos);
}

Coroutine Immediate() { co_return; }

// Nothing is left to stop or wait for, so there is no id to give. A refused start also returns 0,
// which means 0 alone does not tell the two apart.
TEST_F(RoutineTest, ARoutineThatEndsAtOnceGetsIdZero) {
  Probe* host = MakeProbe("Host");
  EXPECT_EQ(host->StartCoroutine(Immediate()), 0u);
}

TEST_F(RoutineTest, StopCoroutineStopsItAndDestroysItsFrame) {
  Probe* host = MakeProbe("Host");
  int count = 0;
  eng::CoroutineId id = host->StartCoroutine(CountFrames(&count, "counter"));
  StepFrames(2);
  EXPECT_EQ(count, 3);
  // The frame goes within this call: its guard has already recorded the destruction before another
  // frame is stepped.
  host->StopCoroutine(id);
  EXPECT_NE(JoinedEvents().find("counter:frame-destroyed"), std::string::npos);
  StepFrames(2);
  EXPECT_EQ(count, 3);
}

// The id arrives by pointer because it is known only after StartCoroutine has returned. The first
// wait puts off reading it until the test has stored it.
Coroutine StopsItself(Probe* host, eng::CoroutineId* self, int* resumed) {
  co_await eng::NextFrame{};
  ++*resumed;
  // The routine is running here, so its frame cannot be destroyed under it. The stop takes hold at
  // the next wait, and the second increment is not reached.
  host->StopCoroutine(*self);
  co_await eng::NextFrame{};
  ++*resumed;
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndEndsAtItsNextWait) {
  Probe* host = MakeProbe("Host");
  eng::CoroutineId id = 0;
  int resumed = 0;
  id = host->StartCoroutine(StopsItself(host, &id, &resumed));
  StepFrames(3);
  EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, RoutinesDieWithTheirComponent) {
  Probe* host = MakeProbe("Host");
  int count = 0;
  host->StartCoroutine(CountFrames(&count, "counter"));
  // Destruction waits for the end of the frame, so the routine still gets one more turn: 1 at the
  // start, 2 in that frame, and no more after it.
  eng::Destroy(host);
  StepFrames(1);
  EXPECT_NE(JoinedEvents().find("counter:frame-destroyed"), std::string::npos);
  StepFrames(2);
  EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndCancelsInvokes) {
  Probe* host = MakeProbe("Host");
  int count = 0;
  int invoked = 0;
  host->StartCoroutine(CountFrames(&count, "counter"));
  // A delay and a rate of zero mean one call in each frame.
  host->InvokeRepeating([&] { ++invoked; }, 0.0f, 0.0f);
  StepFrames(1);
  // Deactivation ends both at once, without waiting for the frame's end. Activating the object
  // again brings neither back, so the counts stay at 2 and 1.
  host->gameObject().SetActive(false);
  EXPECT_NE(JoinedEvents().find("counter:frame-destroyed"), std::string::npos);
  EXPECT_FALSE(host->IsInvoking());
  host->gameObject().SetActive(true);
  StepFrames(2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(invoked, 1);
}

// Unlike deactivating the object, this leaves the routine running: one count at the start and one
// in each of two frames.
TEST_F(RoutineTest, DisablingTheComponentAloneKeepsRoutines) {
  Probe* host = MakeProbe("Host");
  int count = 0;
  host->StartCoroutine(CountFrames(&count, "counter"));
  host->SetEnabled(false);
  StepFrames(2);
  EXPECT_EQ(count, 3);
}

// The Coroutine exists before the call, but its body has not begun. A refusal therefore leaves the
// count at 0, and no guard has been built inside the frame.
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  LogCapture log;
  GameObject* go = GameObject::Create("Off");
  Probe* host = go->AddComponent<Probe>();
  go->SetActive(false);
  int count = 0;
  EXPECT_EQ(host->StartCoroutine(CountFrames(&count, "refused")), 0u);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "StartCoroutine")) << log.Dump();
}

// The routine is suspended when the reset comes; its locals must still be destroyed, as the
// guard's line proves.
TEST_F(RoutineTest, ResetDestroysPendingRoutineFrames) {
  Probe* host = MakeProbe("Host");
  int count = 0;
  host->StartCoroutine(CountFrames(&count, "counter"));
  eng::Runtime::Reset();
  EXPECT_NE(JoinedEvents().find("counter:frame-destroyed"), std::string::npos);
}

// The way game components write routines: members, a nested member routine,
// conditions over the component's own fields.
class Door final : public eng::Component {
 public:
  bool unlocked = false;
  bool opened = false;
  int slideFrames = 0;
  eng::CoroutineId Begin() { return StartCoroutine(Open()); }

 private:
  // The frame holds a plain pointer to this Door, in the condition as well as in the body. That
  // works because routines are destroyed together with their component.
  Coroutine Open() {
    co_await eng::WaitUntil{[this] { return unlocked; }};
    co_await eng::WaitForSeconds{0.2f};
    co_await Slide();
    opened = true;
  }
  // Each increment is followed by a wait, the third too, so the routine ends one frame after
  // slideFrames has reached 3.
  Coroutine Slide() {
    while (slideFrames < 3) {
      ++slideFrames;
      co_await eng::NextFrame{};
    }
  }
};

TEST_F(RoutineTest, MemberRoutinesSeeTheirComponent) {
  Door* door = GameObject::Create("Door")->AddComponent<Door>();
  EXPECT_NE(door->Begin(), 0u);
  StepFrames(5, 0.1);
  EXPECT_EQ(door->slideFrames, 0);
  // Time is 0.5 here. Frame 6 sees the door unlocked at 0.6, the 0.2 s wait ends in frame 8, and
  // frames 8, 9 and 10 raise slideFrames to 3. Frame 11 leaves the loop and sets opened.
  door->unlocked = true;
  StepFrames(5, 0.1);  // unlocked, 0.2 s, then three frames of sliding
  EXPECT_EQ(door->slideFrames, 3);
  EXPECT_FALSE(door->opened);
  StepFrames(1, 0.1);
  EXPECT_TRUE(door->opened);
}

// ---------------------------------------------------------- delayed calls

using InvokeTest = CoreTest;

TEST_F(InvokeTest, RepeatingCallsFollowTheirRateOnScaledTime) {
  Probe* host = MakeProbe("Host");
  int calls = 0;
  host->InvokeRepeating([&] { ++calls; }, 0.25f, 0.5f, eng::TimeBase::Scaled, "tick");
  EXPECT_TRUE(host->IsInvoking("tick"));
  StepFrames(2, 0.1);  // time 0.2
  EXPECT_EQ(calls, 0);
  StepFrames(1, 0.1);  // 0.3: the first call (due 0.25)
  EXPECT_EQ(calls, 1);
  StepFrames(5, 0.1);  // 0.8: the second (due 0.75)
  EXPECT_EQ(calls, 2);
  // The third call would be due at 1.25, well within the ten frames stepped below, which run to
  // 1.8.
  host->CancelInvoke("tick");
  EXPECT_FALSE(host->IsInvoking());
  StepFrames(10, 0.1);
  EXPECT_EQ(calls, 2);
}

TEST_F(InvokeTest, OneShotCallHappensOnceAndCancelByIdWorks) {
  Probe* host = MakeProbe("Host");
  int a = 0;
  int b = 0;
  // Both calls share one due time and have no name, so only the returned id can tell them apart.
  host->Invoke([&] { ++a; }, 0.1f);
  eng::InvokeId cancelled = host->Invoke([&] { ++b; }, 0.1f);
  host->CancelInvoke(cancelled);
  StepFrames(5, 0.1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(InvokeTest, CallsAreCancelledWithTheirComponent) {
  Probe* host = MakeProbe("Host");
  // The repeating call shares ownership of the counter, so it does not rely on a local of the
  // test.
  auto calls = std::make_shared<int>(0);
  host->InvokeRepeating([calls] { ++*calls; }, 0.0f, 0.0f);
  StepFrames(2);
  eng::Destroy(host);
  StepFrames(3);
  EXPECT_EQ(*calls, 3);  // the two frames, and the one in which it was destroyed
}

// Both calls are due in the same frame, and the throwing one was added first. The second must
// still run in that frame, and the error line names the failed call by the name it was given.
TEST_F(InvokeTest, AThrowingCallIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  Probe* host = MakeProbe("Host");
  int later = 0;
  host->Invoke([] { throw std::runtime_error("invoke broke"); }, 0.0f, eng::TimeBase::Scaled, "broken");
  host->Invoke([&] { ++later; }, 0.0f);
  StepFrames(1);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "invoke broke")) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "'broken'"));
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace zs::test::core
