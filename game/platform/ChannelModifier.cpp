/*
 * Turns a channel's class name into its settings by a linear search of one constant table. The
 * object made from a row writes the channel id and name into GlobalConfig and, for rows that ask
 * for it, builds a small JSON text from two build settings.
 */
#include "game/platform/ChannelModifier.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace {

// The strings are literals, so the Row copied into each ChannelModifier can keep plain pointers.
// The size 17 is part of the type here and in the header: adding a row means raising it
// everywhere, and removing one without lowering it leaves a row with a null className, which
// Create would compare against.
constexpr std::array<ChannelModifier::Row, 17> ROWS = {{
    {"M4399ChannelModifier", "4399", "4399", false, "vesk.qfsdk.platform.m4399.m4399Impl"},
    {"MeiZuChannelModifier", "meizu", "MeiZu", false, "vesk.qfsdk.platform.meizu.MeiZuSDKImpl"},
    {"OppoChannelModifier", "oppo", "OPPO", false, "vesk.qfsdk.platform.oppo.OppoSDKImpl"},
    {"DanJiHuaWeiModifier", "dj", "DJ", false, ""},
    {"PinZhuanChannelModifier", "pinzhuan", "PZ", true, "vesk.qfsdk.platform.kovo.KovoSDKImpl"},
    {"WufanChannelModifier", "wufan", "WF", false, "vesk.qfsdk.platform.wufan.WuFanSDKImpl"},
    {"TapTapChannelModifier", "taptap", "TAP", true, "vesk.qfsdk.platform.kovo.KovoSDKImpl"},
    {"UCChannelModifier", "uc", "UC", false, "vesk.qfsdk.platform.uc.UCSDKImpl"},
    {"ViVoChannelModifier", "vivo", "VIVO", false, "vesk.qfsdk.platform.vivo.ViVoSDKImpl"},
    {"WDJChannelModifier", "wandoujia", "WDJ", false, ""},
    {"XiaoHeiHeChannelModifier", "xiaoheihe", "XHH", true, ""},
    {"XiaoMiChannelModifier", "xiaomi", "MI", false, "vesk.qfsdk.platform.xiaomi.XiaoMiSDKImpl"},
    {"YYBChannelModifier", "yyb", "YYB", false, "vesk.qfsdk.platform.yyb.YYBImpl"},
    {"GuanWangChannelModifier", "guanwang", "GW", true, "vesk.qfsdk.platform.kovo.KovoSDKImpl"},
    {"HaoYouKuaiBaoChannelModifier", "haoyoukuaibao", "HY", true, "vesk.qfsdk.platform.kovo.KovoSDKImpl"},
    {"HuLuXiaChannelModifier", "huluxia", "HLX", false, "vesk.qfsdk.platform.huluxia.HuLuXiaImpl"},
    {"HuaWeiChannelModifier", "huawei", "HW", false, "vesk.qfsdk.platform.huawei.HuaWeiSDKImpl"},
}};

// True only for exactly that many decimal digits: with length 5, "12345" passes, while "1234" and
// "1234a" don't. The cast matters because std::isdigit is undefined for negative char values.
bool IsDigits(const std::string& text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool IsHexDigits(const std::string& text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

const std::array<ChannelModifier::Row, 17>& ChannelModifier::ALL_ROWS() { return ROWS; }

std::unique_ptr<ChannelModifier> ChannelModifier::Create(std::string_view className) {
  for (const Row& row : ROWS) {
    // The comparison is exact, including case, so "taptapChannelModifier" finds nothing.
    if (className == row.className) return std::make_unique<ChannelModifier>(row);
  }
  return nullptr;
}

void ChannelModifier::RunModifyLogic() {
  GlobalConfig::SetChannelId(mRow.channelId);
  GlobalConfig::SetChannelName(mRow.channelName);
}

std::string ChannelModifier::GetQFSDKInitExtJson() {
  // Returns before the settings are read, so a channel without init JSON needs neither of them and
  // logs no error.
  if (!mRow.hasInitJson) return "";
  const std::string number = eng::Settings::GetString(SETTING_SDK_APP_NUMBER);
  const std::string key = eng::Settings::GetString(SETTING_SDK_APP_KEY);
  if (!IsDigits(number, 5) || !IsHexDigits(key, 32)) {
    eng::Log::Error(std::string("Channel ") + mRow.channelId + " needs the settings \"" + SETTING_SDK_APP_NUMBER +
                    "\" (5 digits) and \"" + SETTING_SDK_APP_KEY + "\" (32 hex digits); no SDK init JSON");
    return "";
  }
  // ordered_json writes the keys in insertion order, "s" before "s1". Both values are strings, so
  // leading zeros in the number survive: 00123 is written as "00123".
  nlohmann::ordered_json json;
  json["s"] = number;
  json["s1"] = key;
  return json.dump();
}
