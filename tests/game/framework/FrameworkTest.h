#pragma once

#include "engine/core/Log.h"
#include "game/framework/QFABManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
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
    // First, so that tearing the old world down neither wipes the bus nor
    // makes a new facade.
    QuillframeFacade::ResetForTests();
    QFABManger::ResetForTests();
    zs::test::ResetEngineForNewProcess();
    QFTimeScale::ResetInstance();
    QFUUID::ResetInstance();
  }

  bool mConsoleWas = true;
};
