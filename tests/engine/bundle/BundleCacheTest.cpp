/*
 * Tests the on-disk store that keeps a downloaded bundle in a file at root/name/hash. The hash
 * serves both as file name and as the check on the content: Store compares it with the bytes
 * before writing, and Has and Load don't accept a file that no longer matches. Each test works in
 * its own temporary folder.
 */
#include "engine/bundle/BundleCache.h"

#include "engine/app/Application.h"
#include "engine/bundle/ContentHash.h"
#include "tests/engine/bundle/TempFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using bundle_test::ReadFile;
using bundle_test::WriteFile;

class BundleCacheTest : public ::testing::Test {
 protected:
  // Order matters here: members are initialised from top to bottom, mCache takes its path from
  // mFolder, and mHash is computed from mBytes.
  bundle_test::TempFolder mFolder;
  eng::BundleCache mCache{mFolder.path()};
  zs::test::LogCapture mLog;
  const std::string mBytes = "bundle bytes v1";
  const std::string mHash = eng::ContentHash::Of(mBytes);

  int FilesUnder(const std::filesystem::path& folder) {
    int count = 0;
    // Adds 1 for a regular file and 0 for a folder. The iterator throws if the folder doesn't
    // exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) count += entry.is_regular_file();
    return count;
  }
};

TEST_F(BundleCacheTest, StoredBundleIsFoundAndLoaded) {
  EXPECT_FALSE(mCache.Has("gameconfigs", mHash));
  ASSERT_TRUE(mCache.Store("gameconfigs", mHash, mBytes));
  EXPECT_TRUE(mCache.Has("gameconfigs", mHash));
  EXPECT_EQ(mCache.Load("gameconfigs", mHash), mBytes);
  EXPECT_EQ(mCache.Path("gameconfigs", mHash), mFolder.path() / "gameconfigs" / mHash);
  // Only the bundle itself: no temporary file left behind.
  EXPECT_EQ(FilesUnder(mFolder.path()), 1);
}

TEST_F(BundleCacheTest, StoreRefusesBytesOfAnotherHash) {
  std::string error;
  EXPECT_FALSE(mCache.Store("gameconfigs", mHash, "other bytes", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(mCache.Has("gameconfigs", mHash));
  // The hash is checked before anything is created, so not even the bundle's folder appears.
  EXPECT_FALSE(std::filesystem::exists(mFolder.path() / "gameconfigs"));
}

TEST_F(BundleCacheTest, TamperedFileIsNotUsedAndIsDeleted) {
  ASSERT_TRUE(mCache.Store("gameconfigs", mHash, mBytes));
  const auto file = mCache.Path("gameconfigs", mHash);
  // The new text has the same length as the old, so only a check of the content can tell them
  // apart.
  WriteFile(file, "bundle bytes v2");
  EXPECT_FALSE(mCache.Has("gameconfigs", mHash));
  std::string error;
  EXPECT_FALSE(mCache.Load("gameconfigs", mHash, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(mLog.Contains(eng::LogType::Warning, "damaged")) << mLog.Dump();
}

TEST_F(BundleCacheTest, StoringANewVersionDropsTheOldOne) {
  const std::string newer = "bundle bytes v2";
  const std::string newerHash = eng::ContentHash::Of(newer);
  ASSERT_TRUE(mCache.Store("gameconfigs", mHash, mBytes));
  // The same bytes under another name show that the clean-up stays within one bundle's folder.
  ASSERT_TRUE(mCache.Store("other", mHash, mBytes));
  ASSERT_TRUE(mCache.Store("gameconfigs", newerHash, newer));
  EXPECT_TRUE(mCache.Has("gameconfigs", newerHash));
  EXPECT_FALSE(std::filesystem::exists(mCache.Path("gameconfigs", mHash)));
  EXPECT_TRUE(mCache.Has("other", mHash));
}

TEST_F(BundleCacheTest, InvalidNamesAndHashesNeverReachTheDisk) {
  for (const char* name : {"../escape", "a/b", "", ".hidden"}) {
    // An empty path is the answer for a name that can't be used.
    EXPECT_TRUE(mCache.Path(name, mHash).empty()) << name;
    EXPECT_FALSE(mCache.Store(name, mHash, mBytes)) << name;
  }
  EXPECT_FALSE(mCache.Store("gameconfigs", "../../x", mBytes));
  // The right length, but Z is not a hex digit.
  EXPECT_FALSE(mCache.Load("gameconfigs", std::string(64, 'Z')));
  EXPECT_EQ(FilesUnder(mFolder.path()), 0);
}

TEST_F(BundleCacheTest, DefaultFolderIsInTheUserDataFolder) {
  eng::Application::SetPersistentDataPath(mFolder.path() / "data");
  EXPECT_EQ(eng::BundleCache().root(), mFolder.path() / "data" / "bundles");
  // The path is a process-wide setting, so it is cleared before the temporary folder goes away.
  eng::Application::SetPersistentDataPath({});
}

}  // namespace
