/*
 * Loads the button's sprites from template fields and puts the search sprite on the Image of its
 * own object at start.
 */
#include "game/ui/hud/InGameModeSwitchBtn.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

void InGameModeSwitchBtn::Start() {
  mIcon = gameObject().GetComponent<eng::Image>();
  // Without an Image or a loaded search sprite, the button keeps the look its template gave it.
  if (eng::Image* image = mIcon.get(); image != nullptr && serachIcon) image->SetSprite(serachIcon);
}

void InGameModeSwitchBtn::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("serachIcon")) serachIcon = QuillframeFacade::RES().GetRes<eng::Sprite>(fields.GetString("serachIcon"));
  if (fields.Has("fightIcon")) fightIcon = QuillframeFacade::RES().GetRes<eng::Sprite>(fields.GetString("fightIcon"));
}
