/*
 * Keeps a hero's lock picture in step with the account, by swapping the sprite or by colouring a
 * cover. ReadFields loads the sprites and the mode, Start finds the Image and subscribes, and
 * Refresh asks ChoiceHeroDialogMediator for the lock state each time it draws.
 */
#include "game/ui/dialogs/ChoiceHeroLockSwithImg.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ChoiceHeroDialogMediator.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Listed in the order of the values of TYPE, 0 and 1; change both together.
constexpr std::array<std::string_view, 2> TYPE_NAMES{"SWITCH", "ALPHA_LOCk"};

// An empty path gives null without a warning. A path that does not exist or fails to load is
// logged and replaced by a placeholder.
std::shared_ptr<eng::Sprite> SpriteAt(const eng::PrefabFields& fields, const char* key) {
  const std::string path = fields.GetString(key);
  if (path.empty()) return nullptr;
  if (eng::Resources::Exists(path)) {
    if (auto sprite = eng::Resources::Load<eng::Sprite>(path)) return sprite;
  }
  eng::Log::Warning(fields.context() + ": no image for \"" + key + "\" \"" + path + "\", drawn as a placeholder");
  return eng::Sprite::Placeholder(path, 1.0f, 1.0f);
}

}  // namespace

void ChoiceHeroLockSwithImg::Refresh() {
  eng::Image* render = mRender.get();
  if (!render) return;
  const bool locked = ChoiceHeroDialogMediator::IsHeroLocked(heroType);
  switch (swithcType) {
    case TYPE::SWITCH: render->SetSprite(locked ? lockImg : unlockImg); break;
    // The cover is hidden by colour alone; its object stays active.
    case TYPE::ALPHA_LOCk: render->SetColor(locked ? eng::Color::white() : eng::Color::clear()); break;
  }
}

void ChoiceHeroLockSwithImg::Start() {
  // Must come before Refresh, which returns at once without an Image.
  mRender = GetComponent<eng::Image>();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceHeroLockSwithImg::Refresh);
  mIsListening = true;
  Refresh();
}

void ChoiceHeroLockSwithImg::OnDestroy() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceHeroLockSwithImg::Refresh);
  mIsListening = false;
}

void ChoiceHeroLockSwithImg::ReadFields(const eng::PrefabFields& fields) {
  heroType = fields.GetInt("heroType", heroType);
  eng::ReadEnum(fields, "swithcType", TYPE_NAMES, swithcType, eng::LogType::Error);
  lockImg = SpriteAt(fields, "lockImg");
  unlockImg = SpriteAt(fields, "unlockImg");
}
