/*
 * Takes pictures of dialogs for tests, after stepping the engine long enough for them to settle.
 * Shot only steps and saves, while ShotAndClose also checks the layout and closes the dialog. The
 * device and log are held by reference, so both must outlive this object.
 */
#include "tests/support/DialogShots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/QFDialogBasic.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenshotFile.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <utility>

namespace zs::test {

namespace {

// At the default step of 1/60 s this is half a second of engine time.
constexpr int SHOW_FRAMES = 30;
constexpr float SLACK = 0.5f;
// Below this a dialog's picture is a blank or half-drawn frame.
constexpr unsigned MIN_BYTES = 10000;

// Each side may overshoot by SLACK, so rounding in the layout does not fail a test: with a panel
// ending at 100, a part ending at 100.4 passes and one ending at 100.6 does not.
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.xMin() >= outer.xMin() - SLACK && inner.xMax() <= outer.xMax() + SLACK &&
         inner.yMin() >= outer.yMin() - SLACK && inner.yMax() <= outer.yMax() + SLACK;
}

}  // namespace

DialogShots::DialogShots(eng::RenderDevice& device, std::string language, const LogCapture& log)
    : mDevice(device), mLanguage(std::move(language)), mLog(log) {}

void DialogShots::AddCamera() {
  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject->AddComponent<eng::Camera>()->SetBackgroundColor(eng::Color::FromBytes(52, 58, 72));
}

void DialogShots::Shot(const std::string& name) const {
  StepFrames(SHOW_FRAMES);
  SaveScreenshot(mDevice, name + "-" + mLanguage + ".png", MIN_BYTES, &mLog);
}

void DialogShots::ShotAndClose(QFDialogBasic* dialog, const std::string& name, int framesAfterClose) const {
  // A failed assertion returns from this method only; the calling test carries on unless it checks
  // for the failure.
  ASSERT_NE(dialog, nullptr) << name << "\n" << mLog.Dump();
  StepFrames(SHOW_FRAMES);
  const eng::Rect panel = eng::RectTransform::Of(dialog->gameObject()).WorldRect();
  // Only direct children are measured, and inactive ones are skipped. A part that sticks out is
  // recorded without stopping, so the picture is still saved and the dialog still closed.
  for (eng::Transform* child : dialog->transform().children()) {
    eng::GameObject& part = child->gameObject();
    if (!part.activeSelf()) continue;
    EXPECT_TRUE(Inside(eng::RectTransform::Of(part).WorldRect(), panel)) << name << ": " << part.name();
  }
  SaveScreenshot(mDevice, name + "-" + mLanguage + ".png", MIN_BYTES, &mLog);
  dialog->Close();
  StepFrames(framesAfterClose);
}

}  // namespace zs::test
