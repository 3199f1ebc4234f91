/*
 * Carries a treasure box from the click to the account. A click sends a request; an accepted reply
 * uses up one box, unlocks skills not yet held and pops the info dialog. When that dialog hides,
 * its broadcast brings the list back here, where maxed skills become coins, each entry is added to
 * the account and the records are saved. Without a dialog manager the intake runs at once. The
 * item records are shared along the whole path, so a change made to one is seen by every holder.
 */
#include "game/ui/dialogs/TreasureBoxListDialogMediator.h"

#include "engine/core/Log.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/CurrentPlayerId.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/ShopUi.h"

#include <climits>
#include <string>

namespace {

constexpr const char* SKILL_PREFIX = "Skill";
constexpr const char* LOCAL_DROP_KEY = "NewOutChestDrop";

AppVo& App() { return *VoManger::instance().appVo; }

// Counts arrive unsigned, and a plain cast could turn a large one negative: 3000000000 becomes
// 2147483647 here.
int CountOf(std::uint32_t num) { return num > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(num); }

void ShowRefusal(std::uint32_t status) {
  eng::Log::Warning("[NETWORK] the server refused the treasure box, status " + std::to_string(status));
  QuillframeFacade::NOTIFY().LaterBroadcast(
      NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
      RuleText::FormatIndexed(ShopUi::I18N(TreasureBoxListDialogMediator::REFUSED_TEXT_KEY), {std::to_string(status)}));
}

}  // namespace

void TreasureBoxListDialogMediator::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::CLICK_TO_OPEN_TREASURE_BOX, this,
                  &TreasureBoxListDialogMediator::OnReceiveOpenTreasureBoxEvent);
  bus.AddListener(NotifyConfig::GAIN_TREASURE_BOX_TURN_CHIP_REWARD, this,
                  &TreasureBoxListDialogMediator::OnReceiveGainTreasureBoxReward);
}

void TreasureBoxListDialogMediator::OnReceiveOpenTreasureBoxEvent() {
  // Checked again here, as any sender of the event gets this far, whatever state the button is in.
  if (App().boxNum <= 0) return;
  pb::OpenBoxNewRequest request;
  request.set_uuid(CurrentPlayerId());
  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, true);
  proxy->SendRequest<pb::OpenBoxNewResponse>(GameCommandId::OPEN_BOX_NEW, request,
                                             &TreasureBoxListDialogMediator::OnReceiveOpenTreasureBoxResult);
}

void TreasureBoxListDialogMediator::OnReceiveOpenTreasureBoxResult(const pb::OpenBoxNewResponse& reply) {
  if (reply.status() != 0) {
    ShowRefusal(reply.status());
    return;
  }
  AppVo& app = App();
  // The box is spent only on an accepted reply, so a refusal, which returned above, costs nothing.
  app.boxNum -= 1;
  ItemVoList list;
  for (const pb::Item& item : reply.get_item()) {
    auto vo = ItemVo::GetNewOne(item.id());
    vo->num = CountOf(item.num());
    // The first copy of a skill raises it from level 0; a skill already held is left at its level.
    // This happens before the dialog is shown, while the item itself is still added at intake.
    if (item.id().starts_with(SKILL_PREFIX) && app.GetSkillNowLevel(item.id()) == 0) app.LevelUpSkill(item.id());
    list.push_back(std::move(vo));
  }
  ShowBox(std::move(list));
}

void TreasureBoxListDialogMediator::ShowBox(ItemVoList list) {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_TREASURE_BOX_INFO_DIALOG, list);
  } else {
    // No scene to show it in: the contents are still the account's.
    eng::Log::Warning("TreasureBoxListDialogMediator: no dialog manager; the box is taken in unseen");
    TakeReward(list);
  }
  // Sent on both paths and after the count was lowered, so an open box list redraws with the new
  // number.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE);
}

void TreasureBoxListDialogMediator::OnReceiveGainTreasureBoxReward(const ItemVoList& list) { TakeReward(list); }

bool TreasureBoxListDialogMediator::IsMaxedSkill(const std::string& metaID) {
  if (!metaID.starts_with(SKILL_PREFIX)) return false;
  const MetaSkillConfig& skills = MetaSkillConfig::instance();
  // An id with the prefix but no skill entry is not maxed, so it is taken in as an ordinary item.
  if (!skills.GetSkillMeta(metaID)) return false;
  return App().GetSkillNowLevel(metaID) >= skills.GetSkillMaxLevel(metaID);
}

void TreasureBoxListDialogMediator::TakeReward(const ItemVoList& list) {
  AppVo& app = App();
  float delay = 0.0f;
  for (const auto& vo : list) {
    if (!vo) continue;
    if (IsMaxedSkill(vo->metaID)) {
      pb::ChangeCoinRequest request;
      request.set_uuid(CurrentPlayerId());
      pb::Item* item = request.add_change_item();
      item->set_id(vo->metaID);
      // A negative count is sent as 0; cast directly, -1 would become 4294967295.
      item->set_num(vo->num < 0 ? 0u : static_cast<std::uint32_t>(vo->num));
      auto proxy = GameHttpRequestProxy::Create();
      proxy->SetProperty(true, true);
      proxy->SendRequest<pb::ChangeCoinResponse>(GameCommandId::CHANGE_COIN, request, nullptr);
      // The order matters: the request above and the coin lookup both need the skill's id, which
      // the next line overwrites with the coin id. From there on the entry is handled like any
      // other item.
      vo->num = MetaSkillConfig::instance().GetSkillTurnChipNum(vo->metaID);
      vo->metaID = GlobalConfig::COINS_META_ID;
    }
    app.AddItemByVo(vo);
    ShopUi::ShowFlyMsgWithDelay(ShopUi::GainText(vo->metaID, vo->num), delay);
    // Spaces the messages out: three items show at 0, 0.7 and 1.4 seconds. Null entries are
    // skipped before this and leave no gap.
    delay += FLY_MSG_GAP_SECONDS;
  }
  // One save after the loop covers the whole box, including the count and skill levels changed
  // when it was opened.
  VoManger::instance().Save();
}

void TreasureBoxListDialogMediator::OnOpenTreasureBoxLocal() {
  AppVo& app = App();
  app.boxNum -= 1;
  ItemVoList list;
  // Follows the same steps as the server's reply, but the drawn records go into the list as they
  // are, with no new ItemVo made.
  for (const auto& drawn : MetaItemDropConfig::instance().CreateNewDropList(LOCAL_DROP_KEY)) {
    if (!drawn) continue;
    if (drawn->metaID.starts_with(SKILL_PREFIX) && app.GetSkillNowLevel(drawn->metaID) == 0) {
      app.LevelUpSkill(drawn->metaID);
    }
    list.push_back(drawn);
  }
  ShowBox(std::move(list));
}
