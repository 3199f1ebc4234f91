/*
 * Checks the gate in front of an advert agent: before Initialize the facade answers by itself, and
 * afterwards the agent decides. A play request must end in a single callback, even if the agent
 * calls back more often. The facade is one shared instance, so the fixture resets the process
 * before and after each test.
 */
#include "game/platform/IADFacade.h"

#include "engine/core/ProcessReset.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CountingAgent : public IIADAgent {
 public:
  int initializeCalls = 0;
  int playCalls = 0;
  bool hasAd = true;
  int callbacksPerPlay = 1;

  void Initialize() override { ++initializeCalls; }
  bool IsHaveAD() override { return hasAd; }
  void PlayAD(FinishCallback callback) override {
    ++playCalls;
    // Answers within the PlayAD call itself, as often as the test asks.
    for (int i = 0; i < callbacksPerPlay; ++i) callback(true);
  }
};

class IADFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }
};

TEST_F(IADFacadeTest, DummyAgentNeverHasAnAdvertAndPlayCallsBackFalseOnce) {
  std::vector<bool> results;
  EXPECT_FALSE(IADFacade::instance().IsHaveAD());
  IADFacade::instance().PlayAD([&](bool rewarded) { results.push_back(rewarded); });
  IADFacade::instance().Initialize();
  EXPECT_FALSE(IADFacade::instance().IsHaveAD());
  IADFacade::instance().PlayAD([&](bool rewarded) { results.push_back(rewarded); });
  // One false from before Initialize and one from after it.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST_F(IADFacadeTest, BeforeInitializeTheAgentIsNotAsked) {
  auto agent = std::make_unique<CountingAgent>();
  // The facade takes over the agent, so this pointer is good only while the facade keeps it.
  CountingAgent* raw = agent.get();
  IADFacade::instance().SetAgentForTests(std::move(agent));

  int calls = 0;
  // Starts as true, so the false checked below must have come from the callback.
  bool result = true;
  IADFacade::instance().PlayAD([&](bool rewarded) { ++calls; result = rewarded; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
  EXPECT_FALSE(IADFacade::instance().IsHaveAD());
  EXPECT_EQ(raw->playCalls, 0);
}

TEST_F(IADFacadeTest, InitializeRunsOnceAndThenTheAgentDecides) {
  auto agent = std::make_unique<CountingAgent>();
  CountingAgent* raw = agent.get();
  IADFacade::instance().SetAgentForTests(std::move(agent));
  IADFacade::instance().Initialize();
  IADFacade::instance().Initialize();
  EXPECT_EQ(raw->initializeCalls, 1);
  EXPECT_TRUE(IADFacade::instance().IsHaveAD());

  raw->callbacksPerPlay = 2;  // a faulty agent
  int calls = 0;
  // Adds 1 for a reward and 100 for none: two rewards would give 2, a reward and a refusal 101, so
  // only a single reward gives 1.
  IADFacade::instance().PlayAD([&](bool rewarded) { calls += rewarded ? 1 : 100; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
