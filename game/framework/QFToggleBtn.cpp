#include "game/framework/QFToggleBtn.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> SHOW_TYPE_NAMES{"ON", "OFF"};

// A template's sprite path; a path with no image draws as a placeholder, as
// an Image's own sprite does.
std::shared_ptr<eng::Sprite> SpriteAt(const eng::PrefabFields& fields, const char* key) {
  const std::string path = fields.GetString(key);
  if (path.empty()) return nullptr;
  std::shared_ptr<eng::Sprite> sprite;
  if (eng::Resources::Exists(path)) sprite = eng::Resources::Load<eng::Sprite>(path);
  if (sprite) return sprite;
  eng::Log::Warning(fields.context() + ": no image for \"" + key + "\" \"" + path + "\", drawn as a placeholder");
  return eng::Sprite::Placeholder(path, 1.0f, 1.0f);
}

}  // namespace

void QFToggleBtn::Start() {
  mImg = GetComponent<eng::Image>();
  mBtn = GetComponent<eng::Button>();
  if (eng::Button* button = mBtn.get()) {
    // The two pictures are the feedback; the press tint would fight them.
    button->SetTransition(eng::Selectable::Transition::None);
    if (isAutoToggle) {
      eng::Handle<QFToggleBtn> self(this);
      button->onClick.AddListener([self] {
        if (QFToggleBtn* btn = self.get()) btn->OnClickBtn();
      });
    }
  }
  mCurrentType = defaultShowType;
  Redraw();
}

void QFToggleBtn::SetToggleType(TYPE type) {
  mCurrentType = type;
  Redraw();
}

void QFToggleBtn::OnClickBtn() {
  if (!isAutoToggle) return;
  mCurrentType = mCurrentType == TYPE::ON ? TYPE::OFF : TYPE::ON;
  Redraw();
}

void QFToggleBtn::Redraw() {
  // Before Start the image is looked up here, so an early SetToggleType shows too.
  if (!mImg) mImg = GetComponent<eng::Image>();
  eng::Image* image = mImg.get();
  if (image == nullptr) return;
  image->SetSprite(mCurrentType == TYPE::ON ? onImg : offImg);
}

void QFToggleBtn::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("onImg")) onImg = SpriteAt(fields, "onImg");
  if (fields.Has("offImg")) offImg = SpriteAt(fields, "offImg");
  isAutoToggle = fields.GetBool("isAutoToggle", isAutoToggle);
  eng::ReadEnum(fields, "defaultShowType", SHOW_TYPE_NAMES, defaultShowType);
}
