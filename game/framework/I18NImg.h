#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace eng {
class Sprite;
}

// Beside an interface image or a sprite renderer (or both): swaps the picture
// shown for the player's language's variant, "Img/I18N/<language>/<name>",
// where name is the file name of the picture shown now. Pictures of every
// language share their file names.
class I18NImg : public eng::Component {
 public:
  // Runs when the component starts; can be called again (after a language change).
  void Refresh();

 protected:
  void Start() override { Refresh(); }

 private:
  // The localised sprite for the picture now shown; null (logged) when missing.
  static std::shared_ptr<eng::Sprite> FindLocalised(const std::string& currentSpriteName);
};
