/*
 * Shows one copied buff record. Initialize stores the record and sets the picture, then Refresh
 * redraws the cover and the label from the game clock; later calls to Refresh alone keep them
 * current. Nothing here counts time down, since the remaining time is worked out anew from the
 * finish time.
 */
#include "game/ui/hud/BuffIconCp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QFI18NManger.h"
#include "game/ui/hud/HudButtonBinder.h"

#include <algorithm>
#include <cmath>

void BuffIconCp::Awake() { BindHudButton(this, &BuffIconCp::OnClickBuffIcon); }

void BuffIconCp::Initialize(const BuffVo& buff, int sortNumber) {
  vo = buff;
  sortID = sortNumber;
  if (eng::Image* image = icon.get()) {
    image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>("Img/Buff/" + vo.buffID));
    // Sizing follows the sprite change because it takes the new sprite's dimensions.
    image->SetNativeSize();
  }
  Refresh();
}

void BuffIconCp::Refresh() {
  eng::Text* label = remainTimeTF.get();
  eng::Image* cover = cdCover.get();
  // A buff without a duration shows no time and an empty cover; returning here also keeps the
  // division below away from zero.
  if (vo.durationTime <= 0) {
    if (label != nullptr) label->gameObject().SetActive(false);
    if (cover != nullptr) cover->SetFillAmount(0.0f);
    return;
  }
  const GameVo* game = VoManger::instance().gameVo.get();
  const int now = game != nullptr ? game->date.secondFromStart : 0;
  // With a duration of 7200, a finish at 10000 and the clock at 4600, 5400 s remain: the cover is
  // 0.25 full and the label starts with "1.5".
  const int remaining = std::max(0, vo.finishTime - now);
  if (cover != nullptr) {
    cover->SetFillAmount(1.0f - static_cast<float>(remaining) / static_cast<float>(vo.durationTime));
  }
  if (label != nullptr) {
    // A pooled icon may have had its label hidden by an earlier untimed buff.
    label->gameObject().SetActive(true);
    label->SetText(HourText(remaining) + QuillframeFacade::I18N().GetText("Common_Hour"));
  }
}

std::string BuffIconCp::HourText(int seconds) {
  // std::nearbyint rounds halves to even in the default rounding mode.
  const long tenths = std::lround(std::nearbyint(static_cast<double>(seconds) / 3600.0 * 10.0));
  // 7200 s make 20 tenths and give "2"; 900 s make 2.5 tenths, which round to 2 and give "0.2".
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void BuffIconCp::OnClickBuffIcon() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_BUFF_INFO_DIALOG, vo.buffID);
  }
}

void BuffIconCp::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "an Image");
  if (fields.Has("cdCover")) cdCover = fields.FindComponent<eng::Image>("cdCover", "an Image");
  if (fields.Has("remainTimeTF")) remainTimeTF = fields.FindComponent<eng::Text>("remainTimeTF", "a Text");
}
