#pragma once

#include "server/store/AccountStore.h"
#include "server/store/GiftCodeStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// The server's rules and seed data that are not in the configuration tables.
// Defaults below; a JSON object in the data folder's "server-settings.json"
// overrides any of them by member name: the field names here, with
// "newAccountCoins", "newAccountDiamonds" and "newAccountBoxes" for
// newAccount, and gift codes as {"code", "boxes", "coins", "items": [{"id",
// "num"}], "maxUses"}.
struct ServerSettings {
  static constexpr const char* FILE_NAME = "server-settings.json";

  NewAccountDefaults newAccount{};

  // Every login reply carries them: a status other than 0 makes the game show
  // the notice first (2 with a close button), a link offers a download.
  std::uint32_t loginStatus = 0;
  std::string loginNotice{};
  std::string loginLink{};

  // Announcement per language code; a language without one gets the text of
  // fallbackNoticeLanguage. Written into the store at every start.
  std::map<std::string, std::string> notices{
      {"EN_US", "Welcome back, survivor. Stay out of the dark and keep your bag light."},
      {"ZH_CN", "欢迎回来，幸存者。远离黑暗，轻装上路。"}};
  std::string fallbackNoticeLanguage = "EN_US";

  // Seeded into the store when absent; a stored code keeps its use count.
  std::vector<GiftCode> giftCodes{};

  // The game-master account's display id, as in the game: it gets the advert
  // reward whenever it asks. "" is no such account.
  std::string gmDisplayId{};

  std::int64_t adRewardCoins = 100;
  // The game offers the advert again 900 s of its frame clock after the last
  // press; the report comes after the advert, so a little less is allowed.
  std::int64_t adRewardMinIntervalSeconds = 840;
  std::int64_t shareBoxReward = 1;   // boxes for sharing after a death, once a day
  std::int64_t dailyVideoBoxes = 1;  // daily reward type 2, once a day
  std::int64_t dailyShareBoxes = 1;  // daily reward type 3, once a day
  // The check-in reward: the blueprint of this item after this many check-in days.
  std::int64_t blueprintCheckInDays = 7;
  std::string blueprintItemId = "Item4015";
  std::string treasureBoxDropKey = "NewOutChestDrop";
  std::size_t maxItemsTakenIntoRun = 3;

  // The game's own rules, mirrored so its reports can be checked: the
  // rebirth price by rebirths so far (the last one repeats), boxes for a run
  // by days survived (one per threshold reached) and coins per day survived
  // up to a last day.
  std::vector<std::int64_t> reviveDiamondPrices{100, 100, 300, 500};
  std::vector<std::int64_t> finishBoxDays{5, 10, 20, 50};
  std::int64_t finishCoinsPerDay = 100;
  std::int64_t finishCoinsLastDay = 4;

  std::int64_t rankListSize = 50;
  std::size_t maxNameBytes = 64;
  std::size_t maxGiftCodeBytes = 64;
  std::int64_t replyKeepSeconds = 7 * 86400;
  // Daily flags turn over at midnight UTC plus this offset.
  std::int64_t dayOffsetSeconds = 0;
  // Where the 1019 reply points; "" is "https://<address the request was
  // sent to>/AssetBundles/". The reply always ends in "/".
  std::string bundleBaseUrl{};

  // Applies the members of a JSON object. Nothing (settings changed) or the
  // reason, naming the member, on bad JSON, an unknown member or a wrong type;
  // on failure settings keep what they had before the call.
  static std::optional<std::string> ApplyJson(std::string_view text, ServerSettings& settings);
  // Defaults, then the file when it exists.
  static std::optional<std::string> Load(const std::filesystem::path& file, ServerSettings& settings);

  // The rules above as functions; day is the game day of the run's end
  // (game seconds / 86400).
  std::int64_t FinishBoxes(std::int64_t day) const;
  std::int64_t FinishCoins(std::int64_t day) const;
  // Whether a rebirth paid with price can be the next one after revives
  // rebirths the server has seen (free and advert rebirths are not reported,
  // so the real count may be higher).
  bool IsRevivePrice(std::int64_t price, std::int64_t revives) const;
  std::int64_t DayNumber(std::int64_t unixSeconds) const;
};

}  // namespace gs
