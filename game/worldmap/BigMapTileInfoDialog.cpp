/*
 * Shows a tile's coordinates and the price of walking there, and passes a confirmed move to the
 * map manager. OnShow unpacks the three arguments, builds the message and sets the button; the
 * confirm handler later uses the manager and tile stored there.
 */
#include "game/worldmap/BigMapTileInfoDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFPathFind.h"
#include "game/worldmap/BigMapDialogArgs.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapPathFindEngine.h"

#include <fmt/format.h>

namespace {

constexpr const char* WHO = "BigMapTileInfoDialog";

}  // namespace

void BigMapTileInfoDialog::OnShow(const std::any& a1, const std::any& a2, const std::any& a3) {
  mLogicManger = BigMapDialogArgs::Manager(a1, WHO);
  mTileIndex = BigMapDialogArgs::Tile(a2, WHO);
  mPlayerIndex = BigMapDialogArgs::Tile(a3, WHO);
  const auto& map = VoManger::instance().mapVo;
  // Without a map record the tile is treated as fogged: no cost line, and the button is off.
  const bool under = !map || map->isUnderGrayTile(mTileIndex.x, mTileIndex.y);
  mMessage = fmt::format("Check tile ( {} , {} )", mTileIndex.x, mTileIndex.y);
  if (!under) {
    BigMapPathFindEngine engine;
    const QFPathFindResult path = QFPathFind::FindPath(mPlayerIndex.x, mPlayerIndex.y, mTileIndex.x, mTileIndex.y, &engine);
    if (path.isHavePath) {
      // One is taken off because the tile the player already stands on costs nothing: a path of 5
      // tiles is charged as 4 steps. Energy and hunger use the same figure.
      const int cost = GlobalConfig::BIG_MAP_MOVE_EACH_TILE_ENERGY_COST * (static_cast<int>(path.paths.size()) - 1);
      mMessage += fmt::format("\nEnergy : {} Hungry : {}", cost, cost);
    }
  }
  if (eng::Text* text = mMsgTF.get()) text->SetText(mMessage);
  // Only fog turns the button off. A clear tile with no path shows no cost line but can still be
  // confirmed.
  if (eng::Button* button = mOkBtn.get()) button->SetInteractable(!under);
}

void BigMapTileInfoDialog::OnClickConfirmBtn() {
  if (BigMapLogicManger* manager = mLogicManger.get()) manager->GUIConfirmMoveToTile(mTileIndex);
  Close();
}

void BigMapTileInfoDialog::Awake() {
  if (eng::Button* button = mOkBtn.get()) {
    // The click handler holds a handle and not this, so a click that comes after the dialog is
    // gone does nothing.
    eng::Handle<BigMapTileInfoDialog> self(this);
    button->onClick.AddListener([self] {
      if (BigMapTileInfoDialog* dialog = self.get()) dialog->OnClickConfirmBtn();
    });
  }
}

void BigMapTileInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("msgTF")) mMsgTF = fields.FindComponent<eng::Text>("msgTF", "Text");
  if (fields.Has("okBtn")) mOkBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
}
