/*
 * Shows one item table row as a tool cell and turns its buttons into broadcasts. Bind fixes the
 * row and draws the parts that stay the same; Refresh redraws what depends on the account stock
 * and the selected slot, and is run again by ChoiceToolsDialog. The button handlers send just the
 * tool's ID and leave the data alone: ChoiceToolsDialogMediator decides which slot is meant and
 * whether the action is allowed.
 */
#include "game/ui/dialogs/ChoiceToolsListCellRender.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int OUT_BUY_TYPE_COINS = 1;

void Show(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* go = object.get()) go->SetActive(shown);
}

eng::Button* ButtonOf(const eng::Handle<eng::GameObject>& object) {
  eng::GameObject* go = object.get();
  return go ? go->GetComponent<eng::Button>() : nullptr;
}

// Empty both when the selected slot holds nothing and when no valid slot can be read, so Refresh
// treats the two alike.
std::optional<std::string> SelectedSlotContent() {
  const BlackBoardVo* board = VoManger::instance().blackBoard.get();
  if (!board) return std::nullopt;
  const int index = board->choiceToolSelectIndex;
  if (index < 0 || index >= static_cast<int>(board->choiceToolSelectMetaIDs.size())) return std::nullopt;
  return board->choiceToolSelectMetaIDs[static_cast<std::size_t>(index)];
}

}  // namespace

// Only a pointer to the row is kept, so the row has to outlive the cell. The ID also serves as the
// key of the picture and texts: an ID of "x" reads "Img/Item/x", "x_Name" and "x_Desc". Refresh
// comes last because it returns at once while no row is set.
void ChoiceToolsListCellRender::Bind(const MetaItem& meta) {
  mCurrentMeta = &meta;
  if (eng::Image* picture = icon.get()) {
    picture->SetSpritePath("Img/Item/" + meta.ID);
    picture->SetNativeSize();
  }
  QFI18NManger& texts = QuillframeFacade::I18N();
  if (eng::Text* desc = descTF.get()) desc->SetText(texts.GetText(meta.ID + "_Name") + "\n" + texts.GetText(meta.ID + "_Desc"));
  Refresh();
}

void ChoiceToolsListCellRender::Refresh() {
  const MetaItem* meta = mCurrentMeta;
  const AppVo* app = VoManger::instance().appVo.get();
  if (!meta || !app) return;
  const int num = app->GetItemVoNum(meta->ID);
  if (eng::Text* label = numTF.get()) label->SetText(num > 0 ? std::to_string(num) : std::string("<color=red>0"));
  // An empty optional never equals an ID, so an empty slot makes this false for the cell.
  const bool inSelectedSlot = SelectedSlotContent() == meta->ID;
  // Exactly one of the three buttons is shown. Outside the selected slot, stock 2 gives equip and
  // stock 0 gives buy. A tool in the selected slot gives demount even at stock 0, since its own
  // piece has left the stock.
  const bool canEquip = !inSelectedSlot && num > 0;
  const bool mustBuy = !inSelectedSlot && !canEquip;
  Show(demountBtn, inSelectedSlot);
  Show(equipBtn, canEquip);
  Show(buyBtn, mustBuy);
  // Price and currency marks are brought up to date only along with the buy button; in the other
  // two states they keep what they last showed.
  if (mustBuy) {
    if (eng::Text* price = buyPriceTF.get()) price->SetText(std::to_string(meta->outBuyPrice));
    const bool inCoins = meta->outBuyType == OUT_BUY_TYPE_COINS;
    Show(coinsIcon, inCoins);
    Show(crashIcon, !inCoins);
  }
}

// ChoiceToolsDialog sorts by this after binding its cells; a cell without a row counts as 0.
int ChoiceToolsListCellRender::GetSortOder() const { return mCurrentMeta ? mCurrentMeta->sortOrder : 0; }

void ChoiceToolsListCellRender::OnClickItemIcon() {
  if (!mCurrentMeta) return;
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    // The empty pointer is given its full type because dialog arguments are received as std::any,
    // which can only be read back as the exact type put in.
    dialogs->PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, mCurrentMeta->ID, std::shared_ptr<ItemVo>());
  }
}

void ChoiceToolsListCellRender::OnClickEquipBtn() {
  if (mCurrentMeta) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_EQUIP_BTN, mCurrentMeta->ID);
}

void ChoiceToolsListCellRender::OnClickDemountBtn() {
  if (mCurrentMeta) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_DEMOUNT_BTN, mCurrentMeta->ID);
  }
}

void ChoiceToolsListCellRender::OnClickBuyBtn() {
  if (mCurrentMeta) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_BUY_BTN, mCurrentMeta->ID);
}

// Wires the buttons through the handles, so ReadFields must have filled them before this runs. The
// icon's Button sits on the picture's own object, hence the detour through the image.
void ChoiceToolsListCellRender::Awake() {
  if (eng::Image* picture = icon.get()) {
    DialogUtils::BindButton(picture->gameObject().GetComponent<eng::Button>(), *this,
                            &ChoiceToolsListCellRender::OnClickItemIcon);
  }
  DialogUtils::BindButton(ButtonOf(equipBtn), *this, &ChoiceToolsListCellRender::OnClickEquipBtn);
  DialogUtils::BindButton(ButtonOf(demountBtn), *this, &ChoiceToolsListCellRender::OnClickDemountBtn);
  DialogUtils::BindButton(ButtonOf(buyBtn), *this, &ChoiceToolsListCellRender::OnClickBuyBtn);
}

void ChoiceToolsListCellRender::ReadFields(const eng::PrefabFields& fields) {
  // Each part is optional: a setting that is absent leaves its handle empty, and the drawing code
  // tests the handle before use.
  if (fields.Has("descTF")) descTF = fields.FindComponent<eng::Text>("descTF", "Text");
  if (fields.Has("numTF")) numTF = fields.FindComponent<eng::Text>("numTF", "Text");
  if (fields.Has("buyPriceTF")) buyPriceTF = fields.FindComponent<eng::Text>("buyPriceTF", "Text");
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("coinsIcon")) coinsIcon = fields.FindObject("coinsIcon");
  if (fields.Has("crashIcon")) crashIcon = fields.FindObject("crashIcon");
  if (fields.Has("equipBtn")) equipBtn = fields.FindObject("equipBtn");
  if (fields.Has("demountBtn")) demountBtn = fields.FindObject("demountBtn");
  if (fields.Has("buyBtn")) buyBtn = fields.FindObject("buyBtn");
}
