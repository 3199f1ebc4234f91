/*
 * Ties template component names to C++ classes by filling the engine's component registry. Each
 * entry pairs a class with a string, and that string is the link between a template and the code.
 * Dialogs, the cells and icons inside them, and screen effects are all entered in the same way, as
 * separate types. The workshop components are added at the end through their own function, so one
 * call to RegisterGameDialogComponents covers both sets.
 */
#include "game/ui/dialogs/GameDialogComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/dialogs/AnnounceBtn.h"
#include "game/ui/dialogs/AnnounceDialog.h"
#include "game/ui/dialogs/AnnounceDialogBtn.h"
#include "game/ui/dialogs/BagCharacterIcon.h"
#include "game/ui/dialogs/BagDialogListCellRender.h"
#include "game/ui/dialogs/BagItemInfoDialog.h"
#include "game/ui/dialogs/BuffInfoDialog.h"
#include "game/ui/dialogs/CDKeyDialog.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/CommonMsgOneBtnDialog.h"
#include "game/ui/dialogs/LeaderboardCellRender.h"
#include "game/ui/dialogs/LeaderboardDialog.h"
#include "game/ui/dialogs/LoginDialog.h"
#include "game/ui/dialogs/ItemInfoDialog.h"
#include "game/ui/dialogs/ItemSwithDialog.h"
#include "game/ui/dialogs/PCLoginDialog.h"
#include "game/ui/dialogs/PlayerBagDialog.h"
#include "game/ui/dialogs/PlayerWearItem.h"
#include "game/ui/dialogs/PlayerWearableItemCellRender.h"
#include "game/ui/dialogs/SwitchItemCellRender.h"
#include "game/ui/dialogs/WorkshopDialogComponents.h"
#include "game/ui/gui/GUIFlyMsg.h"
#include "game/ui/gui/GUIFlyMsgManger.h"
#include "game/ui/gui/GUIMovieCover.h"
#include "game/ui/gui/GUIPlayerHeavyInjuredFX.h"
#include "game/ui/gui/GUIPropertyDropArrowFX.h"
#include "game/ui/gui/GUITouchDisable.h"
#include "game/ui/items/DurableProgress.h"
#include "game/ui/items/ItemCellRenderBasic.h"
#include "game/ui/items/ItemClickEffect.h"
#include "game/ui/items/ItemDisplayIcon.h"
#include "game/ui/items/ItemIcon.h"

// Call this before reading a template that uses one of these names, because the reader can know a
// class by its name after it has been registered. A new component needs its include above as well
// as an entry here.
void RegisterGameDialogComponents() {
  eng::ComponentRegistry::Register<CommonMsgDialog>("CommonMsgDialog");
  eng::ComponentRegistry::Register<CommonMsgOneBtnDialog>("CommonMsgOneBtnDialog");
  eng::ComponentRegistry::Register<LeaderboardDialog>("LeaderboardDialog");
  // List cells have entries of their own: registering a dialog enters that one class and does not
  // bring its parts along.
  eng::ComponentRegistry::Register<LeaderboardCellRender>("LeaderboardCellRender");
  eng::ComponentRegistry::Register<AnnounceDialog>("AnnounceDialog");
  eng::ComponentRegistry::Register<AnnounceBtn>("AnnounceBtn");
  eng::ComponentRegistry::Register<AnnounceDialogBtn>("AnnounceDialogBtn");
  eng::ComponentRegistry::Register<CDKeyDialog>("CDKeyDialog");
  eng::ComponentRegistry::Register<LoginDialog>("LoginDialog");
  // This is a separate entry from LoginDialog, so a template chooses between the two by the name
  // it carries.
  eng::ComponentRegistry::Register<PCLoginDialog>("PCLoginDialog");
  // Items, bag and chests.
  eng::ComponentRegistry::Register<ItemIcon>("ItemIcon");
  eng::ComponentRegistry::Register<ItemDisplayIcon>("ItemDisplayIcon");
  eng::ComponentRegistry::Register<ItemCellRenderBasic>("ItemCellRenderBasic");
  eng::ComponentRegistry::Register<DurableProgress>("DurableProgress");
  eng::ComponentRegistry::Register<ItemClickEffect>("ItemClickEffect");
  eng::ComponentRegistry::Register<ItemInfoDialog>("ItemInfoDialog");
  eng::ComponentRegistry::Register<BagItemInfoDialog>("BagItemInfoDialog");
  eng::ComponentRegistry::Register<BuffInfoDialog>("BuffInfoDialog");
  eng::ComponentRegistry::Register<PlayerBagDialog>("PlayerBagDialog");
  eng::ComponentRegistry::Register<PlayerWearItem>("PlayerWearItem");
  eng::ComponentRegistry::Register<PlayerWearableItemCellRender>("PlayerWearableItemCellRender");
  eng::ComponentRegistry::Register<BagDialogListCellRender>("BagDialogListCellRender");
  eng::ComponentRegistry::Register<BagCharacterIcon>("BagCharacterIcon");
  // The string is a key, not a label: it has to match the templates letter for letter, odd
  // spelling included. Correcting it here alone would cut the link to templates that use this
  // name; the class can be renamed freely as long as the string stays.
  eng::ComponentRegistry::Register<ItemSwithDialog>("ItemSwithDialog");
  eng::ComponentRegistry::Register<SwitchItemCellRender>("SwitchItemCellRender");
  // Floating messages and screen covers.
  eng::ComponentRegistry::Register<GUIFlyMsgManger>("GUIFlyMsgManger");
  eng::ComponentRegistry::Register<GUIFlyMsg>("GUIFlyMsg");
  // Entries do not depend on one another within this list, so the grouping is for the reader and a
  // new line can go into whichever group suits it.
  eng::ComponentRegistry::Register<GUITouchDisable>("GUITouchDisable");
  eng::ComponentRegistry::Register<GUIMovieCover>("GUIMovieCover");
  eng::ComponentRegistry::Register<GUIPlayerHeavyInjuredFX>("GUIPlayerHeavyInjuredFX");
  eng::ComponentRegistry::Register<GUIPropertyDropArrowFX>("GUIPropertyDropArrowFX");
  // The shared screen layer carries the sleep overlay, so its types come along.
  RegisterWorkshopDialogComponents();
}
