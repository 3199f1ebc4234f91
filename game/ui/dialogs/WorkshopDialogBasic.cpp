/*
 * Keeps the workshop picture in line with the level and passes on the level-up press.
 * ReadDialogFields fills the handles and the sprite list, Awake binds the button and OnShow picks
 * the picture. The level is read from the game record at each call and not stored here.
 */
#include "game/ui/dialogs/WorkshopDialogBasic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

void WorkshopDialogBasic::OnShow() { RefreshDisplayIcon(); }

int WorkshopDialogBasic::CurrentLevel() const {
  const auto& gameVo = VoManger::instance().gameVo;
  // 0 is also a valid sprite index, so without a game record the first picture is used.
  return gameVo ? gameVo->GetWorkshopLevelByType(workshopType) : 0;
}

void WorkshopDialogBasic::RefreshDisplayIcon() {
  eng::Image* image = icon.get();
  const int level = CurrentLevel();
  // A level outside the list leaves the picture as it is: three sprites serve levels 0 to 2, and
  // level 3 changes nothing.
  if (!image || level < 0 || level >= static_cast<int>(displaySprites.size())) return;
  if (const auto& sprite = displaySprites[static_cast<std::size_t>(level)]) image->SetSprite(sprite);
}

void WorkshopDialogBasic::OnClickLevelupBtn() {
  // Only the type is sent; the mediator looks up the level and takes the cost.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::WORKSHOP_DIALOG_CLICK_LEVEL_UP_BTN, workshopType);
  Close();
}

void WorkshopDialogBasic::Awake() {
  DialogUtils::BindButton(levelupBtn.get(), *this, &WorkshopDialogBasic::OnClickLevelupBtn);
}

void WorkshopDialogBasic::ReadDialogFields(const eng::PrefabFields& fields) {
  using D = WorkshopCostDisplay;
  workshopType = fields.GetString("workshopType", workshopType);
  icon = D::ReadImage(fields, "icon");
  // A repeated read would otherwise append and shift the level of each sprite.
  displaySprites.clear();
  for (const std::string& path : fields.GetStrings("displaySprites")) {
    // An empty path still takes up an entry, so the index stays equal to the level: in a list of
    // "", "a", "b", level 1 draws "a" and level 0 keeps the present picture.
    displaySprites.push_back(path.empty() ? nullptr : QuillframeFacade::RES().GetRes<eng::Sprite>(path));
  }
  workshopTitleTF = D::ReadText(fields, "workshopTitleTF");
  workshopDestTF = D::ReadText(fields, "workshopDestTF");
  reachMaxLevelTF = D::ReadText(fields, "reachMaxLevelTF");
  canLevelupGroup = D::ReadObject(fields, "canLevelupGroup");
  workshopLevelupTimeCostTF = D::ReadText(fields, "workshopLevelupTimeCostTF");
  workshopLevelupEnergyCostTF = D::ReadText(fields, "workshopLevelupEnergyCostTF");
  levelupItemArray = D::ReadIcons(*this, fields, "levelupItemArray");
  levelupBtn = D::ReadButton(fields, "levelupBtn");
  combineListRoot = DialogUtils::ReadTransform(fields, "combineListRoot");
}
