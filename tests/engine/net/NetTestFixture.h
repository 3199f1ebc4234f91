#pragma once

#include "engine/app/Settings.h"
#include "engine/core/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>

namespace net_test {

// A fresh runtime and a running HTTPS test server for every test.
class NetTestFixture : public ::testing::Test {
 protected:
  // Not a whole process reset: the log capture stays hooked.
  void SetUp() override {
    eng::Runtime::Reset();
    eng::Settings::Clear();
    mServer.Start();
  }
  void TearDown() override {
    // Transfers end before the server they talk to.
    eng::Runtime::Reset();
    mServer.Stop();
    eng::Settings::Clear();
  }

  std::string Url(const std::string& path) const { return mServer.baseUrl() + path; }

  zs::test::LogCapture mLog;
  zs::test::TestHttpsServer mServer;
};

}  // namespace net_test
