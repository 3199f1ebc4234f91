#pragma once

#include "engine/core/Log.h"
#include "game/framework/QFABManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/GameProcessReset.h"
#include "tests/support/NewProcess.h"

#include <gtest/gtest.h>

// Every framework test starts and ends as a fresh process with a quiet console.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewProcess();
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    NewProcess();
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }

 private:
  static void NewProcess() {
    // The fetcher destroys its object, so it goes while the engine and the
    // bus still stand.
    QFABManger::ResetForTests();
    ResetGameForNewProcess();
    QFTimeScale::ResetInstance();
    QFUUID::ResetInstance();
  }

  bool mConsoleWas = true;
};
