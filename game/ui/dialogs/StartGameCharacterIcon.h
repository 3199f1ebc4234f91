#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class Text;
}  // namespace eng

// The chosen hero's picture on the start screen (on an Image): follows
// BlackBoardVo.choiceHereIndex every frame, with no event, and names the
// hero in an optional label.
class StartGameCharacterIcon : public eng::Component {
 public:
  // Template settings: "spriteList" (picture paths by hero number),
  // "nameTF" (optional label for the hero's name).
  std::vector<std::string> spriteList;
  eng::Handle<eng::Text> nameTF;

  int shownIndex() const { return mLastCheckIndex; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(int heroNumber);

  eng::Handle<eng::Image> mImg;
  int mLastCheckIndex = 0;
};
