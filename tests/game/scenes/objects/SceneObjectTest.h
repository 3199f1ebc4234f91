/*
 * Prepares a scene in which objects from the shipped templates can be spawned and their side
 * effects read as plain lists. SetUp registers the component types the templates need and routes
 * sounds, music and dialog requests into the fixture's members. TearDown removes those routes
 * again, because they hold a pointer to the fixture. Derived fixtures that override either method
 * must call this one too.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/actors/ActorTypes.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/FlowComponents.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/generation/SceneGenComponents.h"
#include "game/scenes/objects/SceneDialogs.h"
#include "game/scenes/objects/SceneFxSound.h"
#include "game/scenes/objects/SceneObjectComponents.h"
#include "game/scenes/objects/SoundComponents.h"
#include "tests/game/scenes/generation/SceneStuffTest.h"

#include <any>
#include <filesystem>
#include <string>
#include <vector>

// A building scene's fixtures over the built content: the shipped object
// templates load, effects, music and dialogs are recorded instead of played
// and shown, and every OPEN_ROOM_DOOR position is kept.
class SceneObjectTest : public SceneStuffTest {
 protected:
  struct Opened {
    std::string name;
    // Held by their exact type: a test that reads one with any_cast must name the type the caller
    // passed, or the cast throws.
    std::vector<std::any> args;
  };

  void SetUp() override {
    SceneStuffTest::SetUp();
    eng::Resources::SetRoot(std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources");
    eng::RegisterEngineComponents();
    RegisterSoundComponents();
    RegisterSceneGenComponents();
    RegisterSceneObjectComponents();
    RegisterActorTypes();  // the tap forwarders of chests
    RegisterFlowComponents();  // the tutorial rooms' talk areas
    GameLayers::Register();
    SceneFxSound::SetPlayer([this](SoundManger::FX fx) { effects.push_back(fx); });
    SceneFxSound::SetMusicPlayer([this](SoundManger::BG bg) { music.push_back(bg); });
    SceneDialogs::SetRecorder([this](const std::string& name, const std::vector<std::any>& args) -> QFDialogBasic* {
      dialogs.push_back({name, args});
      // Callers get no dialog back, so a test that needs one must install its own recorder.
      return nullptr;
    });
    // The list is static and keeps its entries from one test to the next, so it is emptied before
    // the listener is added.
    Openings().clear();
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OPEN_ROOM_DOOR, &SceneObjectTest::OnOpen);
  }
  void TearDown() override {
    SceneFxSound::SetPlayer({});
    SceneFxSound::SetMusicPlayer({});
    SceneDialogs::SetRecorder({});
    SceneStuffTest::TearDown();
  }

  // Static because the listener is a plain function without a fixture pointer.
  static std::vector<eng::Vector3>& Openings() {
    static std::vector<eng::Vector3> openings;
    return openings;
  }
  static void OnOpen(const eng::Vector3& position) { Openings().push_back(position); }

  // A shipped template, put into the scene.
  static eng::GameObject* Spawn(const std::string& path, eng::Vector3 position = {}, eng::Transform* parent = nullptr) {
    auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
    EXPECT_NE(prefab, nullptr) << path;
    // ASSERT macros cannot be used in a function that returns a value, so a missing template is
    // reported above and null is returned.
    if (!prefab) return nullptr;
    eng::GameObject* object = eng::Instantiate(*prefab, parent);
    object->transform().SetPosition(position);
    return object;
  }
  // Converts to whole frames at 60 per second; the added half rounds to the nearest, so 0.8
  // seconds gives 48 frames.
  static void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60.0f + 0.5f)); }

  std::vector<SoundManger::FX> effects;
  std::vector<SoundManger::BG> music;
  std::vector<Opened> dialogs;
};
