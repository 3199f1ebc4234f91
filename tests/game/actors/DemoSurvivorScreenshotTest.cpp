// Draws the demo survivor mid-stride into a PNG in the build folder.
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/core/Transform.h"
#include "tests/game/actors/ActorTestFixture.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <memory>
#include <string>

// Needs a working headless device as well as the shipped content, and it leaves a picture for a
// person to look at. The checks cover only the animator state and the log, not the pixels.
TEST_F(ActorTest, DemoSurvivorWalkScreenshot) {
  eng::Resources::SetRoot(ContentRoot());
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(320, 320, &error);
  // Stops the test here with the reason, since the next line would otherwise use a null frame. The
  // device belongs to the frame, which therefore has to live until the picture is saved.
  ASSERT_NE(frame, nullptr) << error;
  eng::RenderDevice* device = &frame->device();

  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.95f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(1.2f);
  camera->SetBackgroundColor(eng::Color::FromBytes(120, 130, 140));

  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  ASSERT_NE(prefab, nullptr) << mLog->Dump();
  eng::GameObject* survivor = eng::Instantiate(*prefab);
  auto* animator = survivor->GetComponent<eng::Animator>();
  Frames(1);
  animator->SetTrigger("playWalkTrigger");
  Frames(19);  // 0.38 s of fixed steps: the front leg near its furthest swing
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Walk"));

  // Saved before the log is checked, so the picture can still be looked at when that check fails.
  zs::test::SaveScreenshot(*device, "demo-survivor-walk.png", 1000, mLog.get());
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}
