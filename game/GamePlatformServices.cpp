#include "game/GamePlatformServices.h"

#include "game/data/records/GameRunServices.h"
#include "game/data/records/MapVo.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/NetworkServerVerify.h"
#include "game/platform/GameStatistics.h"
#include "game/platform/GoogleLoginManger.h"
#include "game/platform/IADFacade.h"
#include "game/scenes/objects/SafeHouseTVKid.h"
#include "game/worldmap/GenerateMapVoHelper.h"

void InstallGamePlatformServices() {
  GameLoginLogic::SetDefaultSignInStarter([](GameLoginLogic::LoginReplyHandler onReply) {
    GoogleLoginManger::instance().Login(std::move(onReply));
  });
  InstallGameRunServices();
  SafeHouseTVKid::SetAdPlayer([](std::function<void(bool)> done) { IADFacade::instance().PlayAD(std::move(done)); });
}

void InstallGameRunServices() {
  GameRunServices services;
  services.recalcuatePlayerBasicProperty = &PlayerVoHanlder::RecalcuatePlayerBasicProperty;
  services.generateMapVo = [](int xMapNum, int yMapNum) { return GenerateMapVoHelper().GenerateMapVo(xMapNum, yMapNum); };
  services.customEvent = [](const std::string& eventName, const GameRunServices::Pairs& data) {
    GameStatistics::instance().CustomEvent(eventName, data);
  };
  services.onGameStart = [](const GameRunServices::ItemVoList& takeItemVoList, std::function<void()> finishCallback) {
    NetworkServerVerify::instance().OnGameStart(takeItemVoList, std::move(finishCallback));
  };
  services.isHaveAD = [] { return IADFacade::instance().IsHaveAD(); };
  GameRunServices::Install(std::move(services));
}
