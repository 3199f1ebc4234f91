#include "tests/game/devtools/DevToolsTest.h"

#include "game/devtools/DevScenes.h"
#include "game/devtools/LoadALoadBtn.h"
#include "game/devtools/LoadBInitLogic.h"

namespace {

using LoadALoadBtnTest = DevToolsTest;

TEST_F(LoadALoadBtnTest, LoadsTheSecondSceneBesideTheFirstThenUnloadsTheFirst) {
  Start(true);
  Load(DevScenes::SCENE_LOADING_A);
  const std::vector<LoadALoadBtn*> buttons = FindAll<LoadALoadBtn>();
  ASSERT_EQ(buttons.size(), 1u) << mLog->Dump();
  LoadALoadBtn& button = *buttons.front();
  button.OnClickLoadBtn();
  EXPECT_TRUE(button.mIsDuringLoading);
  button.OnClickLoadBtn();

  // Held back, then both scenes at once, then only the second.
  ASSERT_TRUE(StepUntil([] { return eng::SceneManager::GetSceneByName(DevScenes::SCENE_LOADING_B) != nullptr; }));
  EXPECT_NE(eng::SceneManager::GetSceneByName(DevScenes::SCENE_LOADING_A), nullptr);
  ASSERT_TRUE(StepUntil([] { return eng::SceneManager::GetSceneByName(DevScenes::SCENE_LOADING_A) == nullptr; }));
  Frame(2);
  EXPECT_EQ(eng::SceneManager::sceneCount(), 1);
  EXPECT_EQ(FindAll<LoadBInitLogic>().size(), 1u);
  EXPECT_FALSE(LinesStartingWith("LoadB Scene Update Called").empty());
  // The held-back scene has no objects yet to prepare: said, not crashed on.
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "LoadingB has no SceneRoot yet")) << mLog->Dump();
}

}  // namespace
