/*
 * Picks the picture by using the run's hero number as an index into the template's path list. It
 * runs at start and can be called again when the hero changes.
 */
#include "game/ui/dialogs/BagCharacterIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QuillframeFacade.h"

void BagCharacterIcon::Refresh() {
  const GameVo* game = VoManger::instance().gameVo.get();
  auto* image = gameObject().GetComponent<eng::Image>();
  if (!game || !image) return;
  const int hero = game->playerCharacterType;
  // With three paths only 0 to 2 pass; -1 or 3 leaves the present picture unchanged.
  if (hero < 0 || hero >= static_cast<int>(iconArray.size())) return;
  image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>(iconArray[static_cast<std::size_t>(hero)]));
  image->SetNativeSize();
}

void BagCharacterIcon::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("iconArray")) iconArray = fields.GetStrings("iconArray");
}
