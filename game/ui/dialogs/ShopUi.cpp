/*
 * Gives the shop-style dialogs helpers that tolerate absent parts, so callers need not test each
 * handle. The field readers return an empty handle for a key the template leaves out, and the
 * setters skip an empty handle. Beside them stand the text and shop row lookups, the messages sent
 * over the notification bus, and the shared check before a purchase. The class holds no state of
 * its own.
 */
#include "game/ui/dialogs/ShopUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"

eng::Handle<eng::GameObject> ShopUi::Object(const eng::PrefabFields& fields, const char* key) {
  if (!fields.Has(key)) return {};
  return eng::Handle<eng::GameObject>(fields.FindObject(key));
}

eng::Handle<eng::Text> ShopUi::TextField(const eng::PrefabFields& fields, const char* key) {
  if (!fields.Has(key)) return {};
  return eng::Handle<eng::Text>(fields.FindComponent<eng::Text>(key, "Text"));
}

eng::Handle<eng::Button> ShopUi::ButtonField(const eng::PrefabFields& fields, const char* key) {
  if (!fields.Has(key)) return {};
  return eng::Handle<eng::Button>(fields.FindComponent<eng::Button>(key, "Button"));
}

eng::Handle<eng::Image> ShopUi::ImageField(const eng::PrefabFields& fields, const char* key) {
  if (!fields.Has(key)) return {};
  return eng::Handle<eng::Image>(fields.FindComponent<eng::Image>(key, "Image"));
}

void ShopUi::SetActive(const eng::Handle<eng::GameObject>& part, bool active) {
  if (eng::GameObject* go = part.get()) go->SetActive(active);
}

// Switches the whole object that carries the button, whereas SetInteractable acts on the button
// alone and leaves its object active.
void ShopUi::SetActive(const eng::Handle<eng::Button>& part, bool active) {
  if (eng::Button* button = part.get()) button->gameObject().SetActive(active);
}

void ShopUi::SetText(const eng::Handle<eng::Text>& part, const std::string& text) {
  if (eng::Text* label = part.get()) label->SetText(text);
}

void ShopUi::SetInteractable(const eng::Handle<eng::Button>& part, bool interactable) {
  if (eng::Button* button = part.get()) button->SetInteractable(interactable);
}

std::string ShopUi::I18N(const std::string& key) { return QuillframeFacade::I18N().GetText(key); }

// The name fills {0} and the count {1}: for "m1" and 3 the arguments are the text of "m1_Name" and
// "3".
std::string ShopUi::GainText(const std::string& metaID, int num) {
  return RuleText::FormatIndexed(I18N("FlyMsg_02"), {I18N(metaID + "_Name"), std::to_string(num)});
}

void ShopUi::ShowErrorMsg(const std::string& key) {
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, I18N(key));
}

void ShopUi::ShowFlyMsgWithDelay(const std::string& text, float delay) {
  // The explicit types fix the event's payload as a string and a float instead of leaving it to
  // deduction.
  QuillframeFacade::NOTIFY().Broadcast<std::string, float>(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, text,
                                                           delay);
}

// `who` names the caller in the log line. The result is null for an unknown id, so callers must
// test it.
const MetaShopItem* ShopUi::ShopRow(const std::string& id, const char* who) {
  const MetaShopItem* row = MetaItemConfig::instance().GetMetaShopItemByID(id);
  if (!row) eng::Log::Error(std::string(who) + ": no shop row " + id);
  return row;
}

// Decides only whether `buy` runs; nothing is charged here. At a price of 50, a balance of 49 ends
// with the error message and a balance of 50 goes on.
void ShopUi::Purchase(const MetaShopItem& row, const std::string& confirmKey, std::function<void()> buy) {
  const AppVo& app = *VoManger::instance().appVo;
  if (row.buyType == MetaShopItem::BUY_TYPE_DIAMOND) {
    if (app.diamond < row.diamondCostNum) {
      ShowErrorMsg("Error_04");
      return;
    }
    // `buy` is handed to the confirmation dialog, so it can run long after this call has returned
    // and must not rely on the caller still being alive. Without a dialog manager nothing is
    // bought, since diamonds are not spent unconfirmed.
    if (QFDialogManger* dialogs = QFDialogManger::instance()) {
      const std::string text = RuleText::FormatIndexed(I18N(confirmKey), {std::to_string(row.diamondCostNum)});
      dialogs->PopDialog(DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG, text, std::move(buy));
    }
    return;
  }
  // Reached by rows that are not priced in diamonds. They need no confirmation, so `buy` runs
  // before this call returns.
  if (app.coins < row.diamondCostNum) {
    ShowErrorMsg("Error_05");
    return;
  }
  buy();
}
