// Saves the developer scenes as the camera sees them, in both languages, in
// the build folder's screenshots.
#include "tests/game/devtools/DevToolsTest.h"

#include "engine/render/RenderDevice.h"
#include "game/devtools/DevGenerateScene.h"
#include "game/devtools/DevScenes.h"
#include "game/scenes/objects/SceneBlackCover.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <filesystem>
#include <string>

namespace {

class DevScreenshotTest : public DevToolsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DevScreenshotTest, TheDeveloperScenesShowReadableButtons) {
  Start(true);
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  UseLanguage(GetParam());
  for (const char* scene : {DevScenes::SCENE_DEV_TOOLS, DevScenes::SCENE_DEMO, DevScenes::SCENE_LOADING_A}) {
    SCOPED_TRACE(scene);
    Load(scene, 20);
    // The building test shows its building once generated.
    for (DevGenerateScene* tester : FindAll<DevGenerateScene>()) {
      tester->Generate();
      ASSERT_TRUE(StepUntil([tester] { return !tester->isGenerating(); }));
      // As after a visit: every room seen, its cover gone.
      for (SceneBlackCover* cover : FindAll<SceneBlackCover>()) cover->RemoveBlackCover();
      Frame(20);
    }
    zs::test::SaveScreenshot(frame->device(), "dev-" + std::string(scene) + "-" + GetParam() + ".png", 10000, &*mLog);
  }
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "I18N can't get text with key")) << mLog->Dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, DevScreenshotTest, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
