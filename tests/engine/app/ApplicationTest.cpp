/*
 * Checks what the application layer takes from its surroundings: a device id kept in the data
 * folder, the addresses it agrees to open, and the language read from the environment. Each test
 * gets a data folder of its own, which TearDown deletes and then unsets.
 */
#include "engine/app/Application.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsoleEnabled(false);
    // The process id keeps test processes that run side by side out of each other's folder.
    mDir = std::filesystem::temp_directory_path() / ("zs-app-" + std::to_string(::getpid()));
    eng::Application::SetPersistentDataPath(mDir);
  }
  void TearDown() override {
    eng::Log::SetConsoleEnabled(true);
    std::filesystem::remove_all(mDir);
    eng::Application::SetPersistentDataPath({});
  }
  std::filesystem::path mDir;
};

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKept) {
  std::string first = eng::Application::deviceUniqueIdentifier();
  EXPECT_EQ(first.size(), 32u);
  // A new process reads the same id back from the data folder.
  eng::Application::SetPersistentDataPath(mDir);
  EXPECT_EQ(eng::Application::deviceUniqueIdentifier(), first);
}

TEST_F(ApplicationTest, DamagedDeviceIdIsReplaced) {
  // An ofstream does not create folders, so the directory must exist before the damaged id is
  // written.
  std::filesystem::create_directories(mDir);
  std::ofstream(mDir / "device-id") << "not-an-id\n";
  std::string id = eng::Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, "not-an-id");
}

TEST_F(ApplicationTest, OpenUrlRefusesAnythingButHttps) {
  // Other schemes are refused, and so is https with no host, with a blank or line break inside, or
  // behind a leading dash.
  for (const char* url : {"http://example.org", "file:///etc/passwd", "https://", "javascript:alert(1)",
                          "https://a.example/ --flag", "-https://x", "https://a\nb"}) {
    EXPECT_FALSE(eng::Application::OpenURL(url)) << url;
  }
}

struct LanguageCase {
  const char* lang;
  const char* expected;
};

TEST_F(ApplicationTest, SystemLanguageFollowsTheLocale) {
  const LanguageCase cases[] = {{"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
                                {"en_US.UTF-8", "English"},          {"C", "English"},
                                {"ja_JP.UTF-8", "Japanese"},         {"xx_YY", "Unknown"}};
  // Copied into a string at once, as getenv's pointer may not outlast the setenv calls below.
  // LC_ALL and LC_MESSAGES outrank LANG under POSIX, so they are removed first.
  const char* saved = std::getenv("LANG");
  std::string savedLang = saved ? saved : "";
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  for (const auto& c : cases) {
    ::setenv("LANG", c.lang, 1);
    EXPECT_EQ(eng::Application::systemLanguage(), c.expected) << c.lang;
  }
  if (saved) {
    ::setenv("LANG", savedLang.c_str(), 1);
  } else {
    ::unsetenv("LANG");
  }
}

}  // namespace
