/*
 * Gives each test a newly reset game process and takes it down afterwards. Start resets the
 * engine, moves the data path to a temporary folder, writes the settings, registers components,
 * services and scenes, loads the tables and makes empty records by hand. Tests then load scenes
 * and advance time only through Frame, on which Load and StepUntil are built. The captured log and
 * the two paths are the state that Start leaves for TearDown.
 */
#include "tests/game/devtools/DevToolsTest.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "game/GameActorServices.h"
#include "game/GameComponents.h"
#include "game/GameMediators.h"
#include "game/GamePlatformServices.h"
#include "game/ZombieSceneServices.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/devtools/DevToolsSetting.h"
#include "engine/ui/UIFonts.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/worldmap/MapScene.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

const std::filesystem::path BUILT = std::filesystem::path(ZS_BINARY_DIR) / "content";

// A missing or malformed file makes parse throw, and a file without the I18N object makes at
// throw, so a bad table ends the test instead of passing as an empty dictionary.
QFI18NManger::TextTable ShippedTable(const std::string& language) {
  std::ifstream in(BUILT / "bundles" / "gameconfigs" / ("I18N_" + language + ".json"));
  const nlohmann::json json = nlohmann::json::parse(in);
  QFI18NManger::TextTable out;
  for (const auto& [key, text] : json.at("I18N").items()) out[key] = text.get<std::string>();
  return out;
}

}  // namespace

void DevToolsTest::Start(bool developerTools) {
  eng::ResetProcess();
  mLog.emplace();
  eng::Log::SetConsoleEnabled(false);
  std::string pattern = (std::filesystem::temp_directory_path() / "zs-dev-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the six X in place, so pattern has to
  // be a writable buffer and is copied to mTemp only afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  mTemp = pattern;
  mDataWas = eng::Application::persistentDataPath();
  eng::Application::SetPersistentDataPath(mTemp);
  eng::Settings::Clear();
  // Written ahead of the registrations below, since the developer scenes must not be registered
  // when it is off.
  eng::Settings::Set(DevToolsSetting::SETTING_KEY, developerTools ? "true" : "false");
  // Nowhere to reach: the welcome screen's ping fails at once.
  eng::Settings::Set(GlobalConfig::SETTING_SERVER_ADDRESS, "https://127.0.0.1:1/game");

  RegisterGameComponents();
  GameLayers::Register();
  RegisterGameMediatorFactories();
  InstallGamePlatformServices();
  InstallZombieSceneServices();
  InstallGameActorServices();
  RegisterGameScenes();
  MapScene::Register();

  eng::Resources::SetRoot(BUILT / "Resources");
  const std::optional<std::string> error =
      MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(std::filesystem::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs"));
  ASSERT_FALSE(error) << *error;
  UseLanguage(GlobalConfig::I18N_EN);

  GlobalConfig::SetPlayerId("dev-player");
  VoManger& vo = VoManger::instance();
  VoManger::IS_ALREADY_INIT = true;
  vo.appVo = std::make_shared<AppVo>();
  vo.gameVo = std::make_shared<GameVo>();
  vo.playerVo = std::make_shared<PlayerVo>();
  vo.mapVo = std::make_shared<MapVo>();
  vo.mapVo->currentEnterBuildVo = std::make_shared<BuildingVo>();
  // Needs the tables loaded above: the building takes the type of the first row, so the list must
  // not be empty.
  vo.mapVo->currentEnterBuildVo->metaBuildingType = MetaSceneGenerate::instance().buildingList.front().ID;
}

// Texts, current language and fonts are kept in three places and have to change together, or
// labels would mix two languages.
void DevToolsTest::UseLanguage(const std::string& language) {
  QuillframeFacade::I18N().SetTextDic(ShippedTable(language), language);
  I18NLanguage::Set(language);
  eng::UIFonts::SetLanguage(language);
}

void DevToolsTest::TearDown() {
  // Pending saves are written while the data path still points at the temporary folder; after the
  // restore below they would land in the former one.
  VoManger::FlushSaves();
  eng::ResetProcess();
  eng::Settings::Clear();
  eng::Log::SetConsoleEnabled(true);
  mLog.reset();
  // Empty when Start did not run, in which case there is no path to restore and no folder to
  // remove.
  if (!mTemp.empty()) {
    eng::Application::SetPersistentDataPath(mDataWas);
    std::error_code ignored;
    // With the error code this overload reports a failed removal without throwing, so it cannot
    // fail the test.
    std::filesystem::remove_all(mTemp, ignored);
  }
}

void DevToolsTest::Frame(int count) {
  // The step is fixed and independent of the clock: 600 frames are ten simulated seconds, however
  // long they really take.
  for (int i = 0; i < count; ++i) eng::Runtime::instance().Step(1.0 / 60.0);
}

bool DevToolsTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is asked before each frame, so no frame runs if it already holds. It is asked
  // once more for the result and should therefore have no side effects.
  for (int i = 0; i < maxFrames && !done(); ++i) Frame();
  return done();
}

void DevToolsTest::Load(const std::string& scene, int frames) {
  eng::SceneManager::LoadScene(scene);
  Frame(frames);
}

std::vector<eng::GameObject*> DevToolsTest::AllRoots() {
  std::vector<eng::GameObject*> roots;
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) {
    for (eng::GameObject* root : eng::SceneManager::GetSceneAt(i)->GetRootGameObjects()) roots.push_back(root);
  }
  return roots;
}

std::vector<std::string> DevToolsTest::LinesStartingWith(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const auto& line : mLog->lines()) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. An empty prefix matches every line.
    if (line.text.rfind(prefix, 0) == 0) lines.push_back(line.text);
  }
  return lines;
}
