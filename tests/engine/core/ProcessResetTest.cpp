#include "engine/core/ProcessReset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the resets below did, in order.
std::string& Ran() {
  static std::string ran;
  return ran;
}

eng::ProcessResetHook gA([] { Ran() += 'A'; });
eng::ProcessResetHook gB([] { Ran() += 'B'; });
eng::ProcessResetHook gC([] { Ran() += 'C'; });
// A reset that makes another singleton, one not reset yet in this call.
eng::ProcessResetHook gMakesC([] {
  Ran() += 'M';
  gC.Arm();
});
eng::ProcessResetHook gSelf([] { Ran() += 's'; });
// A reset that makes a singleton again whose reset has already run.
eng::ProcessResetHook gMakesItself([] {
  Ran() += 'S';
  gSelf.Arm();
});

class ProcessResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    Ran().clear();
  }
  void TearDown() override { eng::ResetProcess(); }
};

TEST_F(ProcessResetTest, RunsTheLastArmedFirstAndEachOnce) {
  gA.Arm();
  gB.Arm();
  gA.Arm();
  gC.Arm();
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "CBA");

  eng::ResetProcess();
  EXPECT_EQ(Ran(), "CBA") << "the list is empty after a reset";
}

TEST_F(ProcessResetTest, ArmingAgainAfterAResetTakesTheNewOrder) {
  gA.Arm();
  gB.Arm();
  eng::ResetProcess();
  gB.Arm();
  gC.Arm();
  gA.Arm();
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "BA" "ACB");
}

TEST_F(ProcessResetTest, NothingArmedDoesNothing) {
  eng::ResetProcess();
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "");
}

TEST_F(ProcessResetTest, ASingletonMadeDuringTheResetIsResetToo) {
  gA.Arm();
  gMakesC.Arm();
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "MCA");
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "MCA");
}

TEST_F(ProcessResetTest, ASingletonMadeAgainAfterItsResetStaysArmed) {
  gA.Arm();
  gMakesItself.Arm();
  gSelf.Arm();
  eng::ResetProcess();
  // gSelf, already reset, is made again by gMakesItself: armed for next time.
  EXPECT_EQ(Ran(), "sSA");
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "sSAs");
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "sSAs");
}

TEST_F(ProcessResetTest, AResetThatResetsTheProcessFinishesTheList) {
  static eng::ProcessResetHook nested([] {
    Ran() += 'N';
    eng::ResetProcess();
  });
  gA.Arm();
  gB.Arm();
  nested.Arm();
  gC.Arm();
  eng::ResetProcess();
  EXPECT_EQ(Ran(), "CNBA");
}

}  // namespace
