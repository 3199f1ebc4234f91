#pragma once

#include "engine/res/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh resources folder under the system's temporary folder, made the
// engine's resources root while it lives (with an empty resource cache).
// Its parent folder is the object's own too, so tests can put a file just
// outside the resources root.
class TempResourceFolder {
 public:
  TempResourceFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-framework-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    mBase = pattern;
    mRoot = mBase / "Resources";
    std::filesystem::create_directories(mRoot);
    eng::Resources::Reset();
    eng::Resources::SetRoot(mRoot);
  }
  ~TempResourceFolder() {
    eng::Resources::Reset();
    std::error_code ec;
    std::filesystem::remove_all(mBase, ec);
  }
  TempResourceFolder(const TempResourceFolder&) = delete;
  TempResourceFolder& operator=(const TempResourceFolder&) = delete;

  const std::filesystem::path& root() const { return mRoot; }
  const std::filesystem::path& base() const { return mBase; }

  // relative to the resources root, with its extension ("Prefab/Sound/SoundManger.prefab").
  void Write(const std::filesystem::path& relative, const std::string& text) const {
    const auto file = mRoot / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

 private:
  std::filesystem::path mBase;
  std::filesystem::path mRoot;
};
