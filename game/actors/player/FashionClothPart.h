#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <optional>
#include <string>

// One skeleton sprite that shows the worn item's picture for its part.
class FashionClothPart {
 public:
  void Initialize(eng::SpriteRenderer* target, std::string size, std::string key);
  // None shows the part's own sprite; an item without a picture for the part
  // keeps what the part shows now.
  void Refresh(const std::optional<std::string>& metaID);

  const std::string& key() const { return mKey; }
  const std::optional<std::string>& currentMetaID() const { return mCurrentMetaID; }
  eng::SpriteRenderer* target() const { return mTarget.get(); }

 private:
  eng::Handle<eng::SpriteRenderer> mTarget;
  std::string mSize;
  std::string mKey;
  std::shared_ptr<eng::Sprite> mDefaultSkin;
  std::optional<std::string> mCurrentMetaID;
};
