// Enters "MainScene" for two kinds of building and saves what the camera
// sees of the whole building in the build folder's screenshots.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/scenes/generation/BuildingScenes.h"
#include "game/scenes/generation/SceneGenBasic.h"
#include "game/scenes/objects/SceneBlackCover.h"
#include "tests/game/scenes/generation/SceneGenTest.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <memory>
#include <string>

namespace {

using BuildingScreenshotTest = SceneGenTest;

TEST_F(BuildingScreenshotTest, TwoBuildingKindsShowDrawnRooms) {
  std::string error;
  // The device belongs to this frame, so the frame is held until the test ends. If creation fails,
  // error carries the reason into the assertion message.
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  eng::RenderDevice* device = &frame->device();
  RegisterBuildingScenes();

  for (const auto& [kind, plan] : {std::pair<std::string, std::string>{"Hospital", "Tpl_Hospital_A"},
                                   {"PoliceStation", "Tpl_PoliceStation_A"}}) {
    SCOPED_TRACE(kind);
    for (MetaSceneGenerateBuildingInfo& row : MetaSceneGenerate::instance().buildingList) {
      // Overwrites the row in the shared table, because the scene does its own generating and
      // takes no row from the test. With one template left, the plan is certain.
      if (row.ID == kind) row = RowWithOnlyTemplate(kind, plan, 4);
    }
    // A new record drops what the previous kind left behind, so the police station is generated
    // afresh and isAlreadyGenerate below speaks for this pass. The log is cleared for the same
    // reason.
    Building() = BuildingVo();
    Building().metaBuildingType = kind;
    mLog->Clear();
    eng::SceneManager::LoadScene("MainScene");
    Frame(2);
    ASSERT_TRUE(Building().isAlreadyGenerate) << mLog->Dump();

    eng::GameObject* cameraObject = eng::GameObject::FindWithTag("MainCamera");
    ASSERT_NE(cameraObject, nullptr);
    const float width = static_cast<float>(Building().tileXNum) * SceneGenBasic::TILE_WIDTH;
    const float height = static_cast<float>(Building().tileYNum) * SceneGenBasic::FLOOR_HEIGHT;
    // Fits the camera to the building's height with a margin of 1. The hospital plan has 4 floors
    // of 4.73, so height is 18.92 and the size becomes 10.46. The size has to follow the
    // generation, which sets the tile counts.
    cameraObject->GetComponent<eng::Camera>()->SetOrthographicSize(height / 2.0f + 1.0f);
    cameraObject->transform().SetPosition({width / 2.0f - 1.0f, height / 2.0f - 0.3f, -10.0f});
    // As after a visit: every room seen, its cover gone.
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      // Covers may lie under different scene roots, so each root is searched with its children.
      for (SceneBlackCover* cover : root->GetComponentsInChildren<SceneBlackCover>()) cover->RemoveBlackCover();
    }
    Frame(30);

    zs::test::SaveScreenshot(*device, "building-" + kind + ".png", 10000, &*mLog);
    EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
  }
}

TEST_F(BuildingScreenshotTest, AStreetShowsItsBackdrop) {
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  eng::RenderDevice* device = &frame->device();
  RegisterBuildingScenes();
  // The type is set before the scene loads, so that it is in place when the scene builds itself.
  Building().metaBuildingType = "Street";
  eng::SceneManager::LoadScene("StreetScene");
  Frame(2);
  eng::GameObject* root = eng::GameObject::Find("StreetScene/SceneRoot/ActorRoot");
  ASSERT_NE(root, nullptr);
  // At least one child under ActorRoot shows that the street was filled. Without this check an
  // empty scene would still save a picture and pass the placeholder test.
  EXPECT_GT(root->transform().childCount(), 0) << mLog->Dump();
  eng::GameObject* cameraObject = eng::GameObject::FindWithTag("MainCamera");
  // The street uses a fixed view, unlike the buildings above, whose view is computed from their
  // tile counts.
  cameraObject->GetComponent<eng::Camera>()->SetOrthographicSize(4.0f);
  cameraObject->transform().SetPosition({10.0f, 3.2f, -10.0f});
  Frame(2);
  zs::test::SaveScreenshot(*device, "street.png", 0, &*mLog);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

}  // namespace
