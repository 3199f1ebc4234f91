#include "game/ui/dialogs/GameDialogComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/dialogs/AnnounceBtn.h"
#include "game/ui/dialogs/AnnounceDialog.h"
#include "game/ui/dialogs/AnnounceDialogBtn.h"
#include "game/ui/dialogs/CDKeyDialog.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/CommonMsgOneBtnDialog.h"
#include "game/ui/dialogs/LeaderboardCellRender.h"
#include "game/ui/dialogs/LeaderboardDialog.h"
#include "game/ui/dialogs/LoginDialog.h"
#include "game/ui/dialogs/PCLoginDialog.h"

void RegisterGameDialogComponents() {
  eng::ComponentRegistry::Register<CommonMsgDialog>("CommonMsgDialog");
  eng::ComponentRegistry::Register<CommonMsgOneBtnDialog>("CommonMsgOneBtnDialog");
  eng::ComponentRegistry::Register<LeaderboardDialog>("LeaderboardDialog");
  eng::ComponentRegistry::Register<LeaderboardCellRender>("LeaderboardCellRender");
  eng::ComponentRegistry::Register<AnnounceDialog>("AnnounceDialog");
  eng::ComponentRegistry::Register<AnnounceBtn>("AnnounceBtn");
  eng::ComponentRegistry::Register<AnnounceDialogBtn>("AnnounceDialogBtn");
  eng::ComponentRegistry::Register<CDKeyDialog>("CDKeyDialog");
  eng::ComponentRegistry::Register<LoginDialog>("LoginDialog");
  eng::ComponentRegistry::Register<PCLoginDialog>("PCLoginDialog");
}
