#pragma once

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Probe.h"

#include <gtest/gtest.h>

namespace zs::test::core {

// Every core test starts and ends with a fresh engine and a quiet console.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
    Events().clear();
  }
  void TearDown() override {
    eng::ResetProcess();
    Events().clear();
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }

 private:
  bool mConsoleWas = true;
};

}  // namespace zs::test::core
