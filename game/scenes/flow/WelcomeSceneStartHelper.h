#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
}
class QFTextField;
class I18NImg;
class SyncGameConfigLogicProxy;

// The start-up chain of the welcome scene: ping, configuration, login, then
// the begin and continue buttons. Each step is the completion of the one
// before; the network steps run once per process, so a later visit goes
// straight through to the buttons. Leaving the scene abandons the chain.
class WelcomeSceneStartHelper : public eng::Component {
 public:
  static constexpr float REFRESH_DELAY = 0.1f;  // scaled seconds

  // Template settings (object paths below the helper's own object).
  std::vector<eng::Handle<eng::GameObject>> showLaterObjects;  // hidden until the configuration is in
  eng::Handle<eng::GameObject> beginBtn;
  eng::Handle<eng::GameObject> loadGameBtn;
  eng::Handle<eng::GameObject> loadingInfoGo;
  eng::Handle<QFTextField> btn_begin_text;
  eng::Handle<I18NImg> btn_SwitchLanguage_img;
  eng::Handle<I18NImg> img_Logo_img;
  eng::Handle<eng::GameObject> img_Banquan_img;

  void OnPingFinish();
  void OnMetaConfigInitComplete();
  void OnLoginCompleteHandler();
  // Labels and localised pictures again, for the account's language.
  void Refresh();

  // "showLaterObjects" (a list of paths), "beginBtn", "loadGameBtn",
  // "loadingInfoGo", "btn_begin_text", "btn_SwitchLanguage_img",
  // "img_Logo_img", "img_Banquan_img".
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  static void SetActive(const eng::Handle<eng::GameObject>& object, bool active);

  std::shared_ptr<SyncGameConfigLogicProxy> mConfigSync;
};
