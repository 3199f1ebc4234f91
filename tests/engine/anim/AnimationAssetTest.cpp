/*
 * Checks that faulty animation assets are refused with an error a content author can act on, and
 * that a good clip is sampled correctly. The failing cases go through Resources::Load and judge
 * both the null result and the text in the fixture's log. The sampling case parses its JSON
 * inline, so keys and expected values stand side by side.
 */
#include "engine/anim/AnimationClip.h"
#include "tests/engine/anim/AnimTestFixture.h"

using namespace eng;

namespace {
using AnimationAssetTest = AnimTest;
}  // namespace

TEST_F(AnimationAssetTest, ControllerFaultsNameTheFileTheMemberAndTheName) {
  struct Case {
    const char* path;
    const char* file;
    const char* member;
    const char* problem;
  };
  const Case cases[] = {
      {"Bad/UnknownState", "UnknownState.controller", "states[0].transitions[0].to", "unknown state \"Nowhere\""},
      {"Bad/UnknownParameter", "UnknownParameter.controller", "anyStateTransitions[0].conditions[0].parameter",
       "unknown parameter \"nothing\""},
      {"Bad/WrongMode", "WrongMode.controller", "conditions[0].mode", "does not fit the parameter \"go\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared for each case so that the count of one and back() speak of this load alone.
    log.Clear();
    EXPECT_EQ(Resources::Load<AnimatorController>(c.path), nullptr);
    ASSERT_EQ(log.Count(LogType::Error), 1) << log.Dump();
    const std::string& line = log.lines().back().text;
    EXPECT_NE(line.find(c.file), std::string::npos) << line;
    EXPECT_NE(line.find(c.member), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
  }
}

TEST_F(AnimationAssetTest, ClipWithKeysOutOfOrderDoesNotLoad) {
  EXPECT_EQ(Resources::Load<AnimationClip>("Bad/Unsorted"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "Unsorted.anim: curves[0].keys[1].t: keys must be in ascending time"))
      << log.Dump();
}

TEST_F(AnimationAssetTest, ClipSamplesLinearlyAndHoldsOutsideItsKeys) {
  auto clip = AnimationClip::Parse(R"({"length": 2, "curves": [
      {"path": "A", "property": "rotation", "keys": [{"t": 0.5, "v": 10}, {"t": 1.5, "v": -30}]},
      {"path": "A", "property": "color", "keys": [{"t": 0, "v": "#000000"}, {"t": 2, "v": [1, 1, 1, 0]}]}]})",
                                   "inline");
  ASSERT_NE(clip, nullptr) << log.Dump();
  float v[4];
  const ClipCurve& rotation = clip->curves()[0];
  AnimationClip::Sample(rotation, 0.0f, v);
  EXPECT_FLOAT_EQ(v[0], 10.0f);
  // Halfway between the keys at 0.5 and 1.5 s: 10 + 0.5 * (-30 - 10) = -10. The samples at 0 and 2
  // s lie outside the keys and take the nearest key's value.
  AnimationClip::Sample(rotation, 1.0f, v);
  EXPECT_FLOAT_EQ(v[0], -10.0f);
  AnimationClip::Sample(rotation, 2.0f, v);
  EXPECT_FLOAT_EQ(v[0], -30.0f);
  // One key is a hex string, the other an array. At 1 s of 2 red is halfway from 0 to 1, and alpha
  // halfway from 1, which "#000000" implies, to 0.
  AnimationClip::Sample(clip->curves()[1], 1.0f, v);
  EXPECT_FLOAT_EQ(v[0], 0.5f);
  EXPECT_FLOAT_EQ(v[3], 0.5f);
  EXPECT_FLOAT_EQ(clip->ClipTime(3.0), 2.0f) << "held at the end: the clip does not loop";
}
