/*
 * Loads built sprites and audio clips by resource path and checks that they arrive with the
 * expected sizes and pivots, or play without complaint. The fixture resets the engine, points
 * Resources at the build's content folder and then captures the log. Both tests end by requiring
 * that no line was logged, so a load that merely warns fails them as well.
 */
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// What the art and sound pipeline made, loaded the way the game loads it:
// by resource path from the build tree's content.
namespace {

class BuiltContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    eng::Resources::SetRoot(std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources");
    // The capture starts last, so it holds only what is logged after the set-up.
    mLog.emplace();
  }
  void TearDown() override {
    mLog.reset();
    eng::ResetProcess();
  }

  // Optional so that the capture can begin after the first reset and end before the second,
  // instead of living as long as the fixture.
  std::optional<zs::test::LogCapture> mLog;
};

TEST_F(BuiltContentTest, SurvivorPartsLoadWithTheRigSizesAndPivots) {
  struct Part {
    const char* name;
    float width, height;  // units at 100 px per unit
    eng::Vector2 pivot;
  };
  // At 100 pixels per unit, the torso's 0.46 by 0.58 stands for an image of 46 by 58 pixels.
  const Part parts[] = {
      {"Torso", 0.46f, 0.58f, {0.5f, 0.0f}},         {"Head", 0.40f, 0.34f, {0.45f, 0.0f}},
      {"UpperArmBack", 0.14f, 0.30f, {0.5f, 0.9f}},  {"UpperArmFront", 0.14f, 0.30f, {0.5f, 0.9f}},
      {"LowerArmBack", 0.12f, 0.28f, {0.5f, 0.9f}},  {"LowerArmFront", 0.12f, 0.28f, {0.5f, 0.9f}},
      {"HandBack", 0.12f, 0.12f, {0.5f, 0.8f}},      {"HandFront", 0.12f, 0.12f, {0.5f, 0.8f}},
      {"UpperLegBack", 0.18f, 0.46f, {0.5f, 0.9f}},  {"UpperLegFront", 0.18f, 0.46f, {0.5f, 0.9f}},
      {"LowerLegBack", 0.16f, 0.44f, {0.5f, 0.9f}},  {"LowerLegFront", 0.16f, 0.44f, {0.5f, 0.9f}},
      {"FootBack", 0.26f, 0.12f, {0.3f, 0.8f}},      {"FootFront", 0.26f, 0.12f, {0.3f, 0.8f}},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    auto sprite = eng::Resources::Load<eng::Sprite>(std::string("Img/Actor/Survivor/") + part.name);
    ASSERT_NE(sprite, nullptr);
    // A sprite can be a placeholder, so a non-null result alone does not prove that the image was
    // found.
    EXPECT_FALSE(sprite->isPlaceholder());
    EXPECT_NEAR(sprite->size().x, part.width, 1e-5f);
    EXPECT_NEAR(sprite->size().y, part.height, 1e-5f);
    EXPECT_FLOAT_EQ(sprite->pivot().x, part.pivot.x);
    EXPECT_FLOAT_EQ(sprite->pivot().y, part.pivot.y);
  }
  EXPECT_EQ(mLog->lines().size(), 0u) << mLog->Dump();
}

TEST_F(BuiltContentTest, RenderedSoundsLoadAndPlayOnTheDummyDevice) {
  const bool headlessWas = eng::Application::isHeadless();
  // Set before the first sound is loaded or played, since the test expects the driver to be
  // "dummy".
  eng::Application::SetHeadless(true);
  for (const char* path : {"Sound/Fx/Beaten_01", "Sound/Fx/Weapon_ShouQiang", "Sound/Fx/ZombieAwake",
                           "Sound/Music/BigMap"}) {
    EXPECT_NE(eng::Resources::Load<eng::AudioClip>(path), nullptr) << path;
  }
  eng::Audio::PlayMusic("Sound/Music/BigMap");
  eng::Audio::PlayEffect("Sound/Fx/Beaten_01");
  eng::Audio::PlayEffect("Sound/Fx/Weapon_ShouQiang");
  eng::Audio::PlayEffect("Sound/Fx/ZombieAwake");
  EXPECT_EQ(eng::Audio::driver(), "dummy");
  EXPECT_EQ(mLog->lines().size(), 0u) << mLog->Dump();
  // Resets the engine while headless mode is still on; only then does the earlier setting go back.
  eng::ResetProcess();
  eng::Application::SetHeadless(headlessWas);
}

}  // namespace
