/*
 * Turns the box count of the account record into a small badge. Start hooks Refresh to the change
 * event and also starts a loop that calls it once per interval, so both paths end in the same
 * method, which can run any number of times.
 */
#include "game/ui/dialogs/TreasureBoxRedDot.h"

#include "engine/core/Coroutine.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ShopUi.h"

void TreasureBoxRedDot::Start() {
  // Dropped with the scene's listeners.
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE, this,
                                         &TreasureBoxRedDot::Refresh);
  StartCoroutine(RefreshLoop());
}

eng::Coroutine TreasureBoxRedDot::RefreshLoop() {
  for (;;) {
    Refresh();
    co_await eng::WaitForSeconds{REFRESH_SECONDS};
  }
}

void TreasureBoxRedDot::Refresh() {
  const AppVo* app = VoManger::instance().appVo.get();
  // A missing account record counts as zero boxes.
  const int boxes = app ? app->boxNum : 0;
  ShopUi::SetActive(redDotRoot, boxes > 0);
  // At zero the old number stays in the text; only the root is switched off.
  if (boxes > 0) ShopUi::SetText(numTF, std::to_string(boxes));
}

void TreasureBoxRedDot::ReadFields(const eng::PrefabFields& fields) {
  redDotRoot = ShopUi::Object(fields, "redDotRoot");
  numTF = ShopUi::TextField(fields, "numTF");
}
