/*
 * Checks the parsing of the server's command line. Parse returns the options, or nothing and a
 * reason in error when an argument cannot be accepted.
 */
#include "server/app/ServerOptions.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerOptions;

TEST(ServerOptionsTest, ReadsEveryFlagInBothForms) {
  std::string error;
  // Mixes "--flag value" with "--flag=value" in one call; --enable-faults stands alone and takes
  // no value.
  const auto options = ServerOptions::Parse(
      {"--host", "0.0.0.0", "--port=0", "--data-dir", "/tmp/d", "--content=/tmp/c", "--enable-faults"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->host, "0.0.0.0");
  EXPECT_EQ(options->port, 0);
  EXPECT_EQ(options->dataDir, "/tmp/d");
  EXPECT_EQ(options->contentDir, "/tmp/c");
  EXPECT_TRUE(options->enableFaults);
}

TEST(ServerOptionsTest, DefaultsServeLoopbackOn8080WithFaultsOff) {
  std::string error;
  const auto options = ServerOptions::Parse({}, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->host, "127.0.0.1");
  EXPECT_EQ(options->port, 8080);
  EXPECT_FALSE(options->enableFaults);
  EXPECT_FALSE(options->dataDir.empty());
  EXPECT_EQ(options->contentDir.filename(), "content");
}

TEST(ServerOptionsTest, RefusesBadCommandLines) {
  // 65536 is one past the highest port, and "80x" starts with a number but does not end with it. A
  // flag without its value, an empty value, an unknown flag and a stray word are refused too.
  const std::vector<std::vector<std::string>> cases = {
      {"--port", "65536"}, {"--port", "-1"}, {"--port", "80x"}, {"--port"},
      {"--data-dir"},      {"--host="},      {"--bogus"},       {"extra"}};
  for (const auto& args : cases) {
    std::string error;
    EXPECT_FALSE(ServerOptions::Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
