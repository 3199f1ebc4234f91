#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

// A lamp: its sprite shows it on, off or broken, and its light source (a
// child object with the light) follows. An always-on lamp ignores switches,
// but breaks with a broken one.
//
// Template fields: "BrokenImg", "OffImg", "OnImg" (sprite paths), "isAlwaysOn",
// "lightSource" (object path; default the first child).
class GameLightImg : public eng::Component {
 public:
  // Nothing when broken or always on.
  void Interactive(bool isOn);
  void SetToBroken();

  bool isBroken() const { return mIsBroken; }
  bool isLightOn() const;

  std::shared_ptr<eng::Sprite> BrokenImg;
  std::shared_ptr<eng::Sprite> OffImg;
  std::shared_ptr<eng::Sprite> OnImg;
  bool isAlwaysOn = false;
  eng::Handle<eng::GameObject> lightSource;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  void Show(const std::shared_ptr<eng::Sprite>& sprite, bool lightOn);

  bool mIsBroken = false;
  eng::Handle<eng::SpriteRenderer> mRender;
};
