/*
 * Pins down the frame loop: the order of its slots, the clock and its fixed steps, the order and
 * lifetime of systems, and what happens on exceptions, pause, quit and reset. Most tests let
 * probes and systems append to one shared event list, step some frames and compare the joined list
 * with the expected text. Events from the preparation are cleared before the part that counts. The
 * clock is checked with a table of cases instead, each giving one frame's input and the values it
 * must produce.
 */
#include "engine/core/Coroutine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace zs::test::core {
namespace {

using eng::GameObject;
using eng::Runtime;
using eng::Time;

// Leaves one entry per slot, which shows where the system slots fall between the component hooks.
class RecordingSystem : public eng::FrameSystem {
 public:
  void OnInput() override { Events().push_back("sys:OnInput"); }
  void OnFixedStep() override { Events().push_back("sys:OnFixedStep"); }
  void OnTweens() override { Events().push_back("sys:OnTweens"); }
  void OnAnimators() override { Events().push_back("sys:OnAnimators"); }
  void OnRender() override { Events().push_back("sys:OnRender"); }
  void OnEndOfFrame() override { Events().push_back("sys:OnEndOfFrame"); }
};

// Its two entries mark where each wait ends: the first after the Updates, the second after
// rendering, within the same frame.
eng::Coroutine RoutineThenEndOfFrame() {
  co_await eng::NextFrame{};
  Events().push_back("routine");
  co_await eng::WaitForEndOfFrame{};
  Events().push_back("eof");
}

using FrameTest = CoreTest;

TEST_F(FrameTest, SlotsRunInFrameOrder) {
  Probe* a = MakeProbe("A");
  a->recordFixedAndLate = true;
  Probe* b = MakeProbe("B");
  eng::SceneManager::RegisterScene("S", [](eng::Scene&) { Events().push_back("scene-build"); });
  // Lets both probes run their Start here, so that the measured frame below contains none.
  StepFrames(1, 0.02);
  Runtime::instance().GetSystem<RecordingSystem>();
  a->StartCoroutine(RoutineThenEndOfFrame());
  // Even with no delay the call waits for its slot in the frame. Had it run here, the clearing
  // below would have wiped its entry.
  a->Invoke([] { Events().push_back("invoke"); }, 0.0f);
  // B is marked before the frame begins, so it gets no Update, and its teardown comes after the
  // end-of-frame slot.
  eng::Destroy(&b->gameObject());
  eng::SceneManager::LoadScene("S", eng::LoadSceneMode::Additive);
  Events().clear();

  StepFrames(1, 0.02);
  EXPECT_EQ(JoinedEvents(),
            "sys:OnInput A:FixedUpdate sys:OnFixedStep A:Update routine invoke A:LateUpdate sys:OnTweens "
            "sys:OnAnimators sys:OnRender eof sys:OnEndOfFrame B:OnDisable B:OnDestroy scene-build");
}

// ------------------------------------------------------------------ time

struct ClockCase {
  const char* name;
  float timeScale;
  // Real seconds given to the frame, before time scale and clamping.
  double realDt;
  // Expected game time of the frame, after both.
  float deltaTime;
  int fixedSteps;
};

// GoogleTest prints parameters through this operator, so a failure shows the case name.
std::ostream& operator<<(std::ostream& os, const ClockCase& c) { return os << c.name; }

// A fixed step is 0.02 seconds. HalfSpeed turns 0.1 into 0.05, which holds two steps and leaves
// 0.01 over. The long frame is clamped from 1.0 to a third of a second, which would hold 16 steps,
// but the cap stops at 8.
const ClockCase kClockCases[] = {
    {"OneFixedStep", 1.0f, 0.02, 0.02f, 1},
    {"FiveFixedSteps", 1.0f, 0.1, 0.1f, 5},
    {"HalfSpeed", 0.5f, 0.1, 0.05f, 2},
    {"LongFrameIsClampedAndStepsCapped", 1.0f, 1.0, 1.0f / 3.0f, 8},
    {"StoppedTime", 0.0f, 0.1, 0.0f, 0},
};

class FrameClock : public CoreTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FrameClock, ScalesClampsAndSteps) {
  const ClockCase& c = GetParam();
  int steps = 0;
  // Starts as true so that the stopped case, which runs no fixed step, passes too; one wrong step
  // turns it false for good.
  bool fixedDeltaSeen = true;
  Probe* p = MakeProbe("A");
  p->on.fixedUpdate = [&](Probe&) {
    ++steps;
    fixedDeltaSeen = fixedDeltaSeen && Time::inFixedTimeStep() && Time::deltaTime() == Time::FIXED_DELTA_TIME;
  };
  Time::SetTimeScale(c.timeScale);
  StepFrames(1, c.realDt);
  EXPECT_FLOAT_EQ(Time::deltaTime(), c.deltaTime);
  // Unscaled and real time ignore the clamp: the long frame reports the full 1.0 here but only a
  // third as deltaTime.
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(c.realDt));
  EXPECT_FLOAT_EQ(Time::time(), c.deltaTime);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), c.realDt);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_EQ(steps, c.fixedSteps);
  EXPECT_TRUE(fixedDeltaSeen);
  EXPECT_FALSE(Time::inFixedTimeStep());
}

INSTANTIATE_TEST_SUITE_P(Core, FrameClock, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, NegativeTimeScaleIsTakenAsZero) {
  Time::SetTimeScale(-2.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(FrameTest, FixedStepsCarryTheRemainderAcrossFrames) {
  int steps = 0;
  MakeProbe("A")->on.fixedUpdate = [&](Probe&) { ++steps; };
  StepFrames(60);  // one second at 60 frames a second
  // One frame of 1/60 second is shorter than a 0.02 step, so without the carried remainder no step
  // would ever run. With it, one second gives 1 / 0.02 = 50.
  EXPECT_EQ(steps, 50);
}

// --------------------------------------------------------------- systems

class OrderedSystem : public eng::FrameSystem {
 public:
  int order() const override { return mOrder; }
  void OnInput() override { Events().push_back("order:" + std::to_string(mOrder)); }
  ~OrderedSystem() override { ++destroyed; }
  // Shared by all derived systems and kept between tests, so a test sets it to zero before
  // counting.
  static inline int destroyed = 0;

 protected:
  explicit OrderedSystem(int order) : mOrder(order) {}

 private:
  int mOrder;
};
struct Late : OrderedSystem {
  Late() : OrderedSystem(10) {}
};
struct Early : OrderedSystem {
  Early() : OrderedSystem(-5) {}
};
struct Middle : OrderedSystem {
  Middle() : OrderedSystem(0) {}
};

TEST_F(FrameTest, SystemsAreMadeOnceRunByOrderAndDieWithReset) {
  // The systems are requested in the order 10, -5, 0, so that creation order cannot pass for
  // sorted order.
  Late& late = Runtime::instance().GetSystem<Late>();
  Runtime::instance().GetSystem<Early>();
  Runtime::instance().GetSystem<Middle>();
  EXPECT_EQ(&Runtime::instance().GetSystem<Late>(), &late);
  StepFrames(1);
  EXPECT_EQ(JoinedEvents(), "order:-5 order:0 order:10");
  OrderedSystem::destroyed = 0;
  // Destroys the systems, so the reference late must not be used from here on.
  Runtime::Reset();
  EXPECT_EQ(OrderedSystem::destroyed, 3);
  EXPECT_EQ(Runtime::instance().FindSystem<Late>(), nullptr);
}

// ------------------------------------------------------------ exceptions

TEST_F(FrameTest, AnExceptionInOneUpdateIsLoggedAndOthersGoOn) {
  LogCapture log;
  MakeProbe("A");
  // Stands between A and B, so B's Update shows that the loop goes on after the throw. The second
  // frame shows that the thrower is still updated.
  MakeProbe("Thrower")->on.update = [](Probe&) { throw std::runtime_error("boom"); };
  MakeProbe("B");
  Events().clear();
  StepFrames(2);
  EXPECT_EQ(JoinedEvents(),
            "A:Start Thrower:Start B:Start A:Update Thrower:Update B:Update A:Update Thrower:Update B:Update");
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Update on 'Thrower': boom")) << log.Dump();
}

TEST_F(FrameTest, AnExceptionInAwakeIsLoggedAndTheObjectStillWorks) {
  LogCapture log;
  // Throws an int, which carries no message, so only the hook and the object name are looked for
  // in the log.
  MakeProbe("A", {.awake = [](Probe&) { throw 42; }});
  StepFrames(1);
  EXPECT_EQ(JoinedEvents(), "A:Awake A:OnEnable A:Start A:Update");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Awake on 'A'")) << log.Dump();
}

// ---------------------------------------------------------- quit, pause

class QuitTest : public CoreTest {
 protected:
  // Prepares three states: A is active, B has woken but is inactive, and C has never woken. The
  // quit, pause and reset hooks treat them differently.
  void SetUp() override {
    CoreTest::SetUp();
    MakeProbe("A");
    Probe* b = MakeProbe("B");
    b->recordUpdate = false;
    StepFrames(1);
    b->gameObject().SetActive(false);  // woken, then inactive
    GameObject* c = GameObject::Create("C");
    c->SetActive(false);
    c->AddComponent<Probe>();  // never woken
    Events().clear();
  }
};

TEST_F(QuitTest, RequestQuitReachesEveryComponentAtFrameEnd) {
  // Only records the wish; quitting begins at the end of the next frame, so A still gets its
  // Update.
  Runtime::instance().RequestQuit();
  EXPECT_TRUE(Runtime::instance().quitRequested());
  EXPECT_FALSE(Runtime::instance().isQuitting());
  StepFrames(1);
  EXPECT_TRUE(Runtime::instance().isQuitting());
  // Every quit hook runs before the first teardown. B is already disabled and so gets no second
  // OnDisable, and C gets nothing.
  EXPECT_EQ(JoinedEvents(), "A:Update A:OnApplicationQuit B:OnApplicationQuit A:OnDisable A:OnDestroy B:OnDestroy");
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(JoinedEvents(), "");
}

TEST_F(QuitTest, ShutdownQuitsAtOnce) {
  Runtime::instance().Shutdown();
  EXPECT_TRUE(Runtime::instance().isQuitting());
  EXPECT_EQ(JoinedEvents(), "A:OnApplicationQuit B:OnApplicationQuit A:OnDisable A:OnDestroy B:OnDestroy");
}

TEST_F(QuitTest, PauseReachesEveryWokenComponentAtOnce) {
  Runtime::instance().NotifyPause(true);
  Runtime::instance().NotifyPause(false);
  // No frame is stepped, so the calls arrive directly. B receives them although it is inactive.
  EXPECT_EQ(JoinedEvents(), "A:Pause(true) B:Pause(true) A:Pause(false) B:Pause(false)");
}

TEST_F(QuitTest, ResetDestroysWithoutQuitHooksAndStartsOver) {
  eng::SceneManager::RegisterScene("S", [](eng::Scene&) {});
  eng::LayerMask::SetLayerName(8, "Zombie");
  Time::SetTimeScale(0.5f);
  // Moves the frame count and the clock away from zero, so that the checks after the reset mean
  // something.
  StepFrames(3);
  Events().clear();
  Runtime::Reset();
  EXPECT_EQ(JoinedEvents(), "A:OnDisable A:OnDestroy B:OnDestroy");
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_FALSE(eng::SceneManager::HasScene("S"));
  EXPECT_EQ(eng::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(eng::LayerMask::NameToLayer("Zombie"), -1);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Runtime::instance().isQuitting());
}

}  // namespace
}  // namespace zs::test::core
