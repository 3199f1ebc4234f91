#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform_test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

// Stands in for every dialog the platform services open: records the name
// and the arguments of each show.
class RecordingDialog final : public QFDialogBasic {
 public:
  struct Show {
    std::string name;
    std::vector<std::any> args;
  };
  static inline std::vector<Show> shows;

  void OnShow() override { Record({}); }
  void OnShow(const std::any& a1) override { Record({a1}); }
  void OnShow(const std::any& a1, const std::any& a2) override { Record({a1, a2}); }

  // Shows of that dialog, oldest first.
  static std::vector<Show> ShowsOf(const std::string& name);

 private:
  void Record(std::vector<std::any> args);
};

// Every test is a new process with its own data folder, logs captured, and
// a scene holding the dialog root. Counts the busy-icon and login-finish
// broadcasts (until the next scene change wipes the bus).
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Everything the platform services and the engine keep, as at process start.
  static void NewProcess();
  // The data folder of the test, (re)applied: the device id is read again from it.
  void UseDataFolder();
  static void LoadDialogScene();

  TempFolder mData;
  std::optional<zs::test::LogCapture> mLog;

 public:
  static inline int showLoadingCount = 0;
  static inline int hideLoadingCount = 0;
  static inline int duringLoginFinishCount = 0;
};

}  // namespace platform_test
