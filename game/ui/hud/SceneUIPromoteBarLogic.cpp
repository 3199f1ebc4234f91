/*
 * Decides once, at scene start, whether the promotion button and its red dot are visible. The
 * choice comes from the day counter and two per-day click flags in the blackboard record.
 * ReadFields resolves the objects and wires the tap, Start reads the flags and the tap handler
 * sets them, so another scene start on the same day finds the click recorded.
 */
#include "game/ui/hud/SceneUIPromoteBarLogic.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"

namespace {

void Show(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void SceneUIPromoteBarLogic::Start() {
  VoManger& vo = VoManger::instance();
  const GameVo* game = vo.gameVo.get();
  const BlackBoardVo* board = vo.blackBoard.get();
  if (game == nullptr || !game->isFirstTimeGame) {
    Show(promoteBtn, false);
    Show(redDot, false);
    return;
  }
  const int day = game->date.day;
  if (day != 2 && day != 3) {
    Show(promoteBtn, false);
    return;
  }
  Show(promoteBtn, true);
  // Each day has its own flag, so a click on day 2 does not hide the dot on day 3. A missing
  // blackboard counts as not clicked and the dot shows.
  const bool clicked = board != nullptr && (day == 2 ? board->notShowRedDotForPromoteDayTwo
                                                     : board->notShowRedDotForPromoteDayThree);
  Show(redDot, !clicked);
}

void SceneUIPromoteBarLogic::OnClickPromoteBtn() {
  Show(redDot, false);
  VoManger& vo = VoManger::instance();
  if (vo.gameVo && vo.blackBoard) {
    if (vo.gameVo->date.day == 3) {
      vo.blackBoard->notShowRedDotForPromoteDayThree = true;
    } else if (vo.gameVo->date.day == 2) {
      vo.blackBoard->notShowRedDotForPromoteDayTwo = true;
    }
  }
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_PROMOTE_SHOP_DIALOG);
}

void SceneUIPromoteBarLogic::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("promoteBtn")) promoteBtn = fields.FindObject("promoteBtn");
  if (fields.Has("redDot")) redDot = fields.FindObject("redDot");
  // Must follow the promoteBtn lookup above, because the Button is fetched from that object.
  if (auto* button = promoteBtn.get() != nullptr ? promoteBtn->GetComponent<eng::Button>() : nullptr) {
    eng::Handle<SceneUIPromoteBarLogic> self(this);
    button->onClick.AddListener([self] {
      if (auto* logic = self.get()) logic->OnClickPromoteBtn();
    });
  }
}
