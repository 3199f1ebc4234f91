#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Sprite;

// A named list of small pictures that texts place inline with sprite tags
// (<sprite=3>, <sprite="NumFont" name="day_EN_US">). Assets are announced to
// the UISystem by name; a text uses its own asset when a tag names none.
class TextSpriteAsset {
 public:
  explicit TextSpriteAsset(std::string name) : mName(std::move(name)) {}

  // Every sprite directly in a resource folder, in name order, each named by
  // its file name.
  static std::shared_ptr<TextSpriteAsset> FromFolder(std::string name, std::string_view folder);

  const std::string& name() const { return mName; }
  void Add(std::string spriteName, std::shared_ptr<Sprite> sprite);
  int count() const { return static_cast<int>(mEntries.size()); }
  // Null when missing.
  std::shared_ptr<Sprite> Find(std::string_view spriteName) const;
  std::shared_ptr<Sprite> Get(int index) const;

 private:
  std::string mName;
  std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> mEntries;
};

}  // namespace eng
