// The sound the game ships: every effect and track the manager can ask for
// was made by the content build and loads.
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/ProcessReset.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/framework/QFResource.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/scenes/objects/SoundManger.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace zs::test::sound {

namespace {

namespace fs = std::filesystem;

const fs::path BUILT = fs::path(ZS_BINARY_DIR) / "content" / "Resources";

class SoundContentTest : public ::testing::Test {
 protected:
  // The log capture starts after the reset, and the resource root is set before anything is
  // loaded. Components are registered before a prefab that uses them is instantiated.
  void SetUp() override {
    eng::ResetProcess();
    mLog.emplace();
    eng::Resources::SetRoot(BUILT);
    eng::RecordingAudioBackend::Install();
    eng::RegisterEngineComponents();
    RegisterSoundComponents();
  }
  void TearDown() override {
    mLog.reset();
    eng::ResetProcess();
  }

  // Optional, so that the capture can begin after the first reset and end before the last one, not
  // with the fixture's own lifetime.
  std::optional<LogCapture> mLog;
};

TEST_F(SoundContentTest, EveryEffectHasABuiltClip) {
  for (std::size_t i = 0; i < SoundManger::FX_COUNT; ++i) {
    const auto fx = static_cast<SoundManger::FX>(i);
    // NONE lies inside the value range but stands for no sound, so it has no clip to look for.
    if (fx == SoundManger::FX::NONE) continue;
    const std::string path = SoundManger::ClipPathOf(fx);
    SCOPED_TRACE(path);
    EXPECT_TRUE(fs::is_regular_file(BUILT / (path + ".wav")));
    auto clip = QuillframeFacade::RES().GetRes<eng::AudioClip>(path);
    ASSERT_NE(clip, nullptr);
    // Loading alone would let an empty clip through; the bounds also catch one far too long for an
    // effect.
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LT(clip->length(), 6.0f);
  }
}

TEST_F(SoundContentTest, EveryWeaponsEffectIsAnEffectWithABuiltClip) {
  // Records are read from the source content, while their clips are looked up in the build's
  // output.
  const fs::path folder = fs::path(ZS_SOURCE_CONTENT_DIR) / "Resources" / "Meta" / "Weapon";
  int weapons = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path());
    // Malformed JSON makes parse throw, and a record without soundFX makes at() throw, so both
    // fail the test.
    const nlohmann::json record = nlohmann::json::parse(in);
    const auto fx = SoundManger::FxByName(record.at("soundFX").get<std::string>());
    ASSERT_TRUE(fx.has_value());
    EXPECT_NE(*fx, SoundManger::FX::NONE);
    EXPECT_TRUE(fs::is_regular_file(BUILT / (SoundManger::ClipPathOf(*fx) + ".wav")));
    ++weapons;
  }
  // An empty folder would pass the loop without checking anything.
  EXPECT_GT(weapons, 0);
}

TEST_F(SoundContentTest, TheShippedManagerHasATrackOfAMinuteOrMoreForEveryMusicValue) {
  auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(QuillframeInitHelper::SOUND_MANAGER_PREFAB);
  ASSERT_NE(prefab, nullptr);
  // Instantiating the prefab is what makes SoundManger::instance() available below.
  eng::Instantiate(*prefab);
  SoundManger* manager = SoundManger::instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->SoundFXPlayer, nullptr);
  using BG = SoundManger::BG;
  // InGameSafeHouse and BigMap may share a track, so the check is made by music value and not by
  // file.
  for (BG bg : {BG::InGameNormal, BG::InGameSafeHouse, BG::BigMap, BG::InGameBoss, BG::Welcome}) {
    SCOPED_TRACE(static_cast<int>(bg));
    auto clip = manager->GetAudioClipByType(bg);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(fs::is_regular_file(BUILT / (clip->resourcePath() + ".ogg")));
    EXPECT_GE(clip->length(), 60.0f);
  }
  EXPECT_EQ(manager->GetAudioClipByType(BG::NONE), nullptr);
  // The shipped effect player plays and goes back to its pool.
  manager->PlayFX(SoundManger::FX::GUI_Click);
  // Covers the log since SetUp, so errors from loading and instantiating the manager count as well
  // as those from playing.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

}  // namespace

}  // namespace zs::test::sound
