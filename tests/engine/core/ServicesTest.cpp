/*
 * Checks three process-wide services: layer names and masks, random numbers, and log hooks. They
 * are reached through static calls, so what one test sets can be seen by code that runs after it.
 * The tests therefore reset, reseed or unhook where their changes would matter. Scripted random
 * values and captured log lines replace real randomness and console output where an exact result
 * is needed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

namespace zs::test::core {
namespace {

using eng::LayerMask;
using eng::Log;
using eng::LogType;
using eng::Random;

// --------------------------------------------------------------- layers

using LayerMaskTest = CoreTest;

TEST_F(LayerMaskTest, BuiltInNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  // Layer 3 has an empty name too, but an empty string must not find it.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  // An unknown name adds no bit and does not spoil the rest: 1 | 32 gives 33.
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "NoSuchLayer"}), (1u << 0) | (1u << 5));
}

TEST_F(LayerMaskTest, GameLayersAreNamedAndResetToBuiltIns) {
  LogCapture log;
  LayerMask::SetLayerName(9, "Zombie");
  LayerMask::SetLayerName(31, "Top");
  EXPECT_EQ(LayerMask::NameToLayer("Zombie"), 9);
  EXPECT_EQ(LayerMask::GetMask({"Zombie", "Top"}), (1u << 9) | (1u << 31));
  // Layer 5 is built in and 40 is out of range. Both calls are refused with one error each, and UI
  // keeps its name.
  LayerMask::SetLayerName(5, "NotUI");
  LayerMask::SetLayerName(40, "Nowhere");
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  EXPECT_EQ(log.Count(LogType::Error), 2) << log.Dump();
  LayerMask::ResetNames();
  EXPECT_EQ(LayerMask::NameToLayer("Zombie"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

TEST_F(LayerMaskTest, ObjectLayersAreRangeChecked) {
  LogCapture log;
  eng::GameObject* go = eng::GameObject::Create("A");
  go->SetLayer(9);
  // Valid layers are 0 to 31. The refused call leaves 9 in place, and the error names the object.
  go->SetLayer(32);
  EXPECT_EQ(go->layer(), 9);
  EXPECT_TRUE(log.Contains(LogType::Error, "'A'")) << log.Dump();
}

// --------------------------------------------------------------- random

using RandomTest = CoreTest;

// A maximum at or below the minimum returns the minimum without drawing a number, so such a call
// does not shift the sequence for later draws.
TEST_F(RandomTest, EmptyRangesGiveTheirMinimum) {
  ScriptedRandom::Install();  // fails the test if it is asked anything
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(Random::Range(3.0f, -1.0f), 3.0f);
}

// The integer maximum is exclusive, so the ends here are 0 and 2; the float maximum may be
// returned. With 2000 draws over three values, missing an end by chance is practically ruled out,
// and the fixed seed makes each run the same.
TEST_F(RandomTest, BuiltInRangesStayInBoundsAndReachBothEnds) {
  Random::InitState(1234);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    sawLow = sawLow || n == 0;
    sawHigh = sawHigh || n == 2;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST_F(RandomTest, InitStateRepeatsTheSequence) {
  auto draw = [] {
    std::vector<float> out;
    // Mixes float and integer draws so that both kinds must repeat. The sums are compared exactly,
    // as equal seeds must give equal bits.
    for (int i = 0; i < 5; ++i) out.push_back(Random::value() + static_cast<float>(Random::Range(0, 1000)));
    return out;
  };
  Random::InitState(42);
  std::vector<float> first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
}

// What each scene's builder draws, scene by scene, with `extra` draws made
// between the loads (a scene waiting longer on the network draws more).
std::vector<int> DrawsPerScene(bool seedEachScene, int extra) {
  // Runs are compared with one another, so each starts from a reset process and inherits nothing
  // from the one before.
  eng::ResetProcess();
  std::vector<int> draws;
  for (const char* name : {"Welcome", "Map", "Building"}) {
    // The builders write to a local list, so none of them may run once this function has returned.
    eng::SceneManager::RegisterScene(name, [&draws](eng::Scene&) { draws.push_back(Random::Range(0, 1 << 30)); });
  }
  Random::InitState(27);
  if (seedEachScene) Random::SeedEachScene(27);
  for (const char* name : {"Welcome", "Map", "Building", "Map"}) {
    for (int i = 0; i < extra; ++i) Random::value();
    eng::SceneManager::LoadScene(name);
    // The builder draws only when the load is carried out at the frame's end, so the step keeps
    // each scene's draw ahead of the next pass's extra ones.
    StepFrames(1);
  }
  return draws;
}

// The four results belong to Welcome, Map, Building and Map, which makes indexes 1 and 3 the two
// visits to the same scene. With three extra draws per pass, an unseeded stream has already moved
// on by three before Welcome draws.
TEST_F(RandomTest, SeededScenesDrawTheSameWhateverWasDrawnBeforeThem) {
  const std::vector<int> calm = DrawsPerScene(true, 0);
  ASSERT_EQ(calm.size(), 4u);
  EXPECT_EQ(DrawsPerScene(true, 3), calm);
  // The map's second load is a new stream, not a repeat of its first.
  EXPECT_NE(calm[1], calm[3]);
  // Without it the draws follow one stream through the run.
  EXPECT_NE(DrawsPerScene(false, 3), DrawsPerScene(false, 0));
}

TEST_F(RandomTest, ScriptedSourceHandsOutQueuedValuesInOrder) {
  ScriptedRandom& script = ScriptedRandom::Install();
  script.QueueInt(7);
  script.QueueInt(2);
  script.QueueFloat(0.25f);
  Random::InitState(99);  // a seed does not displace a scripted source
  EXPECT_EQ(Random::Range(0, 10), 7);
  EXPECT_EQ(Random::Range(0, 10), 2);
  EXPECT_EQ(Random::value(), 0.25f);
  EXPECT_EQ(script.pendingInts() + script.pendingFloats(), 0u);
}

// The macro passes when its statement raises exactly one non-fatal failure containing the given
// text, so here the script's complaint is the expected result.
TEST_F(RandomTest, ScriptedSourceFailsLoudlyWhenItRunsOut) {
  ScriptedRandom::Install();
  EXPECT_NONFATAL_FAILURE(Random::Range(0, 4), "none is queued");
  ScriptedRandom& script = ScriptedRandom::Install();
  // Range(0, 4) allows 0 to 3, so a queued 9 must be reported.
  script.QueueInt(9);
  EXPECT_NONFATAL_FAILURE(Random::Range(0, 4), "outside");
}

// ------------------------------------------------------------------ log

using LogTest = CoreTest;

TEST_F(LogTest, HooksSeeEveryLineWithItsKind) {
  LogCapture log;
  Log::Info("hello");
  Log::Warning("careful");
  Log::Write(LogType::Error, "broken", "trace");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.Contains(LogType::Info, "hello"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "careful"));
  EXPECT_TRUE(log.Contains(LogType::Error, "broken"));
  // The text was logged, but under another type; both have to match.
  EXPECT_FALSE(log.Contains(LogType::Info, "broken"));
}

// While "one" is delivered, the first hook removes the second, which has not had its turn, and
// adds a third. The removal counts at once, so the second sees nothing. The addition counts from
// the next line, so the third sees only "two".
TEST_F(LogTest, HooksChangedDuringDeliveryDoNotDisturbIt) {
  LogCapture log;
  std::vector<std::string> seen;
  int second = 0;
  int added = 0;
  Log::AddHook([&](const std::string& text, const std::string&, LogType) {
    seen.push_back("first:" + text);
    // The id is captured by reference because the second hook is registered after this one; it is
    // read when a line arrives.
    Log::RemoveHook(second);
    if (added == 0) added = Log::AddHook([&](const std::string& t, const std::string&, LogType) {
      seen.push_back("added:" + t);
    });
  });
  second = Log::AddHook([&](const std::string& text, const std::string&, LogType) { seen.push_back("second:" + text); });
  Log::Info("one");
  Log::Info("two");
  EXPECT_EQ(seen, (std::vector<std::string>{"first:one", "first:two", "added:two"}));
  EXPECT_EQ(log.lines().size(), 2u);
  // The hooks refer to locals of this test, so they must be gone before those are.
  Log::RemoveAllHooks();
}

// If a line logged by a hook were delivered to hooks again, this one would call itself without
// end. One call for one outer line shows that it is not.
TEST_F(LogTest, AHookThatLogsDoesNotRecurse) {
  int calls = 0;
  int id = Log::AddHook([&](const std::string&, const std::string&, LogType) {
    ++calls;
    Log::Error("from the hook");
  });
  Log::Info("line");
  EXPECT_EQ(calls, 1);
  Log::RemoveHook(id);
}

TEST_F(LogTest, CaptureMutesTheConsoleAndPutsItBack) {
  // Switched on first: were it already off, the test could not tell a restored setting from one
  // left muted.
  Log::SetConsoleEnabled(true);
  {
    LogCapture log;
    EXPECT_FALSE(Log::consoleEnabled());
  }
  EXPECT_TRUE(Log::consoleEnabled());
  Log::SetConsoleEnabled(false);
}

}  // namespace
}  // namespace zs::test::core
