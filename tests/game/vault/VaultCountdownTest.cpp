/*
 * Checks the vault's countdown by stepping the engine by hand at 60 frames a second, so that 60
 * frames make one tick. SetUp puts a label and a Countdown on one object in an empty scene and
 * counts the end callbacks in mEnds. The tests then start a count, step frames and compare the
 * label, the time left and the callbacks.
 */
#include "game/vault/Countdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextRenderer.h"
#include "engine/runner/EngineComponents.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class VaultCountdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    mLog.emplace();
    eng::RegisterEngineComponents();
    eng::SceneManager::RegisterScene("CountdownScene", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("CountdownScene");
    // The scene change needs a frame to take effect; the object is made after it so that it lands
    // in the new scene.
    Frame();
    auto* object = eng::GameObject::Create("Countdown");
    mLabel = object->AddComponent<eng::TextRenderer>();
    mCountdown = object->AddComponent<Countdown>();
    mCountdown->text_countdown = mLabel;
    mCountdown->Ac_countdownEndCallback = [this] { ++mEnds; };
    Frame();
  }
  void TearDown() override {
    // The log goes last, so it still captures what the reset writes.
    eng::ResetProcess();
    mLog.reset();
  }
  static void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) eng::Runtime::instance().Step(1.0 / 60.0);
  }

  std::optional<zs::test::LogCapture> mLog;
  eng::TextRenderer* mLabel = nullptr;
  Countdown* mCountdown = nullptr;
  int mEnds = 0;
};

TEST_F(VaultCountdownTest, LabelsWriteMinutesAndSeconds) {
  // Minutes are not folded into hours: 6000 / 60 gives 100, a three-digit field.
  const std::vector<std::pair<int, std::string>> cases{
      {0, "00:00"}, {5, "00:05"}, {65, "01:05"}, {599, "09:59"}, {605, "10:05"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Countdown::FormatTime(seconds), text) << seconds;
}

TEST_F(VaultCountdownTest, AFiveSecondJobCountsDownToZeroAndEndsAfterSixSeconds) {
  mCountdown->StartCountdown(5);
  std::vector<std::string> shown{mLabel->text()};
  Frame(30);  // sample half-way between ticks
  for (int second = 1; second <= 5; ++second) {
    Frame(60);
    shown.push_back(mLabel->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:05", "00:04", "00:03", "00:02", "00:01", "00:00"}));
  EXPECT_EQ(mEnds, 0);
  // Zero stays up for a full second: the fifth tick writes 00:00, and the sixth ends the count,
  // clears the label and leaves the time at -1.
  Frame(60);
  EXPECT_EQ(mEnds, 1);
  EXPECT_EQ(mLabel->text(), "");
  EXPECT_EQ(mCountdown->CountdownTime(), -1);
}

TEST_F(VaultCountdownTest, ACountTakenBelowZeroEndsAtItsNextTick) {
  mCountdown->StartCountdown(30);
  Frame(3);
  // From 30 this gives -70; one tick must end the job, and only once.
  mCountdown->SetCountdownTime(mCountdown->CountdownTime() - 100);  // back from the background
  Frame(60);
  EXPECT_EQ(mEnds, 1);
  Frame(300);
  EXPECT_EQ(mEnds, 1);
}

}  // namespace
