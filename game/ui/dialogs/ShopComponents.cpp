/*
 * Hands each component class to ComponentRegistry under a string key, which is how a template that
 * names the key gets the matching class. The keys are independent of one another, and no
 * registration here uses the result of an earlier one.
 */
#include "game/ui/dialogs/ShopComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/dialogs/AskVoteDialog.h"
#include "game/ui/dialogs/DailyRewardDialog.h"
#include "game/ui/dialogs/DuringLoginDialog.h"
#include "game/ui/dialogs/GameCenterLoginDialog.h"
#include "game/ui/dialogs/IADShopBtnCheck.h"
#include "game/ui/dialogs/InGameShopBtn.h"
#include "game/ui/dialogs/OtherGameDialog.h"
#include "game/ui/dialogs/OutGameCoinsBar.h"
#include "game/ui/dialogs/PromoteShopDialog.h"
#include "game/ui/dialogs/ServerInfoDialog.h"
#include "game/ui/dialogs/ShopBuJiCellRender.h"
#include "game/ui/dialogs/ShopDialog.h"
#include "game/ui/dialogs/ShopTuZhiCellRender.h"
#include "game/ui/dialogs/ShopVideoRewardBtn.h"
#include "game/ui/dialogs/TreasureBoxIcon.h"
#include "game/ui/dialogs/TreasureBoxInfoDialog.h"
#include "game/ui/dialogs/TreasureBoxListDialog.h"
#include "game/ui/dialogs/TreasureBoxRedDot.h"

// Has to run before a template using one of these keys is loaded. Each key equals its class name,
// but the compiler does not tie the two together: after renaming a class, keep the string or
// change the templates with it. A new type needs its include and its own line here.
void RegisterShopComponents() {
  using eng::ComponentRegistry;
  ComponentRegistry::Register<ShopDialog>("ShopDialog");
  // Cells and small buttons need their own entries, since registering a dialog covers only the
  // dialog's class.
  ComponentRegistry::Register<ShopBuJiCellRender>("ShopBuJiCellRender");
  ComponentRegistry::Register<ShopTuZhiCellRender>("ShopTuZhiCellRender");
  ComponentRegistry::Register<ShopVideoRewardBtn>("ShopVideoRewardBtn");
  ComponentRegistry::Register<TreasureBoxListDialog>("TreasureBoxListDialog");
  ComponentRegistry::Register<TreasureBoxInfoDialog>("TreasureBoxInfoDialog");
  ComponentRegistry::Register<TreasureBoxIcon>("TreasureBoxIcon");
  ComponentRegistry::Register<TreasureBoxRedDot>("TreasureBoxRedDot");
  ComponentRegistry::Register<DailyRewardDialog>("DailyRewardDialog");
  ComponentRegistry::Register<OutGameCoinsBar>("OutGameCoinsBar");
  ComponentRegistry::Register<InGameShopBtn>("InGameShopBtn");
  ComponentRegistry::Register<IADShopBtnCheck>("IADShopBtnCheck");
  ComponentRegistry::Register<PromoteShopDialog>("PromoteShopDialog");
  ComponentRegistry::Register<OtherGameDialog>("OtherGameDialog");
  ComponentRegistry::Register<ServerInfoDialog>("ServerInfoDialog");
  ComponentRegistry::Register<DuringLoginDialog>("DuringLoginDialog");
  // Registered without a platform condition, like the others.
  ComponentRegistry::Register<GameCenterLoginDialog>("GameCenterLoginDialog");
  ComponentRegistry::Register<AskVoteDialog>("AskVoteDialog");
}
