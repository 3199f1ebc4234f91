#pragma once

#include <string>
#include <utility>

namespace eng {

// Base of everything Resources can load. An asset type T also provides
//   static constexpr const char* KIND;                       // "Sprite", "Prefab", ...
//   static bool AcceptsExtension(std::string_view ext);      // ".png", ... (lower case, with the dot)
//   static std::shared_ptr<T> LoadFile(const std::filesystem::path& file,
//                                      const std::string& resourcePath);  // null + logged on failure
class Asset {
 public:
  virtual ~Asset() = default;
  virtual const char* kind() const = 0;
  // The resource path it was loaded from ("Img/Item/Item1001"), or a made-up name.
  const std::string& resourcePath() const { return mResourcePath; }
  void SetResourcePath(std::string path) { mResourcePath = std::move(path); }

 private:
  std::string mResourcePath;
};

}  // namespace eng
