/*
 * Shows what a building is and what the walk there costs, and starts that walk from its go button.
 * OnShow unpacks the manager and the building, then RefreshInfo combines the config row, the map
 * and the player's record into the labels. The figures are a snapshot taken at that moment. The
 * button passes only the target tile to the manager, not the cost shown.
 */
#include "game/worldmap/BigMapBuildingInfoDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFPathFind.h"
#include "game/framework/QuillframeFacade.h"
#include "game/worldmap/BigMapDialogArgs.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapPathFindEngine.h"

#include <fmt/format.h>

namespace {

constexpr const char* WHO = "BigMapBuildingInfoDialog";

std::string Text(const std::string& key) { return QuillframeFacade::I18N().GetText(key); }

// A label the template does not supply is passed over.
void SetLabel(const eng::Handle<eng::Text>& label, const std::string& text) {
  if (eng::Text* target = label.get()) target->SetText(text);
}

}  // namespace

// Red only when the stock is strictly short: a cost of 6 is plain "-6" with 6 held and red with 5.
std::string BigMapBuildingInfoDialog::CostText(int cost, int have) {
  if (have < cost) return fmt::format("<color=red>-{}</color>", cost);
  return fmt::format("-{}", cost);
}

// Seven significant digits without trailing zeros: 2.0 gives "2", 1.5 gives "1.5", and 0.3f gives
// "0.3" without its float tail.
std::string BigMapBuildingInfoDialog::HourFigure(float hours) { return fmt::format("{:.7g}", hours); }

void BigMapBuildingInfoDialog::OnShow(const std::any& a1, const std::any& a2) {
  mLogicManger = BigMapDialogArgs::Manager(a1, WHO);
  mBuildingVo = BigMapDialogArgs::Building(a2, WHO);
  RefreshInfo();
}

void BigMapBuildingInfoDialog::RefreshInfo() {
  if (!mBuildingVo) return;
  const MetaSceneGenerateBuildingInfo* row = MetaSceneGenerate::instance().GetBuildingInfoByID(mBuildingVo->metaBuildingType);
  // With no building or no config row the dialog keeps the contents it had.
  if (!row) return;
  SetLabel(buildingNameTF, Text(row->ID + "_Name"));
  SetLabel(buildingDescTF, Text(row->ID + "_Desc"));
  if (eng::Image* image = buildingBigIcon.get()) {
    const std::string path = BIG_ICON_FOLDER + row->bigIcon;
    // A missing picture clears the image, so the previous building's picture does not stay.
    image->SetSprite(eng::Resources::Exists(path) ? eng::Resources::Load<eng::Sprite>(path) : nullptr);
  }

  const VoManger& data = VoManger::instance();
  BigMapPathFindEngine engine;
  const QFPathFindResult path =
      QFPathFind::FindPath(data.mapVo->player.x, data.mapVo->player.y, mBuildingVo->x, mBuildingVo->y, &engine);
  // The path includes the player's own tile, so it is one longer than the number of steps. No path
  // counts as 1 tile, which makes both cost and time zero.
  const int tiles = path.isHavePath ? static_cast<int>(path.paths.size()) : 1;
  // This is the cost per tile times the steps: a path of 4 tiles costs 4c - c = 3c, where c is the
  // cost per tile.
  const int cost = GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST * tiles - GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST;
  SetLabel(hungryCostTF, CostText(cost, data.playerVo->property.currentHungry));
  SetLabel(energyCostTF, CostText(cost, data.playerVo->property.currentEnergy));
  SetLabel(reachTimeTF, HourFigure(static_cast<float>(tiles - 1) * GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HOUR_COST) +
                            Text("Common_Hour"));
  const bool underFog = data.mapVo->isUnderGrayTile(mBuildingVo->x, mBuildingVo->y);
  // Only fog disables the button; a cost the player cannot pay turns its label red but leaves the
  // button usable.
  if (eng::Button* button = goBtn.get()) button->SetInteractable(!underFog);

  using TYPE = MetaSceneGenerateBuildingInfo::BUILDING_TYPE;
  // The building's kind decides the progress label: blank for an NPC building, one of two status
  // texts for a safe house, and a searched percentage with possible finds for the rest.
  if (row->buildingType == TYPE::NPC_BUILDING) {
    SetLabel(finishPercentTF, "");
  } else if (row->buildingType == TYPE::SAFE_HOUSE) {
    SetLabel(finishPercentTF, Text(mBuildingVo->isSetAsSafeHouse ? "Dialog_BuildingInfo_05" : "Dialog_BuildingInfo_04"));
  } else {
    RefreshNormalBuilding(*row);
  }
}

void BigMapBuildingInfoDialog::RefreshNormalBuilding(const MetaSceneGenerateBuildingInfo& meta) {
  const int rate = mBuildingVo ? mBuildingVo->discoveredRate : 0;
  // Exactly 100 is shown in green. The colour tags are put around the figure before it goes into
  // the sentence, so the surrounding words keep their own colour.
  const std::string figure = rate == 100 ? std::string("<color=green>100%</color>") : fmt::format("{}%", rate);
  SetLabel(finishPercentTF, RuleText::FormatIndexed(Text("Dialog_BuildingInfo_02"), {figure}));
  for (size_t i = 0; i < allIconArray.size(); ++i) {
    eng::GameObject* icon = allIconArray[i].get();
    if (!icon) continue;
    // Slots past the end of the list are hidden: 5 slots and 3 items leave the last two off. Items
    // beyond the number of slots are not shown.
    if (i >= meta.dropItemList.size()) {
      icon->SetActive(false);
      continue;
    }
    // Switched on again because a building shown earlier with fewer items may have hidden this
    // slot.
    icon->SetActive(true);
    const std::string& item = meta.dropItemList[i];
    if (eng::Transform* picture = icon->transform().Find("Icon")) {
      if (auto* image = picture->gameObject().GetComponent<eng::Image>()) {
        const std::string path = ITEM_ICON_FOLDER + item;
        const bool has = eng::Resources::Exists(path);
        image->SetSprite(has ? eng::Resources::Load<eng::Sprite>(path) : nullptr);
        // Without a sprite only the picture object is hidden; the slot and the item's name stay
        // visible.
        picture->gameObject().SetActive(has);
      }
    }
    if (eng::Transform* name = icon->transform().Find("Name")) {
      if (auto* text = name->gameObject().GetComponent<eng::Text>()) text->SetText(Text(item + "_Name"));
    }
  }
}

void BigMapBuildingInfoDialog::OnClickGoBtn() {
  BigMapLogicManger* manager = mLogicManger.get();
  // The local shared pointer keeps the record alive through the manager's call, even if the
  // dialog's own reference is replaced meanwhile.
  const std::shared_ptr<BuildingVo> building = mBuildingVo;
  if (manager && building) manager->GUIConfirmMoveToTile({building->x, building->y});
  // Closes even when the manager or the building is gone, so the button still dismisses the
  // dialog.
  Close();
}

void BigMapBuildingInfoDialog::Awake() {
  if (eng::Button* button = goBtn.get()) {
    // The listener holds a handle, not a bare pointer, so a click after the dialog is destroyed
    // does nothing.
    eng::Handle<BigMapBuildingInfoDialog> self(this);
    button->onClick.AddListener([self] {
      if (BigMapBuildingInfoDialog* dialog = self.get()) dialog->OnClickGoBtn();
    });
  }
}

void BigMapBuildingInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  // A key the template lacks leaves its handle as it was.
  const auto text = [&](const char* key, eng::Handle<eng::Text>& out) {
    if (fields.Has(key)) out = fields.FindComponent<eng::Text>(key, "Text");
  };
  text("buildingNameTF", buildingNameTF);
  text("buildingDescTF", buildingDescTF);
  text("reachTimeTF", reachTimeTF);
  text("hungryCostTF", hungryCostTF);
  text("energyCostTF", energyCostTF);
  text("finishPercentTF", finishPercentTF);
  if (fields.Has("buildingBigIcon")) buildingBigIcon = fields.FindComponent<eng::Image>("buildingBigIcon", "Image");
  if (fields.Has("goBtn")) goBtn = fields.FindComponent<eng::Button>("goBtn", "Button");
  // Emptied first, so that reading the fields again does not append a second set of slots.
  allIconArray.clear();
  for (const std::string& path : fields.GetStrings("allIconArray")) {
    eng::Transform* child = transform().Find(path);
    // An unresolved path stays as an empty slot: the item with that index is not shown, and the
    // later items keep their places.
    allIconArray.emplace_back(child ? &child->gameObject() : nullptr);
  }
}
