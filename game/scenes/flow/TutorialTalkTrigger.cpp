/*
 * Filters trigger contacts down to the player and opens the talk named by talkeKey, which
 * ReadFields takes from the template or leaves as it was.
 */
#include "game/scenes/flow/TutorialTalkTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"

void TutorialTalkTrigger::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject* player = PlayerObjectHolder::self();
  // The player's colliders may sit on parts below its object.
  if (mIsShown || !player || !other.transform().IsChildOf(player->transform())) return;
  // Set before the dialog opens and the component is removed, so a second player collider entering
  // meanwhile does not show the talk again.
  mIsShown = true;
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, talkeKey, false);
  }
  eng::Destroy(this);
}

void TutorialTalkTrigger::ReadFields(const eng::PrefabFields& fields) {
  talkeKey = fields.GetString("talkeKey", talkeKey);
}
