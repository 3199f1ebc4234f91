/*
 * Picks the open id, player name and picture address out of the SDK's string tables, whose keys
 * depend on the platform for the picture.
 */
#include "game/platform/ThirdAccountResultHandler.h"

#include "engine/core/Log.h"
#include "game/framework/QFGenerateUtils.h"
#include "game/platform/ThirdAccountProxy.h"

namespace {

bool IsKnownPlatform(int platform) {
  if (platform == ThirdAccountProxy::PLATFORM_QQ || platform == ThirdAccountProxy::PLATFORM_WECHAT) return true;
  eng::Log::Error("Unknow platform : " + std::to_string(platform));
  return false;
}

// A missing key reads as an empty string, so callers can't tell it from a key with an empty value.
std::string Value(const ThirdAccountResultHandler::ResultTable& table, const char* key) {
  auto it = table.find(key);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace

std::string ThirdAccountResultHandler::GetOpenIDWithAuthResult(int platform, const ResultTable& table) {
  return IsKnownPlatform(platform) ? Value(table, "openid") : std::string();
}

std::string ThirdAccountResultHandler::GetPlayerNameWithUserInfoResult(int platform, const ResultTable& table) {
  return IsKnownPlatform(platform) ? QFGenerateUtils::Unicode2String(Value(table, "nickname")) : std::string();
}

std::string ThirdAccountResultHandler::GetPlayerImgWithUserInfoResult(int platform, const ResultTable& table) {
  if (!IsKnownPlatform(platform)) return "";
  if (platform == ThirdAccountProxy::PLATFORM_WECHAT) return Value(table, "headimgurl");
  // The fallback covers both an absent and an empty large picture: with only "figureurl_qq_1" set,
  // that value is returned; with neither, the result is empty.
  std::string large = Value(table, "figureurl_qq_2");
  return large.empty() ? Value(table, "figureurl_qq_1") : large;
}
