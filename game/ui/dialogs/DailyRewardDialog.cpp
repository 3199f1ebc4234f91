/*
 * Runs the daily reward dialog: check-in ticks, a blueprint gift and reward boxes for watching a
 * video or sharing. Initialize finds the widgets by path and binds them; RefreshRewardBtn sets the
 * button states from the account. A claim goes out through SendDaily, and the account changes only
 * when the reply is accepted. Replies may arrive after the dialog has gone, so the callbacks hold
 * a handle to it, while the crediting works on the account and needs no dialog.
 */
#include "game/ui/dialogs/DailyRewardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/CurrentPlayerId.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/data/records/GameRunServices.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

#include <algorithm>

namespace {

// Dereferenced without a test, so the account record must exist before this dialog is initialized
// or shown.
AppVo& App() { return *VoManger::instance().appVo; }

void FlyMsg(const std::string& text) { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, text); }

// The amount is fixed at "1", which matches the single blueprint or box that a claim grants.
std::string GainText(const std::string& nameKey) {
  return RuleText::FormatIndexed(ShopUi::I18N("FlyMsg_02"), {ShopUi::I18N(nameKey), "1"});
}

// False (and the error shown) for a refusal.
bool Accepted(const pb::DailyResponse& reply) {
  if (reply.status() == 0) return true;
  eng::Log::Warning("[NETWORK] the server refused the daily reward, status " + std::to_string(reply.status()));
  QuillframeFacade::NOTIFY().Broadcast(
      NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
      RuleText::FormatIndexed(ShopUi::I18N("Error_07"), {std::to_string(reply.status())}));
  return false;
}

}  // namespace

// The path is relative to the dialog's own transform. A missing object or one without a Text gives
// an empty handle, not an error.
eng::Handle<eng::Text> DailyRewardDialog::TextAt(const std::string& path) const {
  eng::Transform* at = transform().Find(path);
  return eng::Handle<eng::Text>(at ? at->gameObject().GetComponent<eng::Text>() : nullptr);
}

eng::Handle<eng::Button> DailyRewardDialog::ButtonAt(const std::string& path) const {
  eng::Transform* at = transform().Find(path);
  return eng::Handle<eng::Button>(at ? at->gameObject().GetComponent<eng::Button>() : nullptr);
}

void DailyRewardDialog::Initialize() {
  ShopUi::SetText(TextAt("Deco_0/TitleTF"), ShopUi::I18N("DailyReward_01"));
  ShopUi::SetText(TextAt("GunGift/Bg/DescTF_1"), ShopUi::I18N("DailyReward_02"));
  ShopUi::SetText(TextAt("GunGift/Bg/DescTF_2"), ShopUi::I18N("DailyReward_03"));
  mGainGunBtn = ButtonAt("GunGift/RewardBtn");
  mGunBtnTextTF = TextAt("GunGift/RewardBtn/Text");
  DialogUtils::BindButton(mGainGunBtn.get(), *this, &DailyRewardDialog::OnClickGainGunBtn);
  // The cast makes the target's type match the class that Close is named from, as the handler
  // belongs to the base class. The close button needs no later change, so its handle is not kept.
  DialogUtils::BindButton(ButtonAt("CloseBtn").get(), *static_cast<QFDialogBasic*>(this), &QFDialogBasic::Close);
  for (int i = 0; i < CHECK_DAY_NUM; ++i) {
    eng::Transform* tick = transform().Find("DayCheckGroup/DayCheck_" + std::to_string(i) + "/CheckIcon");
    mCheckIcons[static_cast<std::size_t>(i)] = eng::Handle<eng::GameObject>(tick ? &tick->gameObject() : nullptr);
    // With checkInDays at 3, ticks 0, 1 and 2 are on and the rest off; a count beyond
    // CHECK_DAY_NUM turns them all on. Ticks are set here only, so RefreshRewardBtn does not
    // update them.
    ShopUi::SetActive(mCheckIcons[static_cast<std::size_t>(i)], i < App().checkInDays);
  }
  mVideoRewardBtn = ButtonAt("VideoRewardBtn");
  DialogUtils::BindButton(mVideoRewardBtn.get(), *this, &DailyRewardDialog::OnClickVideoRewardBtn);
  ShopUi::SetText(TextAt("VideoRewardBtn/TxtTF"), ShopUi::I18N("DailyReward_04"));
  mShareRewardBtn = ButtonAt("ShareRewardBtn");
  DialogUtils::BindButton(mShareRewardBtn.get(), *this, &DailyRewardDialog::OnClickShareRewardBtn);
  ShopUi::SetText(TextAt("ShareRewardBtn/TxtTF"), ShopUi::I18N("DailyReward_05"));
}

void DailyRewardDialog::OnShow() { RefreshRewardBtn(); }

// Answers from the tick object on screen, not from the account, so a tick missing from the
// template counts as unchecked.
bool DailyRewardDialog::IsDayChecked(int index) const {
  if (index < 0 || index >= CHECK_DAY_NUM) return false;
  const eng::GameObject* tick = mCheckIcons[static_cast<std::size_t>(index)].get();
  return tick && tick->activeSelf();
}

void DailyRewardDialog::RefreshRewardBtn() {
  const AppVo& app = App();
  ShopUi::SetText(mGunBtnTextTF, ShopUi::I18N(app.isGainBluePrintReward ? "DailyReward_07" : "DailyReward_06"));
  // The comparison is strict: a day count equal to BLUEPRINT_CHECK_IN_DAYS is still one short.
  // OnClickGainGunBtn tests the same condition in reverse, so the two must be changed together.
  ShopUi::SetInteractable(mGainGunBtn, !app.isGainBluePrintReward && app.checkInDays > BLUEPRINT_CHECK_IN_DAYS);
  ShopUi::SetActive(mVideoRewardBtn, false);
  ShopUi::SetActive(mShareRewardBtn, false);
}

// Shared by the three claims, which differ only in dailyType and in what onReply does. It is
// called from callbacks that hold no live dialog, so it must not come to depend on one.
void DailyRewardDialog::SendDaily(std::uint32_t dailyType, std::function<void(const pb::DailyResponse&)> onReply) {
  pb::DailyRequest request;
  request.set_uuid(CurrentPlayerId());
  request.set_daily_type(dailyType);
  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, true);
  proxy->SendRequest<pb::DailyResponse>(GameCommandId::DAILY, request, std::move(onReply));
}

void DailyRewardDialog::OnClickGainGunBtn() {
  const AppVo& app = App();
  if (app.isGainBluePrintReward || app.checkInDays <= BLUEPRINT_CHECK_IN_DAYS) return;
  eng::Handle<DailyRewardDialog> self(this);
  SendDaily(DAILY_TYPE_BLUEPRINT, [self](const pb::DailyResponse& reply) {
    // The gift is credited before the handle is tested, so a dialog closed in the meantime costs
    // the player nothing. The redraw follows because it reads the flag set here.
    GainBluePrint(reply);
    if (DailyRewardDialog* dialog = self.get()) dialog->RefreshRewardBtn();
  });
}

void DailyRewardDialog::GainBluePrint(const pb::DailyResponse& reply) {
  // A refusal leaves the account untouched, so the claim can be tried again.
  if (!Accepted(reply)) return;
  AppVo& app = App();
  app.isGainBluePrintReward = true;
  // The blueprint may already be unlocked; it is then not listed a second time, though the gift
  // still counts as taken.
  if (std::find(app.unlockItemArray.begin(), app.unlockItemArray.end(), BLUEPRINT_META_ID) == app.unlockItemArray.end()) {
    app.unlockItemArray.push_back(BLUEPRINT_META_ID);
  }
  FlyMsg(GainText("DailyReward_08"));
}

void DailyRewardDialog::GainRewardBox(const pb::DailyResponse& reply, std::uint32_t dailyType) {
  if (!Accepted(reply)) return;
  AppVo& app = App();
  // The type only decides which of today's flags is set; either way exactly one box is added.
  if (dailyType == DAILY_TYPE_VIDEO) app.isGainVideoRewardToday = true;
  if (dailyType == DAILY_TYPE_SHARE) app.isGainShareRewardToday = true;
  app.boxNum += 1;
  FlyMsg(GainText("Dialog_ChestList_01"));
}

void DailyRewardDialog::OnClickVideoRewardBtn() {
  const auto& isHaveAD = GameRunServices::Get().isHaveAD;
  // The hook may be unset, and calling an empty std::function would throw, so it is tested before
  // being asked.
  if (!isHaveAD || !isHaveAD()) return;
  eng::Handle<DailyRewardDialog> self(this);
  GameFlowServices::PlayAD([self](bool isGainReward) {
    // An advertisement that ends without earning the reward sends no request, so nothing is
    // claimed.
    if (!isGainReward) return;
    SendDaily(DAILY_TYPE_VIDEO, [self](const pb::DailyResponse& reply) {
      GainRewardBox(reply, DAILY_TYPE_VIDEO);
      if (DailyRewardDialog* dialog = self.get()) dialog->RefreshRewardBtn();
    });
  });
}

void DailyRewardDialog::OnClickShareRewardBtn() {
  // Sharing depends on a starter installed from outside; without one the tap ends in a warning.
  if (!sShareStarter) {
    eng::Log::Warning("DailyRewardDialog: no picture sharing is installed");
    return;
  }
  eng::Handle<DailyRewardDialog> self(this);
  sShareStarter(GlobalConfig::SHARE_IMG_URL(), ShopUi::I18N("ShareMsg_02"), [self] {
    // The claim is sent by the dialog itself, so the handle is tested first.
    if (DailyRewardDialog* dialog = self.get()) dialog->handleShareSuccess();
  });
}

void DailyRewardDialog::handleShareSuccess() {
  eng::Handle<DailyRewardDialog> self(this);
  SendDaily(DAILY_TYPE_SHARE, [self](const pb::DailyResponse& reply) {
    GainRewardBox(reply, DAILY_TYPE_SHARE);
    if (DailyRewardDialog* dialog = self.get()) dialog->RefreshRewardBtn();
  });
}
