#pragma once

#include "engine/app/Settings.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFABManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/GamePingProxy.h"
#include "game/net/SyncGameConfigLogicProxy.h"
#include "game/platform/GoogleLoginManger.h"
#include "game/platform/IADFacade.h"
#include "tests/support/NewProcess.h"

// Resets shared by the game test fixtures that stand for a new process. Each
// fixture calls the ones it needs and then resets what is its own.

// The bus and the engine. The bus goes first, so that tearing the old world
// down neither wipes it nor makes a new facade.
inline void ResetGameForNewProcess() {
  QuillframeFacade::ResetForTests();
  zs::test::ResetEngineForNewProcess();
}

// The world of the tests that talk to a game server: transfers end before
// the bus and the engine go, then the clock, the dialogs, the start-up
// values, the preferences and the loaded assets.
inline void ResetNetGameForNewProcess() {
  GameHttpRequestProxy::ResetForTests();
  ResetGameForNewProcess();
  QFTimeScale::ResetInstance();
  QFDialogManger::ResetInstance();
  GlobalConfig::ResetForTests();
  eng::Settings::Clear();
  eng::Resources::Reset();
}

// The start-up chain and the records it fills. Goes before the world: the
// fetcher's and the sign-in's pending callbacks reach the rest.
inline void ResetStartupChainForNewProcess() {
  QFABManger::ResetForTests();
  GoogleLoginManger::ResetInstance();
  GamePingProxy::ResetForTests();
  SyncGameConfigLogicProxy::ResetForTests();
  GameLoginLogic::ResetForTests();
  VoManger::ResetInstance();
  QFUUID::ResetInstance();
  I18NLanguage::ResetForTests();
  IADFacade::ResetInstance();
  ItemVo::ResetSortIndexForTests();
  MetaConfigLoader::ResetAllForTests();
}
