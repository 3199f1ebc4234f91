#pragma once

#include "game/platform/IThirdAccountSDK.h"

#include <string>

// Readers of the social SDK's result tables, for QQ (24) and WeChat (22);
// any other platform logs "Unknow platform : " + the platform and gives "".
class ThirdAccountResultHandler {
 public:
  using ResultTable = IThirdAccountSDK::ResultTable;

  // "openid".
  static std::string GetOpenIDWithAuthResult(int platform, const ResultTable& table);
  // "nickname", with every "\uXXXX" escape turned into its character.
  static std::string GetPlayerNameWithUserInfoResult(int platform, const ResultTable& table);
  // QQ: "figureurl_qq_2", or "figureurl_qq_1" when that is empty; WeChat: "headimgurl".
  static std::string GetPlayerImgWithUserInfoResult(int platform, const ResultTable& table);

  ThirdAccountResultHandler() = delete;
};
