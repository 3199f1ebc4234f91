#pragma once

#include <cstdint>
#include <string>

// What a WeChat or QQ log-in gives back to the registration.
class ThirdAccountLoginResult {
 public:
  bool isLoginSucceed = false;
  std::uint32_t loginType = 0;  // GlobalConfig::GAME_LOGIN_TYPE_WECHAT or _QQ
  std::string playerName;
  std::string openID;
  std::string headIconURL;
};
