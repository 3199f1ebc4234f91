/*
 * Shared base for the flow tests: each test runs in a newly reset engine with a temporary data
 * folder, and its teardown undoes both. SetUp first resets the process, then points data and
 * resources at test folders, registers components and scenes, and only then loads the test scene.
 * Tests drive the game through the static helpers, advancing time by hand with Frame. Dialogs
 * opened from other subsystems land in one static list, which SetUp empties.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetComponents.h"
#include "game/scenes/flow/FlowComponents.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/ui/dialogs/GameDialogComponents.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flow_test {

// Stands in for the dialogs of other subsystems: records each show.
class RecordingDialog final : public QFDialogBasic {
 public:
  struct Show {
    std::string name;
    std::vector<std::any> args;
  };
  // Static, so the records outlive the dialog objects, which go away with their scene. Entries
  // stay in show order, so back() is the latest show.
  static inline std::vector<Show> shows;

  void OnShow() override { Record({}); }
  void OnShow(const std::any& a1) override { Record({a1}); }
  void OnShow(const std::any& a1, const std::any& a2) override { Record({a1, a2}); }
  void OnShow(const std::any& a1, const std::any& a2, const std::any& a3) override { Record({a1, a2, a3}); }

  static int CountOf(const std::string& name) {
    int n = 0;
    for (const Show& show : shows) n += show.name == name ? 1 : 0;
    return n;
  }

 private:
  // The game object's name is recorded, so one component class can serve many dialogs and tests
  // still tell them apart.
  void Record(std::vector<std::any> args) { shows.push_back({gameObject().name(), std::move(args)}); }
};

// A fresh process in a scene with the dialog root of the flow fixtures, the
// game's components registered, a data folder of its own and the texts the
// flow reads.
class FlowTest : public ::testing::Test {
 public:
  static constexpr const char* SCENE = "FlowScene";

 protected:
  void SetUp() override {
    eng::ResetProcess();
    mLog.emplace();
    eng::Log::SetConsoleEnabled(false);
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real folder path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-flow-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    mTemp = pattern;
    mDataWas = eng::Application::persistentDataPath();
    eng::Application::SetPersistentDataPath(mTemp);
    // Registration has to precede LoadScene below, which builds the DialogRoot prefab from these
    // components.
    RegisterAll();
    eng::ComponentRegistry::Register<RecordingDialog>("FlowTest.RecordingDialog");
    RecordingDialog::shows.clear();
    eng::Resources::SetRoot(std::filesystem::path(ZS_TEST_FIXTURES) / "flow" / "Resources");
    // Loading SCENE again builds a new dialog root, which tests use to get a second death.
    eng::SceneManager::RegisterScene(SCENE, [](eng::Scene&) {
      eng::Instantiate(*eng::Resources::Load<eng::Prefab>("DialogRoot"));
    });
    // These scenes are empty: the tests check only that the flow switches to the right name.
    for (const char* name : {GlobalConfig::SCENE_MAIN, GlobalConfig::SCENE_WELCOME, GlobalConfig::SCENE_LOADING,
                             GlobalConfig::SCENE_TUTORIAL, GlobalConfig::SCENE_STREET, GlobalConfig::SCENE_AIRPORT,
                             GlobalConfig::SCENE_VAULT, "MapScene"}) {
      eng::SceneManager::RegisterScene(name, [](eng::Scene&) {});
    }
    eng::SceneManager::LoadScene(SCENE);
    Frame();
    GlobalConfig::SetPlayerId("flow-player");
    VoManger::IS_ALREADY_INIT = true;
    QuillframeFacade::I18N().SetTextDic(Texts(), GlobalConfig::I18N_EN);
  }

  void TearDown() override {
    // Pending saves are written while the temporary folder is still the data path, before it is
    // restored and the folder deleted.
    VoManger::FlushSaves();
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(true);
    mLog.reset();
    eng::Application::SetPersistentDataPath(mDataWas);
    // With an error code remove_all reports failure instead of throwing, so leftover files do not
    // fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(mTemp, ignored);
  }

  static void RegisterAll() {
    eng::RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterNetComponents();
    RegisterGameDialogComponents();
    RegisterSoundComponents();
    RegisterFlowComponents();
  }

  static QFI18NManger::TextTable Texts() {
    return {{"Dialog_Lose_12", "video"},        {"Dialog_Lose_13", "free"},
            {"Dialog_Lose_14", "diamonds"},     {"Leaderboard_DefaultName", "Nobody"},
            {"Msg_ConfirmBuy_Reborn", "Pay {0}?"}, {"Msg_Exit", "Quit?"},
            {"LoadingTips_0", "tip zero"},      {"LoadingTips_1", "tip one"},
            {"LoadingTips_2", "tip two"},       {"Config_Version", "Config OK"},
            {"FlyMsg_11", "box"},               {"FlyMsg_12", "shared"}};
  }

  // The default step is 1/60 s, so Frame(60) advances one second before any time scale applies.
  static void Frame(int count = 1, double dt = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) eng::Runtime::instance().Step(dt);
  }
  static std::string ActiveScene() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  }
  static VoManger& Vo() { return VoManger::instance(); }
  // Take this reference afresh after the VoManger instance is reset; an older one belongs to the
  // previous run.
  static GameVo& Game() { return *VoManger::instance().gameVo; }
  static AppVo& App() { return *VoManger::instance().appVo; }
  // Sets the clock to 10:25 on the given day: day 2 gives 172800 + 36000 + 1500 = 210300 seconds.
  // Recalculate must follow, because the other date values derive from the seconds.
  static void SetDay(int day) {
    Game().date.secondFromStart = day * 24 * 3600 + 10 * 3600 + 25 * 60;
    Game().date.Recalculate();
  }

  // Optional, so capturing starts in SetUp after the process reset and ends in TearDown.
  std::optional<zs::test::LogCapture> mLog;
  std::filesystem::path mTemp;

 private:
  std::filesystem::path mDataWas;
};

}  // namespace flow_test
