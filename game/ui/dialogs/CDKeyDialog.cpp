/*
 * Sends the typed gift code to the server and credits the reply to the account record. The
 * crediting is static and needs no dialog, so a grant counts even if the player has closed the
 * dialog meanwhile. Boxes, coins and items are added in turn, each with a message delayed a little
 * more than the one before. The button is disabled while a request is open.
 */
#include "game/ui/dialogs/CDKeyDialog.h"

#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/CurrentPlayerId.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <climits>
#include <cstdint>

namespace {

// The server's unsigned amounts meet the account's int balances: an amount
// too large for them stops at the largest int instead of wrapping negative.
int Saturated(int balance, std::uint32_t amount) {
  // Added in long long, where it cannot overflow: 2147483600 plus 100 gives 2147483700, which is
  // above INT_MAX and returns 2147483647.
  const long long sum = static_cast<long long>(balance) + amount;
  return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

void ShowErrorMsg(const char* key) {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
                                       QuillframeFacade::I18N().GetText(key));
}

}  // namespace

void CDKeyDialog::OnClickExchangeBtn() {
  eng::InputField* field = cdKey.get();
  const std::string code = field ? field->text() : std::string();
  // An empty code, or a missing input field, sends nothing and leaves the button usable.
  if (code.empty()) return;

  pb::CDKeyRequest request;
  request.set_uuid(CurrentPlayerId());
  request.set_cdkey(code);
  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(false, false);
  eng::Handle<CDKeyDialog> self(this);
  proxy->SendRequest<pb::CDKeyResponse>(
      GameCommandId::CD_KEY, request,
      [self](const pb::CDKeyResponse& reply) {
        if (CDKeyDialog* dialog = self.get()) {
          dialog->OnReceiveExchangeResult(reply);
        } else {
          // The dialog is gone, but the reply may carry a grant, so the account is still credited.
          CreditExchangeResult(reply);
        }
      },
      [self] {
        if (CDKeyDialog* dialog = self.get()) dialog->SetButtonUsable(true);
      });
  // Stays disabled until one of the callbacks enables it, so a second click cannot send the code
  // again in between.
  SetButtonUsable(false);
}

void CDKeyDialog::OnReceiveExchangeResult(const pb::CDKeyResponse& reply) {
  SetButtonUsable(true);
  CreditExchangeResult(reply);
}

void CDKeyDialog::CreditExchangeResult(const pb::CDKeyResponse& reply) {
  // Only a granted code goes on to the crediting below. Invalid and used codes show their own
  // error text; other statuses end without a message.
  switch (reply.status()) {
    case STATUS_GRANTED:
      break;
    case STATUS_INVALID:
      ShowErrorMsg("Error_10");
      return;
    case STATUS_USED:
      ShowErrorMsg("Error_11");
      return;
    default:
      return;
  }
  const auto& appVo = VoManger::instance().appVo;
  if (!appVo) {
    eng::Log::Error("CDKeyDialog: no account record to credit the gift code to");
    return;
  }
  QFI18NManger& texts = QuillframeFacade::I18N();
  // Shared by all messages of this reply. With boxes, coins and one item they start at 0, 1 and 2
  // gaps; a zero amount takes no gap.
  float delay = 0.0f;
  if (reply.box() != 0) {
    appVo->boxNum = Saturated(appVo->boxNum, reply.box());
    ShowFlyMsg(texts.GetText("Dialog_ChestList_01"), reply.box(), delay);
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE);
  }
  if (reply.coin() != 0) {
    appVo->coins = Saturated(appVo->coins, reply.coin());
    ShowFlyMsg(texts.GetText("Item7001_Name"), reply.coin(), delay);
  }
  for (const pb::Item& gift : reply.gift()) {
    if (gift.id().empty() || gift.num() == 0) {
      eng::Log::Warning("CDKeyDialog: a gift entry without an item id or count is skipped");
      continue;
    }
    // Saturated with a balance of 0 only converts the unsigned count to int, capped at INT_MAX.
    appVo->AddItemNum(Saturated(0, gift.num()), gift.id());
    ShowFlyMsg(texts.GetText(gift.id() + "_Name"), gift.num(), delay);
  }
  // Announced once, after all amounts have been added, instead of once per gift.
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
}

// Uses the delay as it stands and then advances it through the reference, so the caller must pass
// the same variable for each message in the series.
void CDKeyDialog::ShowFlyMsg(const std::string& itemName, unsigned num, float& delay) {
  const std::string text =
      RuleText::FormatIndexed(QuillframeFacade::I18N().GetText("FlyMsg_02"), {itemName, std::to_string(num)});
  QuillframeFacade::NOTIFY().Broadcast<std::string, float>(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, text,
                                                           delay);
  delay += FLY_MSG_GAP_SECONDS;
}

// Needs exchangeBtn from ReadDialogFields, so the template fields must be read first.
void CDKeyDialog::Awake() { DialogUtils::BindButton(exchangeBtn.get(), *this, &CDKeyDialog::OnClickExchangeBtn); }

void CDKeyDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("cdKey")) cdKey = fields.FindComponent<eng::InputField>("cdKey", "InputField");
  if (fields.Has("exchangeBtn")) exchangeBtn = fields.FindComponent<eng::Button>("exchangeBtn", "Button");
}

void CDKeyDialog::SetButtonUsable(bool usable) {
  if (eng::Button* button = exchangeBtn.get()) button->SetInteractable(usable);
}
