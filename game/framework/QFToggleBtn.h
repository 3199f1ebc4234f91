#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Button;
class Image;
class Sprite;
}  // namespace eng

// A two-state picture button: the image of its object shows onImg or offImg.
// With isAutoToggle a click on the object's button flips the state.
class QFToggleBtn : public eng::Component {
 public:
  enum class TYPE { ON = 0, OFF = 1 };

  // Template settings.
  std::shared_ptr<eng::Sprite> onImg;
  std::shared_ptr<eng::Sprite> offImg;
  bool isAutoToggle = false;
  TYPE defaultShowType = TYPE::ON;

  TYPE toggleType() const { return mCurrentType; }
  // Stores the state and redraws at once.
  void SetToggleType(TYPE type);
  // The button's click (hooked only with isAutoToggle): ON <-> OFF, redrawn.
  void OnClickBtn();

  // "onImg", "offImg" (sprite resource paths), "isAutoToggle",
  // "defaultShowType" ("ON" or "OFF").
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  void Redraw();

  TYPE mCurrentType = TYPE::ON;
  eng::Handle<eng::Image> mImg;
  eng::Handle<eng::Button> mBtn;
};
