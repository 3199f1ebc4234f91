#pragma once

#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

// The type-erased face of an asset type (see Asset.h), so Resources can keep
// its loading code out of the templates.
struct AssetKind {
  const char* kind = "";
  bool (*accepts)(std::string_view extension) = nullptr;  // lower case, with the dot
  std::shared_ptr<Asset> (*load)(const std::filesystem::path& file, const std::string& resourcePath) = nullptr;
  bool (*isInstance)(const Asset& asset) = nullptr;
};

template <class T>
const AssetKind& AssetKindOf() {
  static_assert(std::is_base_of_v<Asset, T>, "an asset type derives from eng::Asset");
  static const AssetKind kind{
      T::KIND,
      [](std::string_view extension) -> bool { return T::AcceptsExtension(extension); },
      [](const std::filesystem::path& file, const std::string& resourcePath) -> std::shared_ptr<Asset> {
        return T::LoadFile(file, resourcePath);
      },
      [](const Asset& asset) -> bool { return dynamic_cast<const T*>(&asset) != nullptr; },
  };
  return kind;
}

}  // namespace eng
