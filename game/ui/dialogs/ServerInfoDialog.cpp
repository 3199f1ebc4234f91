/*
 * Shows a notice and holds back the login's next step until the dialog is hidden. The two-argument
 * show copies the reply and keeps its continuation, and OnHide passes the one to the other. The
 * text-only show resets the reply, continuation and link, so nothing left from an earlier login
 * runs when it closes.
 */
#include "game/ui/dialogs/ServerInfoDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/net/NoticeLink.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

#include <utility>

void ServerInfoDialog::OnShow(const std::any& a1) {
  mData = pb::GameLoginResponse();
  mFinishCallback = nullptr;
  mDownloadLink.clear();
  ShopUi::SetText(msgTF, DialogUtils::ReadText(a1, "ServerInfoDialog"));
  ShopUi::SetActive(closeBtn, false);
  ShopUi::SetActive(downloadBtn, false);
}

void ServerInfoDialog::OnShow(const std::any& a1, const std::any& a2) {
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so the dialog
  // still opens, with an empty reply.
  const auto* reply = std::any_cast<pb::GameLoginResponse>(&a1);
  const auto* next = std::any_cast<GameLoginLogic::LoginReplyHandler>(&a2);
  if (!reply) eng::Log::Error("ServerInfoDialog: the first argument is not a login reply");
  if (!next) eng::Log::Error("ServerInfoDialog: the second argument is not the login's continuation");
  mData = reply ? *reply : pb::GameLoginResponse();
  mFinishCallback = next ? *next : nullptr;
  ShopUi::SetText(msgTF, mData.notice());
  mDownloadLink = mData.link();
  ShopUi::SetActive(downloadBtn, !mDownloadLink.empty());
  ShopUi::SetActive(closeBtn, mData.status() == STATUS_MAY_GO_ON);
}

void ServerInfoDialog::OnHide() {
  // Taken out first: the continuation may show this dialog again.
  GameLoginLogic::LoginReplyHandler next = std::move(mFinishCallback);
  // A moved-from std::function has an unspecified value, so it is emptied here. Doing this after
  // the call would wipe a continuation stored by a nested show.
  mFinishCallback = nullptr;
  if (next) next(mData);
}

void ServerInfoDialog::OnClickDownloadLink() {
  if (!mDownloadLink.empty()) NoticeLink::Open(mDownloadLink);
}

void ServerInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  msgTF = ShopUi::TextField(fields, "msgTF");
  closeBtn = ShopUi::Object(fields, "closeBtn");
  downloadBtn = ShopUi::Object(fields, "downloadBtn");
  if (eng::GameObject* go = downloadBtn.get()) {
    DialogUtils::BindButton(go->GetComponent<eng::Button>(), *this, &ServerInfoDialog::OnClickDownloadLink);
  }
}
