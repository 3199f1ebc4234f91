/*
 * Tests for turning command line arguments into LaunchOptions. Parse returns a value that tests
 * false on failure and then puts the reason into error. One test sets the flags together, one
 * checks the defaults, and a table runs through arguments that must be refused.
 */
#include "engine/runner/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

using eng::LaunchOptions;

TEST(LaunchOptions, ParsesEveryFlag) {
  std::string error;
  // Values may follow as the next argument or after an equals sign, as --fixed-dt does here.
  auto o = LaunchOptions::Parse({"--headless", "--frames", "12", "--fixed-dt=0.05", "--script", "in.txt",
                                 "--screenshot", "out.png", "--data-dir", "/tmp/d", "--seed", "42",
                                 "--server", "https://127.0.0.1:9000/game"},
                                error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 12);
  EXPECT_DOUBLE_EQ(o->fixedDt, 0.05);
  EXPECT_EQ(o->scriptFile, "in.txt");
  EXPECT_EQ(o->screenshotFile, "out.png");
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->serverUrl, "https://127.0.0.1:9000/game");
  ASSERT_TRUE(o->seed);
  EXPECT_EQ(*o->seed, 42u);
}

TEST(LaunchOptions, DefaultsWithoutFlags) {
  std::string error;
  auto o = LaunchOptions::Parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->headless);
  // Stands for no limit given; the command line refuses a negative count such as -3.
  EXPECT_EQ(o->frames, -1);
  EXPECT_EQ(o->fixedDt, 0.0);
  // An unset seed is empty rather than 0.
  EXPECT_FALSE(o->seed);
}

struct BadCase {
  std::vector<std::string> args;
  // Only a part of the message, so its wording can change around it.
  std::string errorPart;
};

class LaunchOptionsBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(LaunchOptionsBad, IsRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(LaunchOptions::Parse(GetParam().args, error));
  EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
}

// The seed 99999999999 has digits only but is larger than 32 bits can hold (4294967295). nan is
// refused by the same rule as 0, although it compares false with every number. A flag with nothing
// after it "needs a value", while --script= has a value that is empty.
INSTANTIATE_TEST_SUITE_P(Table, LaunchOptionsBad,
                         ::testing::Values(BadCase{{"--frames"}, "needs a value"},
                                           BadCase{{"--frames", "-3"}, "whole number"},
                                           BadCase{{"--frames", "ten"}, "whole number"},
                                           BadCase{{"--fixed-dt", "0"}, "above 0"},
                                           BadCase{{"--fixed-dt", "nan"}, "above 0"},
                                           BadCase{{"--seed", "-1"}, "whole number"},
                                           BadCase{{"--seed", "99999999999"}, "whole number"},
                                           BadCase{{"--headless=yes"}, "takes no value"},
                                           BadCase{{"--script="}, "needs a path"},
                                           BadCase{{"--server", "http://127.0.0.1:8080/game"}, "https address"},
                                           BadCase{{"--fly"}, "unknown option"}));

}  // namespace
