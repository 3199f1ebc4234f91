/*
 * Builds TextAsset objects from a file, read whole through Resources::ReadFile, or from a string
 * already in memory; both paths fill the content first and set the resource path last.
 */
#include "engine/res/TextAsset.h"

#include "engine/res/Resources.h"

namespace eng {

// Exact comparison, dot included: ".txt" matches, "txt" and ".TXT" do not.
bool TextAsset::AcceptsExtension(std::string_view extension) {
  return extension == ".json" || extension == ".txt" || extension == ".bytes";
}

std::shared_ptr<TextAsset> TextAsset::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  auto asset = std::make_shared<TextAsset>();
  if (!Resources::ReadFile(file, asset->mContent)) return nullptr;
  asset->SetResourcePath(resourcePath);
  return asset;
}

std::shared_ptr<TextAsset> TextAsset::FromString(std::string content, std::string name) {
  auto asset = std::make_shared<TextAsset>();
  asset->mContent = std::move(content);
  asset->SetResourcePath(std::move(name));
  return asset;
}

}  // namespace eng
