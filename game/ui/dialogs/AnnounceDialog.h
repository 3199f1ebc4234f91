#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <string>

namespace eng {
class GameObject;
class Text;
}  // namespace eng
namespace pb {
class NoticeResponse;
}

// "AnnounceDialog": the server's announcement in the account's language
// (command 1006, no busy icon, no retry), fetched once per process as long
// as the server sends a non-empty text.
class AnnounceDialog : public QFDialogBasic {
 public:
  static constexpr unsigned PLATFORM = 2;

  // The announcement received in this process, "" until one arrives.
  static inline std::string MSG;

  // Template settings: "loadingIcon", "msgTF" (paths).
  eng::Handle<eng::GameObject> loadingIcon;
  eng::Handle<eng::Text> msgTF;

  void OnShow() override;
  void OnReceiveNotifyResponse(const pb::NoticeResponse& reply);

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void SetLoading(bool shown);
  void ShowMessage();
};
