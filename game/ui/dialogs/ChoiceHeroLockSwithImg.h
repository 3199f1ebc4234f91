#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Image;
class Sprite;
}  // namespace eng

// A hero's lock picture in the hero dialog (on an Image): swaps between two
// sprites, or shows (locked) and hides (unlocked) a cover. Redraws when it
// starts and on every "m48".
class ChoiceHeroLockSwithImg : public eng::Component {
 public:
  enum class TYPE { SWITCH = 0, ALPHA_LOCk = 1 };

  // Template settings: "heroType", "swithcType" ("SWITCH" or "ALPHA_LOCk"),
  // "lockImg", "unlockImg" (sprite paths).
  int heroType = 0;
  TYPE swithcType = TYPE::SWITCH;
  std::shared_ptr<eng::Sprite> lockImg;
  std::shared_ptr<eng::Sprite> unlockImg;

  void Refresh();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Handle<eng::Image> mRender;
  bool mIsListening = false;
};
