#include "game/scenes/flow/AndroidExitHandler.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameFlowServices.h"

#include <functional>

void AndroidExitHandler::Update() {
  if (eng::Input::GetKeyUp(eng::KeyCode::Escape)) OnBackKey();
}

void AndroidExitHandler::OnBackKey() {
  if (GameFlowServices::IsUseSDKExit()) {
    GameFlowServices::Run(GameFlowServices::Get().useSDKExit);
    return;
  }
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs || dialogs->ReBack()) return;
  dialogs->PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, QuillframeFacade::I18N().GetText(MSG_EXIT_KEY),
                     std::function<void()>([] { eng::Application::Quit(); }));
}
