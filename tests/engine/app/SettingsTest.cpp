/*
 * Checks how settings from several JSON files and from code are merged, converted and refused. The
 * settings are shared by the whole process, so the fixture clears them before and after each test.
 */
#include "engine/app/Settings.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Settings::Clear();
    eng::Log::SetConsoleEnabled(false);
    mDir = std::filesystem::temp_directory_path() / ("zs-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(mDir);
  }
  void TearDown() override {
    eng::Settings::Clear();
    eng::Log::SetConsoleEnabled(true);
    std::filesystem::remove_all(mDir);
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto p = mDir / name;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadFile reads it.
    std::ofstream(p) << text;
    return p;
  }
  std::filesystem::path mDir;
};

TEST_F(SettingsTest, LaterFilesAndOverridesWin) {
  ASSERT_TRUE(eng::Settings::LoadFile(Write("a.json", R"({"serverAddress":"https://a","seed":7,"music":true})")));
  // Files merge key by key: this one replaces serverAddress and leaves seed and music from a.json.
  ASSERT_TRUE(eng::Settings::LoadFile(Write("b.json", R"({"serverAddress":"https://b"})")));
  eng::Settings::Set("seed", "9");
  EXPECT_EQ(eng::Settings::GetString("serverAddress"), "https://b");
  EXPECT_EQ(eng::Settings::GetInt("seed"), 9);
  EXPECT_TRUE(eng::Settings::GetBool("music"));
  EXPECT_EQ(eng::Settings::GetString("missing", "fallback"), "fallback");
}

TEST_F(SettingsTest, WrongTypesGiveTheFallback) {
  ASSERT_TRUE(eng::Settings::LoadFile(Write("c.json", R"({"seed":"abc","music":"maybe","rate":"1.5"})")));
  EXPECT_EQ(eng::Settings::GetInt("seed", 3), 3);
  EXPECT_TRUE(eng::Settings::GetBool("music", true));
  // Text that reads as a number counts as one, so "1.5" gives 1.5, while "abc" and "maybe" above
  // give the caller's fallback.
  EXPECT_DOUBLE_EQ(eng::Settings::GetDouble("rate"), 1.5);
}

TEST_F(SettingsTest, MalformedOrMissingFilesChangeNothing) {
  EXPECT_FALSE(eng::Settings::LoadFile(mDir / "none.json"));
  EXPECT_FALSE(eng::Settings::LoadFile(Write("bad.json", "{ not json")));
  // Valid JSON, but the top level has to be an object. The check for "1" makes sure that no list
  // element became a key.
  EXPECT_FALSE(eng::Settings::LoadFile(Write("list.json", "[1,2]")));
  EXPECT_FALSE(eng::Settings::Has("1"));
}

}  // namespace
