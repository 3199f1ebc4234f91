#include "game/framework/I18NImg.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QuillframeFacade.h"

namespace {

// A sprite's name is its resource path; the lookup key is its last part.
std::string FileNameOf(const std::string& spritePath) {
  const auto slash = spritePath.rfind('/');
  return slash == std::string::npos ? spritePath : spritePath.substr(slash + 1);
}

}  // namespace

void I18NImg::Refresh() {
  if (eng::Image* image = GetComponent<eng::Image>(); image != nullptr && image->sprite()) {
    if (auto sprite = FindLocalised(image->spriteName())) {
      image->SetSprite(std::move(sprite));
      image->SetNativeSize();
    }
  }
  if (eng::SpriteRenderer* renderer = GetComponent<eng::SpriteRenderer>();
      renderer != nullptr && renderer->sprite()) {
    if (auto sprite = FindLocalised(renderer->sprite()->name())) renderer->SetSprite(std::move(sprite));
  }
}

std::shared_ptr<eng::Sprite> I18NImg::FindLocalised(const std::string& currentSpriteName) {
  const std::string& language = I18NLanguage::Current();
  const std::string name = FileNameOf(currentSpriteName);
  const std::string path = "Img/I18N/" + language + "/" + name;
  // Checked first so that a missing picture gives this one error line, not
  // the resource cache's as well.
  std::shared_ptr<eng::Sprite> sprite;
  if (eng::Resources::Exists(path)) sprite = QuillframeFacade::RES().GetRes<eng::Sprite>(path);
  if (!sprite) eng::Log::Error("Can't find I18N img : " + name + "with language: " + language);
  return sprite;
}
