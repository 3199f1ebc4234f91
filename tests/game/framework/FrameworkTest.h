#pragma once

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/framework/QFABManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"

#include <gtest/gtest.h>

// Every framework test starts and ends as a fresh process with a quiet console.
// The start is in the constructor, before the members of a derived fixture
// (log captures, resource folders) are made.
class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() { eng::ResetProcess(); }
  void SetUp() override {
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }

 private:
  bool mConsoleWas = true;
};
