/*
 * Keeps one process-wide log of start-up statuses and mirrors the latest one on a display object.
 * A report is logged first, so the log is complete even when no display has been set or it is
 * already gone.
 */
#include "game/scenes/flow/LoadingInfoFacade.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/I18NLanguage.h"

std::unique_ptr<LoadingInfoFacade> LoadingInfoFacade::mInstance;

LoadingInfoFacade& LoadingInfoFacade::instance() {
  if (!mInstance) {
    mInstance.reset(new LoadingInfoFacade());
    // The static hook is built once, while Arm runs for each new instance, including one made
    // after a reset.
    static eng::ProcessResetHook processReset([] { mInstance.reset(); });
    processReset.Arm();
  }
  return *mInstance;
}

void LoadingInfoFacade::ResetInstance() { mInstance.reset(); }

void LoadingInfoFacade::SetLoadingInfoDisplay(eng::GameObject* display) {
  // Earlier reports are not replayed: the display stays hidden until the next status that has a
  // line.
  mDisplay = display;
  if (display) display->SetActive(false);
}

void LoadingInfoFacade::OnLoadingStatusChange(int status) {
  mReportedStatus.push_back(status);
  eng::GameObject* display = mDisplay.get();
  if (!display) return;
  const std::string text = StatusText(status, I18NLanguage::Current());
  if (text.empty()) {
    display->SetActive(false);
    return;
  }
  display->SetActive(true);
  if (auto* label = display->GetComponentInChildren<eng::Text>()) label->SetText(text);
}

std::string LoadingInfoFacade::StatusText(int status, const std::string& language) {
  const bool zh = language == GlobalConfig::I18N_ZH;
  switch (status) {
    case STATUS_START_PING_SERVER: return zh ? "正在连接服务器……" : "Connecting to the server...";
    case STATUS_START_LOAD_CONFIG: return zh ? "正在读取游戏配置……" : "Loading the game data...";
    case STATUS_START_LOGIN_GC: return zh ? "正在登录……" : "Signing in...";
    default: return {};
  }
}
