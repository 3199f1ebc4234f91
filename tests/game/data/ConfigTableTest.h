#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// The text of tests/fixtures/config/<name>; a missing file fails the test
// instead of handing an empty table text to the loader.
inline std::string ReadConfigFixture(const std::string& name) {
  std::ifstream in(std::string(ZS_TEST_FIXTURES) + "/config/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Base of the tests of one configuration table singleton: every test starts
// and ends with the table as a new process has it.
template <class Table>
class ConfigTableTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }

  static Table& Loaded(const std::string& fixtureFile) {
    Table::instance().Initialize(ReadConfigFixture(fixtureFile));
    return Table::instance();
  }
};
