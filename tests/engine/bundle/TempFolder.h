/*
 * Gives the bundle tests a private folder on disk that lives as long as its object, and helpers
 * that write and read whole files byte for byte.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bundle_test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-bundle-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern must be writable and holds the real
    // folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    mPath = pattern;
  }
  ~TempFolder() {
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace bundle_test
