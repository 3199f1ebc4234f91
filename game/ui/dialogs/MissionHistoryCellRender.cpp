/*
 * Displays one talk history entry and reopens it on a click. Refresh keeps a copy of the entry,
 * which OnClickCellRender later uses to choose the dialog and MissionHistoryDialog uses, through
 * sortIndex, to order the cells. The entry's type decides both the picture and the dialog that
 * opens.
 */
#include "game/ui/dialogs/MissionHistoryCellRender.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaDialogue.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/TalkUiUtils.h"

#include <string>

std::string MissionHistoryCellRender::TimeText(int gameSecond) {
  // Negative times count as 0. For 93784 seconds the split gives day 1, hour 2, minute 3, and the
  // remaining 4 seconds are dropped; days count from 0.
  const int s = gameSecond < 0 ? 0 : gameSecond;
  const std::string day = std::to_string(s / 86400);
  const std::string hour = std::to_string((s % 86400) / 3600);
  const std::string minute = std::to_string((s % 3600) / 60);
  return RuleText::FormatIndexed(TalkUiUtils::I18N("Dialog_MissionHistory_02"), {day, hour, minute});
}

void MissionHistoryCellRender::Refresh(const TalkHistoryVo& vo) {
  mVo = vo;
  if (vo.type == TalkHistoryVo::TYPE_MISSION_ITEM) {
    TalkUiUtils::ShowSprite(icon.get(), "Img/Item/" + vo.metaID, false);
  } else {
    // The lookup can give null for an unknown ID, in which case the icon name is left without its
    // suffix.
    const MetaDialogue* dialogue = MetaDialogueConfig::instance().GetMetaDialogueByID(vo.metaID);
    TalkUiUtils::ShowSprite(icon.get(), "Img/Npc/HeadIcon_" + (dialogue ? dialogue->rightAvatarIcon : std::string()),
                            false);
  }
  TalkUiUtils::SetText(timeTF.get(), TimeText(vo.time));
  TalkUiUtils::SetText(summaryTF.get(), TalkUiUtils::I18N(vo.metaID + "_Summary"));
}

void MissionHistoryCellRender::OnClickCellRender() {
  QFDialogManger* dialogs = QFDialogManger::instance();
  // An entry without an ID has nothing to reopen, so the click is ignored.
  if (dialogs == nullptr || mVo.metaID.empty()) return;
  if (mVo.type == TalkHistoryVo::TYPE_MISSION_ITEM) {
    // The false is the fly flag of MissionItemInfoDialog. With true, closing it would play the
    // flight and open the item's dialogue again.
    dialogs->PopDialog(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, mVo.metaID, false);
  } else {
    dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, mVo.metaID, false);
  }
}

void MissionHistoryCellRender::Awake() {
  DialogUtils::BindButton(mButton.get(), *this, &MissionHistoryCellRender::OnClickCellRender);
}

void MissionHistoryCellRender::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("timeTF")) timeTF = fields.FindComponent<eng::Text>("timeTF", "Text");
  if (fields.Has("summaryTF")) summaryTF = fields.FindComponent<eng::Text>("summaryTF", "Text");
  if (fields.Has("button")) mButton = fields.FindComponent<eng::Button>("button", "Button");
}
