#pragma once

#include "engine/res/Resources.h"

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

// LoadFile of an asset kind read from text: reads the file and hands it to
// T::Parse(text, file name), which logs and returns null on a bad file.
template <typename T>
std::shared_ptr<T> LoadParsedFile(const std::filesystem::path& file, const std::string& resourcePath) {
  std::string text;
  if (!Resources::ReadFile(file, text)) return nullptr;
  auto asset = T::Parse(text, file.string());
  if (asset) asset->SetResourcePath(resourcePath);
  return asset;
}

}  // namespace eng
