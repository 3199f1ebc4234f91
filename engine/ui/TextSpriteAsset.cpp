/*
 * Builds and searches an ordered list of name and sprite pairs. FromFolder fills it through Add
 * from the sprites Resources finds in a folder; Find then looks one up by name and Get by its
 * position in the order added.
 */
#include "engine/ui/TextSpriteAsset.h"

#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"

namespace eng {

std::shared_ptr<TextSpriteAsset> TextSpriteAsset::FromFolder(std::string name, std::string_view folder) {
  auto asset = std::make_shared<TextSpriteAsset>(std::move(name));
  for (auto& sprite : Resources::LoadAll<Sprite>(folder)) {
    std::string path = sprite->resourcePath();
    const size_t slash = path.rfind('/');
    // A path like "icons/day" is added as "day"; one without a slash is kept whole.
    asset->Add(slash == std::string::npos ? path : path.substr(slash + 1), std::move(sprite));
  }
  return asset;
}

void TextSpriteAsset::Add(std::string spriteName, std::shared_ptr<Sprite> sprite) {
  mEntries.emplace_back(std::move(spriteName), std::move(sprite));
}

// Names are not checked for duplicates, so the first one added wins.
std::shared_ptr<Sprite> TextSpriteAsset::Find(std::string_view spriteName) const {
  for (const auto& [name, sprite] : mEntries) {
    if (name == spriteName) return sprite;
  }
  return nullptr;
}

std::shared_ptr<Sprite> TextSpriteAsset::Get(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return mEntries[static_cast<size_t>(index)].second;
}

}  // namespace eng
