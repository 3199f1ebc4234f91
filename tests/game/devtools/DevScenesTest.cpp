// The developer setting decides whether any developer button exists: every
// registered scene is walked with it off, and the developer scenes' buttons
// are used with it on.
#include "tests/game/devtools/DevToolsTest.h"

#include "engine/ui/Button.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/devtools/AddZombieBtn.h"
#include "game/devtools/CheatTool.h"
#include "game/devtools/DayNightChangeSlider.h"
#include "game/devtools/DevCheatBtn.h"
#include "game/devtools/DevClickBinding.h"
#include "game/devtools/DevCommonBtn.h"
#include "game/devtools/DevDialogBtn.h"
#include "game/devtools/DevGenerateScene.h"
#include "game/devtools/DevOpenDialogBtn.h"
#include "game/devtools/DevOpenMissionItemInfoDialog.h"
#include "game/devtools/DevOpenTradeDialogBtn.h"
#include "game/devtools/DevScenes.h"
#include "game/devtools/DevWelcomeBtn.h"
#include "game/devtools/FakeUIChoiceAvatarBtn.h"
#include "game/devtools/FakeUIFacade.h"
#include "game/devtools/LoadALoadBtn.h"
#include "game/devtools/SkillTestBtn.h"
#include "game/devtools/TestAddBuffIcon.h"
#include "game/devtools/TestChangeTabbar.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFToggleGroup.h"
#include "game/scenes/older/OldChainScene.h"
#include "game/worldmap/MapScene.h"

#include <string>
#include <vector>

namespace {

// Game and developer scenes stand in one list. The walk with the setting off asks HasScene before
// it loads a name, so names that are not registered may stay here.
const std::vector<std::string> ALL_SCENES = {
    GlobalConfig::SCENE_WELCOME, GlobalConfig::SCENE_CG,      GlobalConfig::SCENE_LOADING,
    GlobalConfig::SCENE_TUTORIAL, GlobalConfig::SCENE_MAIN,   GlobalConfig::SCENE_STREET,
    GlobalConfig::SCENE_AIRPORT,  GlobalConfig::SCENE_FINISH, GlobalConfig::SCENE_VAULT,
    MapScene::NAME,               OLD_CHAIN_SCENE,            DevScenes::SCENE_DEV_TOOLS, DevScenes::SCENE_DEMO,
    DevScenes::SCENE_LOADING_A,   DevScenes::SCENE_LOADING_B};

class DevScenesTest : public DevToolsTest {
 protected:
  // Names of the objects that carry a developer button's component.
  template <class... T>
  static std::vector<std::string> DeveloperObjects() {
    std::vector<std::string> names;
    (
        [&names] {
          // The fold over the comma runs this lambda once for each type, in the order of the
          // template arguments. The names therefore come out grouped by component, and an object
          // with two of the components is listed twice.
          for (T* c : FindAll<T>()) names.push_back(c->gameObject().name());
        }(),
        ...);
    return names;
  }
  // The check with the setting off knows only the types listed here, so a new developer component
  // has to be added for that test to notice it.
  static std::vector<std::string> AnyDeveloperObject() {
    return DeveloperObjects<DevClickBinding, DevDialogBtn, DevOpenDialogBtn, DevCommonBtn, DevOpenMissionItemInfoDialog,
                            DevOpenTradeDialogBtn, DevCheatBtn, DevWelcomeBtn, CheatTool, AddZombieBtn, SkillTestBtn,
                            DayNightChangeSlider, FakeUIFacade, FakeUIChoiceAvatarBtn, TestChangeTabbar, TestAddBuffIcon,
                            DevGenerateScene, LoadALoadBtn>();
  }
  // Gives the first match, or null when no binding sits on an object of that name. The result is
  // looked up afresh on each call, so it follows scene changes.
  static DevClickBinding* Binding(const std::string& objectName) {
    for (DevClickBinding* binding : FindAll<DevClickBinding>()) {
      if (binding->gameObject().name() == objectName) return binding;
    }
    return nullptr;
  }
  static bool IsShown(const std::string& dialog) {
    QFDialogManger* dialogs = QFDialogManger::instance();
    if (!dialogs) return false;
    for (const auto& shown : dialogs->GetShowDialogStack()) {
      // The name is searched for as a part of the object's name, so extra text before or after it
      // does not matter. Empty stack entries are passed over.
      if (shown && shown->gameObject().name().find(dialog) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(DevScenesTest, WithTheSettingOffNoSceneHasADeveloperButton) {
  Start(false);
  for (const std::string& scene : ALL_SCENES) {
    SCOPED_TRACE(scene);
    // Unregistered scenes are skipped, not failed. The check after the loop makes plain that the
    // developer tools scene is absent for this reason.
    if (!eng::SceneManager::HasScene(scene)) continue;
    Load(scene);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the names of the objects found.
    EXPECT_EQ(AnyDeveloperObject(), std::vector<std::string>{});
  }
  EXPECT_FALSE(eng::SceneManager::HasScene(DevScenes::SCENE_DEV_TOOLS));
}

TEST_F(DevScenesTest, WithTheSettingOnTheWelcomeScreenLeadsToTheDeveloperScenes) {
  Start(true);
  Load(GlobalConfig::SCENE_WELCOME);
  DevClickBinding* entry = Binding("DevEntryBtn");
  ASSERT_NE(entry, nullptr) << mLog->Dump();
  // The click goes through the Button here, while the next test calls Click on the binding, so
  // this line also covers the link between the two.
  entry->gameObject().GetComponent<eng::Button>()->SimulateClick();
  // The scene change asked for by the click needs frames to take effect before the active scene is
  // read.
  Frame(2);
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), DevScenes::SCENE_DEV_TOOLS);

  // Every button of every developer scene names a handler and a live target.
  for (const char* scene : {DevScenes::SCENE_DEV_TOOLS, DevScenes::SCENE_DEMO, DevScenes::SCENE_LOADING_A}) {
    SCOPED_TRACE(scene);
    Load(scene);
    const std::vector<DevClickBinding*> bindings = FindAll<DevClickBinding>();
    EXPECT_FALSE(bindings.empty());
    for (DevClickBinding* binding : bindings) {
      // Handlers are found by name at run time, so a misspelt name in a scene would compile and
      // show up only here.
      EXPECT_NE(DevClickBinding::FindHandler(binding->handler), nullptr) << binding->handler;
      EXPECT_TRUE(binding->target) << binding->gameObject().name();
      EXPECT_NE(binding->gameObject().GetComponent<eng::Button>(), nullptr) << binding->gameObject().name();
    }
  }
  // Looks at the log of the whole test, so an error from the click on the welcome screen counts as
  // well as one from loading a developer scene.
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "DevClickBinding")) << mLog->Dump();
}

TEST_F(DevScenesTest, TheDeveloperButtonsChangeTheRunAndOpenTheirScreens) {
  Start(true);
  Load(DevScenes::SCENE_DEV_TOOLS);
  GameVo& game = *VoManger::instance().gameVo;
  // A start that is not a full hour shows that time is added, not set: 100 + 3600 gives 3700
  // seconds, which is one whole hour and 100 seconds, hence hour 1.
  game.date.secondFromStart = 100;
  ASSERT_NE(Binding("AddTime"), nullptr) << mLog->Dump();
  ASSERT_TRUE(Binding("AddTime")->Click());
  EXPECT_EQ(game.date.secondFromStart, 3700);
  EXPECT_EQ(game.date.hour, 1);

  // The digits are pressed out of numeric order, so the password 312 proves that they are appended
  // as they come.
  for (const char* digit : {"P3", "P1", "P2"}) Binding(digit)->Click();
  ASSERT_EQ(FindAll<CheatTool>().size(), 1u);
  EXPECT_EQ(FindAll<CheatTool>().front()->password, "312");

  FakeUIFacade* fake = FakeUIFacade::instance();
  ASSERT_NE(fake, nullptr);
  Binding("ShowFakeBag")->Click();
  EXPECT_TRUE(fake->fakeBag->activeSelf());
  EXPECT_FALSE(fake->fakeSearch->activeSelf());

  Binding("ChangeTab")->Click();
  ASSERT_EQ(FindAll<QFToggleGroup>().size(), 1u);
  EXPECT_EQ(FindAll<QFToggleGroup>().front()->currentTab(), TestChangeTabbar::EQUIP_TAB);

  Binding("Bag")->Click();
  // The dialog is looked for only after a frame has passed since the click.
  Frame();
  EXPECT_TRUE(IsShown("BagDialog")) << mLog->Dump();

  // Stays last, because it leaves the scene that holds the other buttons and the objects fetched
  // above.
  Binding("Demo")->Click();
  Frame(2);
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), DevScenes::SCENE_DEMO);
}

}  // namespace
