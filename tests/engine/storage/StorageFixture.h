/*
 * Gives each storage test a data folder of its own, stores that open save.data in it, and a log
 * capture. The application's data path points there for as long as the fixture lives.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/bundle/TempFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace storage_test {

using bundle_test::ReadFile;
using bundle_test::WriteFile;

// 21 printable characters, like the game's.
inline constexpr const char* PASS_PHRASE = "q7#Vt2!mZr9$Lw4&Hc8@x";

// A save store on a fresh data folder of its own.
class StorageFixture : public ::testing::Test {
 protected:
  StorageFixture() { eng::Application::SetPersistentDataPath(mData); }
  ~StorageFixture() override { eng::Application::SetPersistentDataPath({}); }

  eng::SaveStore Store(std::string passPhrase = PASS_PHRASE) const {
    return eng::SaveStore(eng::SaveStoreSettings{.fileName = "save.data", .passPhrase = std::move(passPhrase)});
  }

  // Names of everything in the data folder, sorted.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads do not throw, so a data folder that was never created yields an
    // empty list.
    for (std::filesystem::directory_iterator it(mData, ec), end; !ec && it != end; it.increment(ec)) {
      names.push_back(it->path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay first: mData and mFile are built from it, and members are initialised in the order
  // they are declared.
  bundle_test::TempFolder mFolder;
  const std::filesystem::path mData = mFolder.path() / "data";
  const std::filesystem::path mFile = mData / "save.data";
  zs::test::LogCapture mLog;
};

}  // namespace storage_test
