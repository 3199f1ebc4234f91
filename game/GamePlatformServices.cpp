#include "game/GamePlatformServices.h"

#include "game/net/GameLoginLogic.h"
#include "game/platform/GoogleLoginManger.h"

void InstallGamePlatformServices() {
  GameLoginLogic::SetDefaultSignInStarter([](GameLoginLogic::LoginReplyHandler onReply) {
    GoogleLoginManger::instance().Login(std::move(onReply));
  });
}
