/*
 * Shows a text shared by all instances through the static MSG, requesting it only while MSG is
 * empty. A reply is stored in MSG first and displayed from there, so a later showing needs no
 * request. An empty reply leaves MSG empty, and the next showing asks again.
 */
#include "game/ui/dialogs/AnnounceDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/DialogUtils.h"

namespace {

void KeepMessage(const std::string& text) {
  // The static is built once, at the first stored message; its callback empties MSG, which sends
  // the next showing back to the server.
  static eng::ProcessResetHook processReset([] { AnnounceDialog::MSG.clear(); });
  processReset.Arm();
  AnnounceDialog::MSG = text;
}

}  // namespace

void AnnounceDialog::OnShow() {
  if (!MSG.empty()) {
    ShowMessage();
    SetLoading(false);
    return;
  }
  SetLoading(true);
  pb::NoticeRequest notice;
  notice.set_platform(PLATFORM);
  const auto& appVo = VoManger::instance().appVo;
  // Without an account record the request carries an empty language.
  notice.set_language(appVo ? appVo->language() : std::string());

  auto request = GameHttpRequestProxy::Create();
  request->SetProperty(false, false);
  // The reply can arrive after the dialog is destroyed, so the callbacks hold a handle and test it
  // instead of using this directly.
  eng::Handle<AnnounceDialog> self(this);
  request->SendRequest<pb::NoticeResponse>(
      GameCommandId::NOTICE, notice,
      [self](const pb::NoticeResponse& reply) {
        if (AnnounceDialog* dialog = self.get()) {
          dialog->OnReceiveNotifyResponse(reply);
        } else {
          // Kept for the next showing even when this dialog is gone.
          KeepMessage(reply.content());
        }
      },
      [self] {
        // Stores nothing in MSG; only the loading icon goes away.
        if (AnnounceDialog* dialog = self.get()) dialog->SetLoading(false);
      });
}

void AnnounceDialog::OnReceiveNotifyResponse(const pb::NoticeResponse& reply) {
  // Stored before ShowMessage, which reads MSG and not the reply.
  KeepMessage(reply.content());
  SetLoading(false);
  ShowMessage();
}

void AnnounceDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("loadingIcon")) loadingIcon = fields.FindObject("loadingIcon");
  if (fields.Has("msgTF")) msgTF = fields.FindComponent<eng::Text>("msgTF", "Text");
}

void AnnounceDialog::SetLoading(bool shown) {
  if (eng::GameObject* icon = loadingIcon.get()) icon->SetActive(shown);
}

void AnnounceDialog::ShowMessage() {
  if (eng::Text* label = msgTF.get()) label->SetText(MSG);
}
