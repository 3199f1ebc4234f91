/*
 * Saves device screenshots under the build folder and checks that each picture is plausible by its
 * size. Any older file of the same name is removed first, so a picture from an earlier run cannot
 * pass for a new one.
 */
#include "tests/support/ScreenshotFile.h"

#include "engine/render/RenderDevice.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace zs::test {

namespace fs = std::filesystem;

fs::path FreshScreenshotFile(const std::string& fileName) {
  const fs::path folder = fs::path(ZS_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  const fs::path file = folder / fileName;
  std::error_code ec;
  // The error code keeps a failed removal from throwing; a file that does not exist is no error.
  fs::remove(file, ec);
  return file;
}

void SaveScreenshot(eng::RenderDevice& device, const std::string& fileName, std::uintmax_t minBytes,
                    const LogCapture* log) {
  const fs::path file = FreshScreenshotFile(fileName);
  // Must return on failure, because file_size throws when there is no file.
  ASSERT_TRUE(device.SaveScreenshot(file)) << file << "\n" << (log ? log->Dump() : std::string());
  EXPECT_GT(fs::file_size(file), minBytes) << file;
}

}  // namespace zs::test
