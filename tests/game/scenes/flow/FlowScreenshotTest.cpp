// Draws the loading scene and the lose dialog from the shipped content, in
// both languages, into PNGs in the build folder ("screenshots/").
#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/NotifyConfig.h"
#include "game/scenes/flow/GameLoseDialog.h"
#include "game/scenes/flow/GamePlayerDiedHandler.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/scenes/flow/LoadingFacade.h"
#include "game/scenes/flow/StoryScenes.h"
#include "game/ui/hud/UseableItemBtn.h"
#include "game/ui/hud/WeaponBtn.h"
#include "tests/game/scenes/flow/FlowTestFixture.h"
#include "tests/support/ScreenshotFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using flow_test::FlowTest;

// Draws scenes with a headless device and saves them as pictures, once for each language given at
// the end. The language code is the test parameter: SetUp loads both language tables and switches
// to that one, and Shoot puts the code into the file name. SetUp also points the resources at the
// built content, so the tests show the real prefabs and texts.
class FlowScreenshotTest : public FlowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    std::string error;
    mDevice = eng::RenderDevice::CreateHeadless(1280, 720, &error);
    ASSERT_NE(mDevice, nullptr) << error;
    // The render system gets a plain pointer, while the fixture keeps ownership of the device.
    eng::Runtime::instance().GetSystem<eng::RenderSystem>().SetDevice(mDevice.get());
    eng::Resources::SetRoot(fs::path(ZS_BINARY_DIR) / "content" / "Resources");
    const std::string language = GetParam();
    for (const auto& [code, asset] : {std::pair{GlobalConfig::I18N_EN, MetaConfigLoader::LANGUAGE_EN_US_ASSET},
                                      std::pair{GlobalConfig::I18N_ZH, MetaConfigLoader::LANGUAGE_ZH_CN_ASSET}}) {
      std::ifstream in(fs::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / (std::string(asset) + ".json"));
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      auto table = MetaConfigLoader::ReadLanguageTable(text, &error);
      ASSERT_TRUE(table) << error;
      QuillframeFacade::I18N().SetTextDic(*table, code);
    }
    QuillframeFacade::I18N().SwitchLanguage(language);
    App().SetLanguage(language);
    // A scene with nothing but a camera, as a background for a dialog that brings its own content.
    eng::SceneManager::RegisterScene("ShotScene", [](eng::Scene&) {
      auto* cameraObject = eng::GameObject::Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
      cameraObject->AddComponent<eng::Camera>()->SetOrthographicSize(3.6f);
    });
  }
  void TearDown() override {
    // Takes the device away from the render system before mDevice frees it with the fixture;
    // otherwise the system would be left with a dangling pointer. FindSystem may return null,
    // hence the check.
    if (auto* render = eng::Runtime::instance().FindSystem<eng::RenderSystem>()) render->SetDevice(nullptr);
    FlowTest::TearDown();
  }

  // Saves a picture such as "lose-dialog-EN_US.png", then fails if the log holds a placeholder
  // warning or an I18N error. That catches missing assets and texts that nobody would notice
  // without looking at the picture.
  void Shoot(const std::string& what) {
    zs::test::SaveScreenshot(*mDevice, what + "-" + GetParam() + ".png", 10000, &*mLog);
    EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
    EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "I18N")) << mLog->Dump();
  }

  std::unique_ptr<eng::RenderDevice> mDevice;
};

TEST_P(FlowScreenshotTest, LoadingScene) {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_LOADING, [](eng::Scene&) {
    auto* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<eng::Camera>()->SetOrthographicSize(3.6f);
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>(LOADING_SCENE_PREFAB));
  });
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
  Frame(10);
  auto* loading = eng::GameObject::Find("LoadingUI")->GetComponent<LoadingFacade>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->loadingImgArray.size(), 3u);
  const std::string tip = eng::GameObject::Find("LoadingUI/Tips/Text")->GetComponent<eng::Text>()->text();
  // The picture is not known beforehand, so the index is read from the loading screen and the tip
  // must be the one with the same number.
  EXPECT_EQ(tip, QuillframeFacade::I18N().GetText("LoadingTips_" + std::to_string(loading->pictureIndex())));
  Shoot("loading");
}

TEST_P(FlowScreenshotTest, LoseDialog) {
  eng::SceneManager::LoadScene("ShotScene");
  Frame();
  eng::Instantiate(*eng::Resources::Load<eng::Prefab>(DIALOG_ROOT_PREFAB));
  Frame();
  // The handler and the dialog root both have to exist before the broadcast further down, because
  // the handler turns that notification into the dialog.
  QuillframeFacade::MEDIATOR_HOLDER().Registor(std::make_unique<GamePlayerDiedHandler>());
  // Day 12, 7:05 as seconds: 1036800 + 25200 + 300 = 1062300. Recalculate follows because the
  // field is written directly.
  Game().date.secondFromStart = 12 * 86400 + 7 * 3600 + 5 * 60;
  Game().date.Recalculate();
  Game().rebornTime = 1;
  App().playerNickName = "Tester";
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
  Frame(40);  // past the scale-in
  ASSERT_NE(eng::GameObject::Find("GameLoseDialog"), nullptr) << mLog->Dump();
  Shoot("lose-dialog");
  // Calls the button's handler directly to turn the dialog to its share side, which gets a picture
  // of its own.
  eng::GameObject::Find("GameLoseDialog")->GetComponent<GameLoseDialog>()->OnClickSwitchShareInfoBtn();
  Frame(2);
  Shoot("lose-dialog-share");
}

TEST_P(FlowScreenshotTest, OpeningFilm) {
  RegisterStoryScenes();
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_CG);
  Frame(3);
  // An eighth of a second is exact in binary, so the time does not drift over hundreds of frames.
  const double step = 0.125;
  double at = 0.0;
  for (const auto& [seconds, name] : {std::pair{4.0, "film-04s"}, std::pair{24.0, "film-24s"},
                                      std::pair{46.5, "film-46s"}, std::pair{57.0, "film-57s"},
                                      std::pair{70.0, "film-70s"}}) {
    // Runs only the part since the last picture: from 4 s to 24 s it is 20 / 0.125 = 160 frames.
    // The half added before the cast rounds to the nearest frame.
    Frame(static_cast<int>((seconds - at) / step + 0.5), step);
    at = seconds;
    Shoot(name);
  }
  // The film scene must still be active at 70 s, or the last picture would show something else.
  EXPECT_EQ(ActiveScene(), GlobalConfig::SCENE_CG);
}

TEST_P(FlowScreenshotTest, EndStory) {
  RegisterStoryScenes();
  Game().date.secondFromStart = 23 * 86400 + 15 * 3600 + 40 * 60;
  Game().date.Recalculate();
  App().playerNickName = "Tester";
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_FINISH);
  // 15 s at 30 frames a second, long enough for the exit button, which fades in last, to be fully
  // visible.
  Frame(15 * 30, 1.0 / 30.0);
  Shoot("end-story");
}

TEST_P(FlowScreenshotTest, AirportDuringTheFight) {
  // Layers, components and tables are set up before the airport is loaded, because its prefabs are
  // built from them.
  GameLayers::Register();
  RegisterGameComponents();
  const fs::path tables = fs::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs";
  // The result holds an error message when loading fails and is empty on success, hence the
  // ASSERT_FALSE. The tables come from the source content folder, unlike the resources and texts
  // in SetUp.
  const std::optional<std::string> error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(tables));
  ASSERT_FALSE(error) << *error;
  RegisterStoryScenes();
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_AIRPORT);
  Frame(3);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::FINAL_FIGHT_START);
  Frame(8 * 30, 1.0 / 30.0);  // two drops of the first line
  Shoot("airport");
}

// The fight is played as in the buildings: the player heals from the
// quick-use buttons and changes weapons with the weapon buttons.
TEST_P(FlowScreenshotTest, TheAirportCarriesTheHudOfTheBuildings) {
  GameLayers::Register();
  RegisterGameComponents();
  const fs::path tables = fs::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs";
  const std::optional<std::string> error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(tables));
  ASSERT_FALSE(error) << *error;
  RegisterStoryScenes();
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_AIRPORT);
  Frame(3);
  for (const char* item : {"Item0", "Item1", "Item2", "Item3"}) {
    eng::GameObject* button = eng::GameObject::Find(std::string("SceneHud/Root/Items/") + item);
    // An assert and not an expectation, since the next line dereferences the button. The log is
    // printed with it to show why the button is missing.
    ASSERT_NE(button, nullptr) << item << "\n" << mLog->Dump();
    EXPECT_NE(button->GetComponent<UseableItemBtn>(), nullptr) << item;
  }
  for (const char* weapon : {"Fist", "Weapon0", "Weapon1", "Weapon2"}) {
    eng::GameObject* button = eng::GameObject::Find(std::string("SceneHud/Root/Weapons/") + weapon);
    ASSERT_NE(button, nullptr) << weapon << "\n" << mLog->Dump();
    EXPECT_NE(button->GetComponent<WeaponBtn>(), nullptr) << weapon;
  }
  EXPECT_NE(eng::GameObject::Find("SceneHud/Root/Status/BloodBar"), nullptr);
}

// Runs each of the tests above once for English and once for Chinese.
INSTANTIATE_TEST_SUITE_P(Languages, FlowScreenshotTest, ::testing::Values("EN_US", "ZH_CN"));

}  // namespace
