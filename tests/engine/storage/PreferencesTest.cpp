/*
 * Runs the text preferences against a real JSON file in a data folder of their own. A test works
 * either through the shared instance, which finds its file under the persistent data path the base
 * fixture sets, or through local objects built on an explicit path. Values are set in memory and
 * reach the disk by Save; another object on the same path then reads the file from scratch, which
 * is how these tests tell what was written from what is only remembered.
 */
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/StorageFixture.h"

#include <gtest/gtest.h>

namespace {

using eng::Preferences;
using eng::StorageError;
using storage_test::ReadFile;
using storage_test::WriteFile;

// The base constructor has already set the data path when the shared instance is dropped here, so
// the next instance() call belongs to this test's folder. The destructor drops it again before the
// base class clears that path.
class PreferencesTest : public storage_test::StorageFixture {
 protected:
  // Not a whole process reset: the log capture stays hooked.
  PreferencesTest() { Preferences::ResetInstance(); }
  ~PreferencesTest() override { Preferences::ResetInstance(); }

  const std::filesystem::path mPrefs = mData / "preferences.json";
};

TEST_F(PreferencesTest, SavedValuesComeBackInAFreshInstance) {
  Preferences& prefs = Preferences::instance();
  EXPECT_EQ(prefs.file(), mPrefs);
  EXPECT_FALSE(prefs.HasKey("vault_npc_local"));
  EXPECT_EQ(prefs.GetString("vault_npc_local", "none"), "none");
  ASSERT_TRUE(prefs.SetString("vault_npc_local", "NPC01,3,2;NPC02,0,0"));
  ASSERT_TRUE(prefs.SetString("language", "中文"));
  ASSERT_TRUE(prefs.SetString("blank", ""));
  ASSERT_TRUE(prefs.Save());

  // Without this reset the checks below would read the values still in memory and prove nothing
  // about the file.
  Preferences::ResetInstance();
  Preferences& later = Preferences::instance();
  EXPECT_EQ(later.GetString("vault_npc_local"), "NPC01,3,2;NPC02,0,0");
  EXPECT_EQ(later.GetString("language"), "中文");
  EXPECT_TRUE(later.HasKey("blank"));
  // A stored empty text counts as present, so the fallback is not used.
  EXPECT_EQ(later.GetString("blank", "fallback"), "");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyThroughSave) {
  Preferences prefs(mPrefs);
  prefs.SetString("a", "1");
  prefs.SetString("b", "2");
  EXPECT_FALSE(std::filesystem::exists(mPrefs));
  ASSERT_TRUE(prefs.Save());
  prefs.DeleteKey("a");
  prefs.SetString("b", "3");
  // Each temporary reads the file as the first Save left it: b is still 2 and a still exists,
  // although prefs already holds b=3 and has no a.
  EXPECT_EQ(Preferences(mPrefs).GetString("b"), "2");
  EXPECT_TRUE(Preferences(mPrefs).HasKey("a"));
  ASSERT_TRUE(prefs.Save());
  Preferences fresh(mPrefs);
  EXPECT_FALSE(fresh.HasKey("a"));
  EXPECT_EQ(fresh.GetString("b"), "3");

  // Clearing is a change like the others and needs its own Save to empty the file.
  fresh.DeleteAll();
  ASSERT_TRUE(fresh.Save());
  EXPECT_FALSE(Preferences(mPrefs).HasKey("b"));
}

TEST_F(PreferencesTest, TheFileIsReadAtFirstUseNotAtConstruction) {
  Preferences prefs(mPrefs);
  WriteFile(mPrefs, R"({"k":"written after construction"})");
  EXPECT_EQ(prefs.GetString("k"), "written after construction");
}

TEST_F(PreferencesTest, AMalformedFileIsKeptAsideAndTheValuesStartEmpty) {
  WriteFile(mPrefs, "{\"k\": \"unterminated");
  Preferences prefs(mPrefs);
  // This first access triggers the read, so the log and the folder can only be checked after it.
  EXPECT_FALSE(prefs.HasKey("k"));
  EXPECT_TRUE(mLog.Contains(eng::LogType::Warning, "kept aside")) << mLog.Dump();
  const auto names = FolderNames();
  ASSERT_EQ(names.size(), 1u);
  // rfind with position 0 matches only at the start of the name, so it acts as a starts-with test.
  EXPECT_EQ(names[0].rfind("preferences.json.corrupt-", 0), 0u) << names[0];

  prefs.SetString("k", "v");
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(mPrefs).GetString("k"), "v");
}

TEST_F(PreferencesTest, MembersThatAreNotTextAreIgnored) {
  WriteFile(mPrefs, R"({"text":"yes","number":5,"list":[1]})");
  Preferences prefs(mPrefs);
  EXPECT_EQ(prefs.GetString("text"), "yes");
  EXPECT_FALSE(prefs.HasKey("number"));
  EXPECT_FALSE(prefs.HasKey("list"));
  EXPECT_TRUE(mLog.Contains(eng::LogType::Warning, "\"number\" is not a text")) << mLog.Dump();
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefused) {
  Preferences prefs(mPrefs);
  EXPECT_FALSE(prefs.SetString("k", "\xff\xfe"));
  // 0xC3 opens a two-byte UTF-8 sequence that never gets its second byte. Keys are checked as
  // strictly as values.
  EXPECT_FALSE(prefs.SetString("\xc3", "v"));
  EXPECT_FALSE(prefs.HasKey("k"));
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(std::filesystem::exists(mPrefs)) << "nothing changed, nothing written";
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndKeepsTheChangesForTheNextTry) {
  // A plain file sits where the parent folder should be, so no folder can be made there, not even
  // by root.
  const auto blocked = mFolder.path() / "blocked";
  WriteFile(blocked, "a file, not a folder");
  Preferences prefs(blocked / "preferences.json");
  prefs.SetString("k", "v");
  EXPECT_EQ(prefs.Save().error, StorageError::WriteFailed);
  EXPECT_EQ(prefs.GetString("k"), "v");

  std::filesystem::remove(blocked);
  // No value is set again before this retry, so it writes k only if the failed save left the
  // change pending. It also has to create the folder.
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(blocked / "preferences.json").GetString("k"), "v");
}

}  // namespace
