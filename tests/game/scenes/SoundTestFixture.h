#pragma once

#include "engine/app/Application.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/runner/EngineComponents.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/scenes/objects/SoundManger.h"
#include "tests/engine/audio/AudioTestFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zs::test::sound {

// A sound manager made from a small template over clips in a temporary
// resources folder (four tracks, two effects, the pooled player), with the
// recording audio backend behind it.
class SoundTest : public audio::AudioTest {
 protected:
  static constexpr const char* MANAGER = R"({
    "name": "SoundManger",
    "components": [
      {"type": "AudioPlayer", "output": "Music", "loop": true, "volume": 0.6},
      {"type": "SoundManger", "SoundFXPlayer": "Prefab/Sound/SoundFXPlayer",
       "bgNormal": "Sound/Music/Normal", "bgBigMap": "Sound/Music/Map",
       "bgInGameBoss": "Sound/Music/Boss", "bgWelcome": "Sound/Music/Welcome"}
    ]})";
  static constexpr const char* PLAYER = R"({
    "name": "SoundFXPlayer",
    "components": [{"type": "AudioPlayer"}, {"type": "SoundFxPlayProxy"}]})";

  void SetUp() override {
    AudioTest::SetUp();
    // Kept volumes go to this test's folder, never the user's.
    eng::Application::SetPersistentDataPath(mRoot / "data");
    eng::RegisterEngineComponents();
    RegisterSoundComponents();
    for (const char* track : {"Sound/Music/Normal", "Sound/Music/Map", "Sound/Music/Boss", "Sound/Music/Welcome"}) {
      WriteClip(track);
    }
    WriteClip("Sound/Fx/GUI_Click", audio::ToneWav(4410));  // 0.1 s
    WriteClip("Sound/Fx/Weapon_SanDan", audio::ToneWav(22050));  // 0.5 s
    WriteClip("Prefab/Sound/SoundFXPlayer", PLAYER, ".prefab");
    record = eng::RecordingAudioBackend::Install();
    auto prefab = eng::Prefab::Parse(MANAGER, "SoundManger.prefab");
    ASSERT_NE(prefab, nullptr);
    eng::Instantiate(*prefab);
    manager = SoundManger::instance();
    ASSERT_NE(manager, nullptr);
  }

  void TearDown() override {
    AudioTest::TearDown();
    eng::Application::SetPersistentDataPath({});
  }

  static AppVo& App() { return *VoManger::instance().appVo; }

  // The log without the volume steps of fades.
  std::vector<std::string> PlaysAndStops() const {
    std::vector<std::string> out;
    std::copy_if(record->calls.begin(), record->calls.end(), std::back_inserter(out),
                 [](const std::string& c) { return c.find(" volume ") == std::string::npos; });
    return out;
  }

  std::shared_ptr<eng::RecordingAudioBackend::Record> record;
  SoundManger* manager = nullptr;
};

}  // namespace zs::test::sound
