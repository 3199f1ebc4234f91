#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/proto/game_proto.pb.h"

#include <any>
#include <string>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// "ServerInfoDialog": the game server's notice of a login reply whose status
// is not 0, with a download button when the reply has a link (opened through
// NoticeLink, which takes only https addresses) and a close button only for
// status 2, the one status that lets the start-up go on. Closing it runs the
// continuation with the reply. Shown with a text alone it only shows it.
class ServerInfoDialog : public QFDialogBasic {
 public:
  static constexpr std::uint32_t STATUS_MAY_GO_ON = 2;

  // Template settings (paths): "msgTF", "closeBtn", "downloadBtn".
  eng::Handle<eng::Text> msgTF;
  eng::Handle<eng::GameObject> closeBtn;
  eng::Handle<eng::GameObject> downloadBtn;

  // A text.
  void OnShow(const std::any& a1) override;
  // The login reply and the continuation taking it.
  void OnShow(const std::any& a1, const std::any& a2) override;
  void OnHide() override;

  void OnClickDownloadLink();

  const std::string& downloadLink() const { return mDownloadLink; }

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  pb::GameLoginResponse mData;
  GameLoginLogic::LoginReplyHandler mFinishCallback;
  std::string mDownloadLink;
};
