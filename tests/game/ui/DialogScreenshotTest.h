#pragma once

#include "tests/game/ui/ShippedTexts.h"
#include "tests/support/DialogShots.h"
#include "tests/support/HeadlessFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace ui_test {

// A dialog fixture drawn into a 1280 x 720 headless frame under the dialog
// camera, in the language of the parameter ("EN_US", "ZH_CN"); mShots saves
// the screenshots.
template <class Fixture>
class DialogScreenshotTest : public Fixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    if (this->HasFatalFailure()) return;
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(1280, 720, &error);
    ASSERT_NE(mFrame, nullptr) << error;
    mShots.emplace(mFrame->device(), this->GetParam(), *this->mLog);
    zs::test::DialogShots::AddCamera();
    UseShippedLanguage(this->GetParam());
  }
  void TearDown() override {
    mShots.reset();
    mFrame.reset();
    Fixture::TearDown();
  }

  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
  std::optional<zs::test::DialogShots> mShots;
};

}  // namespace ui_test
