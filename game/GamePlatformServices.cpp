/*
 * Fills three tables of callbacks, WorldMapServices, GameRunServices and GameFlowServices, and a
 * sign-in starter for GameLoginLogic, so that lower layers call upward without including the
 * platform's headers. Each table is built as a local, filled, then moved into its Install
 * function. The lambdas look up their singleton when they are called, not when they are installed.
 * InstallGamePlatformServices runs the other two installers, which can also be called alone.
 */
#include "game/GamePlatformServices.h"

#include "engine/core/GameObject.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/MapVo.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/NetworkServerVerify.h"
#include "game/platform/ChannelModifierFacade.h"
#include "game/platform/CrashReporterInitHelper.h"
#include "game/platform/GameStatistics.h"
#include "game/platform/GoogleLoginManger.h"
#include "game/platform/IADFacade.h"
#include "game/platform/QFSDK.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/worldmap/GenerateMapVoHelper.h"
#include "game/worldmap/WorldMapServices.h"

void InstallGamePlatformServices() {
  GameLoginLogic::SetDefaultSignInStarter([](GameLoginLogic::LoginReplyHandler onReply) {
    // The reply handler arrives by value and is moved on, so Login receives the only copy this
    // lambda holds.
    GoogleLoginManger::instance().Login(std::move(onReply));
  });
  WorldMapServices worldMap;
  worldMap.initializeAdverts = [] { IADFacade::instance().Initialize(); };
  worldMap.reCreateBossByVo = [](eng::GameObject& bossObject, const std::shared_ptr<ActorVo>& bossVo) {
    auto* holder = bossObject.GetComponent<ZombieObjectHolder>();
    // False tells the caller that the object carries no ZombieObjectHolder and nothing was
    // rebuilt.
    if (holder == nullptr) return false;
    holder->ReCreateByVo(bossVo);
    return true;
  };
  WorldMapServices::Install(std::move(worldMap));
  InstallGameRunServices();
  InstallGameFlowServices();
}

void InstallGameFlowServices() {
  GameFlowServices services;
  services.channelManualInit = [] { ChannelModifierFacade::instance().ManualInit(); };
  services.statisticsManualInit = [] { GameStatistics::instance().ManualInit(); };
  services.sdkManualInit = [] { QFSDK::instance().ManualInit(); };
  // A plain function address is enough here because no instance has to be looked up; the entries
  // around it need a lambda for their instance() call.
  services.crashReporterInit = &CrashReporterInitHelper::TryToInitCrashReporter;
  services.statisticsLogin = [] { GameStatistics::instance().Login(); };
  services.isUseSDKExit = [] { return QFSDK::instance().IsUseSDKExit(); };
  services.useSDKExit = [] { QFSDK::instance().UseSDKExit(); };
  services.playAD = [](GameFlowServices::VideoFinish finish) { IADFacade::instance().PlayAD(std::move(finish)); };
  GameFlowServices::Install(std::move(services));
}

void InstallGameRunServices() {
  GameRunServices services;
  services.recalcuatePlayerBasicProperty = &PlayerVoHanlder::RecalcuatePlayerBasicProperty;
  // A fresh helper is made for every call, so no member state carries over from one generated map
  // to the next.
  services.generateMapVo = [](int xMapNum, int yMapNum) { return GenerateMapVoHelper().GenerateMapVo(xMapNum, yMapNum); };
  services.customEvent = [](const std::string& eventName, const GameRunServices::Pairs& data) {
    GameStatistics::instance().CustomEvent(eventName, data);
  };
  services.onGameStart = [](const GameRunServices::ItemVoList& takeItemVoList, std::function<void()> finishCallback) {
    // The item list is passed through by reference, while the finish callback is owned here and
    // moved on.
    NetworkServerVerify::instance().OnGameStart(takeItemVoList, std::move(finishCallback));
  };
  services.isHaveAD = [] { return IADFacade::instance().IsHaveAD(); };
  GameRunServices::Install(std::move(services));
}
