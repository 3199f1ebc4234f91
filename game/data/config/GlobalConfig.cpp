/*
 * Serves the start-up values of the game and translates between tags and their texts. The values
 * share one process-wide StartupValues object, reached through Values(). A getter goes through
 * Cached, which runs a reader on first use and then returns the stored result; the readers check
 * the setting and fall back with a warning when it is unusable. Setters write to the same object,
 * so a value set before the first read means its setting is not consulted. ResetForTests replaces
 * the whole object, which empties the slots and makes the next getters read again.
 */
#include "game/data/config/GlobalConfig.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr std::array<const char*, 10> SHIPPED_RANDOM_NPC_META_IDS = {
    "NPC02", "NPC03", "NPC04", "NPC05", "NPC06", "NPC07", "NPC08", "NPC12", "NPC14", "NPC18"};

// Both lookup directions scan this table, so a new ALL_TAG member needs a row here and a larger
// array size; without a row, TagName gives "" for it.
constexpr std::array<std::pair<GlobalConfig::ALL_TAG, const char*>, 7> TAG_NAMES = {{
    {GlobalConfig::ALL_TAG::NONE, "NONE"},
    {GlobalConfig::ALL_TAG::Actor, "Actor"},
    {GlobalConfig::ALL_TAG::GoodGuy, "GoodGuy"},
    {GlobalConfig::ALL_TAG::BadGuy, "BadGuy"},
    {GlobalConfig::ALL_TAG::RoadBlock, "RoadBlock"},
    {GlobalConfig::ALL_TAG::Wall, "Wall"},
    {GlobalConfig::ALL_TAG::Door, "Door"},
}};

// Makes a mutable copy, because the constexpr list cannot be shuffled. It is the default
// initialiser of randomNpcs, so each fresh StartupValues starts in shipped order.
std::array<std::string, 10> ShippedRandomNpcs() {
  std::array<std::string, 10> ids;
  std::copy(SHIPPED_RANDOM_NPC_META_IDS.begin(), SHIPPED_RANDOM_NPC_META_IDS.end(), ids.begin());
  return ids;
}

// Settings are read on first use and kept; an override set by the game
// replaces the value until the next reset.
struct StartupValues {
  std::string playerId;
  std::optional<std::string> channelId;
  std::optional<std::string> channelName;
  std::optional<std::string> channelIdYyb;
  // Kept apart from the override so that the proxy fallback can still find the configured address
  // after SetGameServerUrl has been called.
  std::optional<std::string> configuredServerUrl;
  std::optional<std::string> serverUrlOverride;
  std::optional<std::string> proxyUrl;
  std::optional<std::string> gmDisplayId;
  std::optional<std::string> shareImgUrl;
  std::array<std::string, 10> randomNpcs = ShippedRandomNpcs();
};

StartupValues& Values() {
  static StartupValues values;
  static eng::ProcessResetHook processReset(&GlobalConfig::ResetForTests);
  processReset.Arm();
  return values;
}

// Puts quotes around the key only. Callers quote the replacement themselves when it is a value, as
// in: Setting "channelId" is empty; using "Google".
void WarnUnusable(const char* key, std::string_view why, std::string_view instead) {
  eng::Log::Warning("Setting \"" + std::string(key) + "\" " + std::string(why) + "; using " + std::string(instead));
}

// A text setting that must not be empty.
std::string ReadName(const char* key, const char* fallback) {
  // An absent key is normal and falls back silently; only a key that is present but empty produces
  // the warning.
  if (!eng::Settings::Has(key)) return fallback;
  std::string value = eng::Settings::GetString(key, fallback);
  if (value.empty()) {
    std::string quoted = std::string(1, '"').append(fallback).append(1, '"');
    WarnUnusable(key, "is empty", quoted);
    return fallback;
  }
  return value;
}

bool IsHttpsAddress(std::string_view text) {
  constexpr std::string_view scheme = "https://";
  if (text.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold for non-ASCII bytes.
    if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
  }
  return true;
}

// Requests carry the player's account, so only https addresses are taken.
std::string ReadAddress(const char* key, const std::string& fallback) {
  if (!eng::Settings::Has(key)) return fallback;
  std::string value = eng::Settings::GetString(key, fallback);
  if (!IsHttpsAddress(value)) {
    WarnUnusable(key, "is not an https address (\"" + value + "\")", "\"" + fallback + "\"");
    return fallback;
  }
  return value;
}

std::string ReadGmDisplayId() {
  const char* key = GlobalConfig::SETTING_GM_DISPLAY_ID;
  std::string value = eng::Settings::GetString(key, GlobalConfig::DEFAULT_GM_DISPLAY_ID);
  // Empty means no such account is configured, so it returns before the digit check and logs
  // nothing. "1234567" passes; "123456" and "12345a7" are refused.
  if (value.empty()) return value;
  const bool sevenDigits = value.size() == 7 && std::all_of(value.begin(), value.end(), [](char c) {
                             return c >= '0' && c <= '9';
                           });
  if (!sevenDigits) {
    WarnUnusable(key, "is not a 7-digit display id (\"" + value + "\")", "no game-master account");
    return "";
  }
  return value;
}

// An engaged slot counts as read even when its text is empty, so a refused setting warns once and
// not on each call. The reference points into the shared object and its text changes with a later
// set or reset; the public getters return copies.
template <class Read>
const std::string& Cached(std::optional<std::string>& slot, Read read) {
  if (!slot) slot = read();
  return *slot;
}

const std::string& ConfiguredServerUrl() {
  return Cached(Values().configuredServerUrl, [] {
    return ReadAddress(GlobalConfig::SETTING_SERVER_ADDRESS, GlobalConfig::DEFAULT_GAME_SERVER_URL);
  });
}

}  // namespace

const char* GlobalConfig::TagName(ALL_TAG tag) {
  for (const auto& [value, name] : TAG_NAMES) {
    if (value == tag) return name;
  }
  return "";
}

// Comparing a string_view with a char pointer compares the characters. "NONE" yields the NONE tag,
// whereas "" yields nullopt.
std::optional<GlobalConfig::ALL_TAG> GlobalConfig::TagFromName(std::string_view name) {
  for (const auto& [value, text] : TAG_NAMES) {
    if (name == text) return value;
  }
  return std::nullopt;
}

std::string GlobalConfig::PLAYER_ID() { return Values().playerId; }

void GlobalConfig::SetPlayerId(std::string playerId) { Values().playerId = std::move(playerId); }

std::string GlobalConfig::CHANNEL_ID() {
  return Cached(Values().channelId, [] { return ReadName(SETTING_CHANNEL_ID, DEFAULT_CHANNEL_ID); });
}

void GlobalConfig::SetChannelId(std::string channelId) { Values().channelId = std::move(channelId); }

std::string GlobalConfig::CHANNEL_NAME() {
  return Cached(Values().channelName, [] { return ReadName(SETTING_CHANNEL_NAME, DEFAULT_CHANNEL_NAME); });
}

void GlobalConfig::SetChannelName(std::string channelName) { Values().channelName = std::move(channelName); }

std::string GlobalConfig::CHANNEL_ID_YYB() {
  return Cached(Values().channelIdYyb, [] { return ReadName(SETTING_CHANNEL_ID_YYB, DEFAULT_CHANNEL_ID_YYB); });
}

std::string GlobalConfig::GAME_SERVER_URL() {
  // The override wins as soon as it is set, even to an empty text, and the setting is then not
  // read by this call.
  const auto& replaced = Values().serverUrlOverride;
  return replaced ? *replaced : ConfiguredServerUrl();
}

void GlobalConfig::SetGameServerUrl(std::string url) { Values().serverUrlOverride = std::move(url); }

std::string GlobalConfig::GAME_PROXY_URL() {
  // Falls back to the configured address and not to GAME_SERVER_URL(), so the result does not
  // depend on whether the override was set first.
  return Cached(Values().proxyUrl,
                [] { return ReadAddress(SETTING_SERVER_FALLBACK_ADDRESS, ConfiguredServerUrl()); });
}

std::string GlobalConfig::GM_DISPLAY_ID() { return Cached(Values().gmDisplayId, ReadGmDisplayId); }

bool GlobalConfig::IsGmDisplayId(std::string_view displayId) {
  const std::string gm = GM_DISPLAY_ID();
  return !gm.empty() && displayId == gm;
}

std::string GlobalConfig::SHARE_IMG_URL() {
  return Cached(Values().shareImgUrl,
                [] { return eng::Settings::GetString(SETTING_SHARE_IMAGE_ADDRESS, DEFAULT_SHARE_IMG_URL); });
}

std::array<std::string, 10>& GlobalConfig::RANDOM_NPC_META_ID_ARRAY() { return Values().randomNpcs; }

void GlobalConfig::ResetForTests() { Values() = StartupValues{}; }
