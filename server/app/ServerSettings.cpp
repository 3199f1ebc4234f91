/*
 * Reads the server's tunable values from a JSON object and answers the small rule questions that
 * depend on them. Load reads the file and hands its text to ApplyJson, which looks up each member
 * in the Readers table and lets that entry check and store the value. The Read helpers report a
 * bad value by throwing BadMember, which ApplyJson turns into a returned message. Changes are made
 * on a copy, so a refused text leaves the caller's settings as they were. In both functions an
 * empty optional means success.
 */
#include "server/app/ServerSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace gs {

namespace {

using Json = nlohmann::json;

// Does not derive from std::exception, so a handler for that type would miss it. ApplyJson catches
// it, and the helpers that throw it must run inside that try block.
struct BadMember {
  std::string text;
};

// The minimum is inclusive. A number written with a fraction, such as 5.0, is refused even when
// its value is whole.
std::int64_t ReadInt(const Json& value, const std::string& name, std::int64_t min) {
  if (!value.is_number_integer()) throw BadMember{"\"" + name + "\" must be a whole number"};
  const auto number = value.get<std::int64_t>();
  if (number < min) throw BadMember{"\"" + name + "\" must be at least " + std::to_string(min)};
  return number;
}

std::string ReadString(const Json& value, const std::string& name) {
  if (!value.is_string()) throw BadMember{"\"" + name + "\" must be a string"};
  return value.get<std::string>();
}

// Each element must be at least 0. The needsOne flag is for lists whose users need an entry to
// work with; otherwise an empty array is accepted.
std::vector<std::int64_t> ReadIntList(const Json& value, const std::string& name, bool needsOne) {
  if (!value.is_array()) throw BadMember{"\"" + name + "\" must be an array of whole numbers"};
  std::vector<std::int64_t> numbers;
  for (const Json& element : value) numbers.push_back(ReadInt(element, name, 0));
  if (needsOne && numbers.empty()) throw BadMember{"\"" + name + "\" needs at least one value"};
  return numbers;
}

// Both members are required and num starts at 1. Other members of an entry are ignored, unlike in
// ReadGiftCodes, which refuses unknown ones.
std::vector<StoreItem> ReadItems(const Json& value, const std::string& name) {
  if (!value.is_array()) throw BadMember{"\"" + name + "\" must be an array of {\"id\", \"num\"}"};
  std::vector<StoreItem> items;
  for (const Json& element : value) {
    if (!element.is_object() || !element.contains("id") || !element.contains("num")) {
      throw BadMember{"\"" + name + "\" entries need \"id\" and \"num\""};
    }
    items.push_back({ReadString(element["id"], name + ".id"), ReadInt(element["num"], name + ".num", 1)});
  }
  return items;
}

// Only "code" is required; members left out keep the defaults of GiftCode. Unknown names are
// refused, so a misspelt "maxUses" is reported instead of leaving the default in force.
std::vector<GiftCode> ReadGiftCodes(const Json& value) {
  if (!value.is_array()) throw BadMember{"\"giftCodes\" must be an array"};
  std::vector<GiftCode> codes;
  for (const Json& element : value) {
    if (!element.is_object() || !element.contains("code")) throw BadMember{"\"giftCodes\" entries need \"code\""};
    GiftCode code;
    for (const auto& [key, member] : element.items()) {
      if (key == "code") {
        code.code = ReadString(member, "giftCodes.code");
      } else if (key == "boxes") {
        code.boxes = ReadInt(member, "giftCodes.boxes", 0);
      } else if (key == "coins") {
        code.coins = ReadInt(member, "giftCodes.coins", 0);
      } else if (key == "items") {
        code.items = ReadItems(member, "giftCodes.items");
      } else if (key == "maxUses") {
        code.maxUses = ReadInt(member, "giftCodes.maxUses", 0);
      } else {
        throw BadMember{"unknown member \"giftCodes." + key + "\""};
      }
    }
    // The check above only proves that the member exists; an empty string gets this far.
    if (code.code.empty()) throw BadMember{"\"giftCodes.code\" must not be empty"};
    codes.push_back(std::move(code));
  }
  return codes;
}

std::map<std::string, std::string> ReadTexts(const Json& value, const std::string& name) {
  if (!value.is_object()) throw BadMember{"\"" + name + "\" must be an object of language to text"};
  std::map<std::string, std::string> texts;
  for (const auto& [key, member] : value.items()) texts[key] = ReadString(member, name + "." + key);
  return texts;
}

using Reader = std::function<void(const Json&, ServerSettings&)>;

// Maps each accepted member name to the code that checks and stores it, built once on first use. A
// new setting needs an entry here, or ApplyJson refuses any file that names it. The name inside
// the lambda is used just for the error message and must be kept equal to the key by hand.
const std::map<std::string, Reader>& Readers() {
  static const std::map<std::string, Reader> readers = {
      {"newAccountCoins", [](const Json& v, ServerSettings& s) { s.newAccount.coins = ReadInt(v, "newAccountCoins", 0); }},
      {"newAccountDiamonds",
       [](const Json& v, ServerSettings& s) { s.newAccount.diamonds = ReadInt(v, "newAccountDiamonds", 0); }},
      {"newAccountBoxes", [](const Json& v, ServerSettings& s) { s.newAccount.boxes = ReadInt(v, "newAccountBoxes", 0); }},
      {"loginStatus",
       [](const Json& v, ServerSettings& s) {
         s.loginStatus = static_cast<std::uint32_t>(ReadInt(v, "loginStatus", 0));
       }},
      {"loginNotice", [](const Json& v, ServerSettings& s) { s.loginNotice = ReadString(v, "loginNotice"); }},
      {"loginLink", [](const Json& v, ServerSettings& s) { s.loginLink = ReadString(v, "loginLink"); }},
      {"notices", [](const Json& v, ServerSettings& s) { s.notices = ReadTexts(v, "notices"); }},
      {"fallbackNoticeLanguage",
       [](const Json& v, ServerSettings& s) { s.fallbackNoticeLanguage = ReadString(v, "fallbackNoticeLanguage"); }},
      {"giftCodes", [](const Json& v, ServerSettings& s) { s.giftCodes = ReadGiftCodes(v); }},
      {"gmDisplayId", [](const Json& v, ServerSettings& s) { s.gmDisplayId = ReadString(v, "gmDisplayId"); }},
      {"adRewardCoins", [](const Json& v, ServerSettings& s) { s.adRewardCoins = ReadInt(v, "adRewardCoins", 0); }},
      {"adRewardMinIntervalSeconds",
       [](const Json& v, ServerSettings& s) {
         s.adRewardMinIntervalSeconds = ReadInt(v, "adRewardMinIntervalSeconds", 0);
       }},
      {"shareBoxReward", [](const Json& v, ServerSettings& s) { s.shareBoxReward = ReadInt(v, "shareBoxReward", 0); }},
      {"dailyVideoBoxes", [](const Json& v, ServerSettings& s) { s.dailyVideoBoxes = ReadInt(v, "dailyVideoBoxes", 0); }},
      {"dailyShareBoxes", [](const Json& v, ServerSettings& s) { s.dailyShareBoxes = ReadInt(v, "dailyShareBoxes", 0); }},
      {"blueprintCheckInDays",
       [](const Json& v, ServerSettings& s) { s.blueprintCheckInDays = ReadInt(v, "blueprintCheckInDays", 0); }},
      {"blueprintItemId", [](const Json& v, ServerSettings& s) { s.blueprintItemId = ReadString(v, "blueprintItemId"); }},
      {"treasureBoxDropKey",
       [](const Json& v, ServerSettings& s) { s.treasureBoxDropKey = ReadString(v, "treasureBoxDropKey"); }},
      {"maxItemsTakenIntoRun",
       [](const Json& v, ServerSettings& s) {
         // The minimum of 0 is checked before the cast; a negative number would otherwise turn
         // into a huge unsigned limit.
         s.maxItemsTakenIntoRun = static_cast<std::size_t>(ReadInt(v, "maxItemsTakenIntoRun", 0));
       }},
      {"reviveDiamondPrices",
       [](const Json& v, ServerSettings& s) { s.reviveDiamondPrices = ReadIntList(v, "reviveDiamondPrices", true); }},
      {"finishBoxDays", [](const Json& v, ServerSettings& s) { s.finishBoxDays = ReadIntList(v, "finishBoxDays", false); }},
      {"finishCoinsPerDay",
       [](const Json& v, ServerSettings& s) { s.finishCoinsPerDay = ReadInt(v, "finishCoinsPerDay", 0); }},
      {"finishCoinsLastDay",
       [](const Json& v, ServerSettings& s) { s.finishCoinsLastDay = ReadInt(v, "finishCoinsLastDay", 0); }},
      {"rankListSize", [](const Json& v, ServerSettings& s) { s.rankListSize = ReadInt(v, "rankListSize", 1); }},
      {"maxNameBytes",
       [](const Json& v, ServerSettings& s) { s.maxNameBytes = static_cast<std::size_t>(ReadInt(v, "maxNameBytes", 1)); }},
      {"maxGiftCodeBytes",
       [](const Json& v, ServerSettings& s) {
         s.maxGiftCodeBytes = static_cast<std::size_t>(ReadInt(v, "maxGiftCodeBytes", 1));
       }},
      {"replyKeepSeconds", [](const Json& v, ServerSettings& s) { s.replyKeepSeconds = ReadInt(v, "replyKeepSeconds", 1); }},
      {"dayOffsetSeconds",
       [](const Json& v, ServerSettings& s) {
         // ReadInt is not used because it demands a minimum, while this offset may be negative to
         // move the day boundary the other way.
         if (!v.is_number_integer()) throw BadMember{"\"dayOffsetSeconds\" must be a whole number"};
         s.dayOffsetSeconds = v.get<std::int64_t>();
       }},
      {"bundleBaseUrl", [](const Json& v, ServerSettings& s) { s.bundleBaseUrl = ReadString(v, "bundleBaseUrl"); }},
  };
  return readers;
}

}  // namespace

// Members missing from the text keep the values already in settings, while a list or map that is
// present replaces the old one whole.
std::optional<std::string> ServerSettings::ApplyJson(std::string_view text, ServerSettings& settings) {
  // The false argument turns parse exceptions off; bad input, including an empty text, comes back
  // as a discarded value.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return "the settings are not valid JSON";
  if (!root.is_object()) return "the settings must be a JSON object";
  ServerSettings changed = settings;
  try {
    for (const auto& [key, value] : root.items()) {
      auto reader = Readers().find(key);
      if (reader == Readers().end()) return "unknown member \"" + key + "\"";
      reader->second(value, changed);
    }
  } catch (const BadMember& bad) {
    return bad.text;
  }
  // Reached only when every member was accepted, so settings changes completely or not at all.
  settings = std::move(changed);
  return std::nullopt;
}

std::optional<std::string> ServerSettings::Load(const std::filesystem::path& file, ServerSettings& settings) {
  std::error_code ec;
  // The file is optional: without it the caller's values stand. An existing but empty file is an
  // error, since empty text is not valid JSON.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read " + file.string();
  std::ostringstream text;
  text << in.rdbuf();
  if (auto error = ApplyJson(text.str(), settings)) return file.string() + ": " + *error;
  return std::nullopt;
}

// Counts the thresholds reached, so the order of the list does not matter and a repeated value
// counts twice. With thresholds 5, 10 and 20, day 12 gives 2 boxes.
std::int64_t ServerSettings::FinishBoxes(std::int64_t day) const {
  std::int64_t boxes = 0;
  for (std::int64_t threshold : finishBoxDays) {
    if (day >= threshold) ++boxes;
  }
  return boxes;
}

// Both ends of the range are included. With 10 coins per day and a last day of 7, day 7 gives 70
// and day 8 gives 0.
std::int64_t ServerSettings::FinishCoins(std::int64_t day) const {
  return day >= 1 && day <= finishCoinsLastDay ? day * finishCoinsPerDay : 0;
}

// Accepts the price at position revives or any later one. With prices 10, 20, 40 and one earlier
// revive, 20 and 40 pass but 10 does not.
bool ServerSettings::IsRevivePrice(std::int64_t price, std::int64_t revives) const {
  if (reviveDiamondPrices.empty() || revives < 0) return false;
  const auto first = static_cast<std::size_t>(revives);
  // Once the list is used up, its last price applies to every further revive: after five revives
  // in that example, only 40 passes.
  if (first >= reviveDiamondPrices.size()) return price == reviveDiamondPrices.back();
  for (std::size_t i = first; i < reviveDiamondPrices.size(); ++i) {
    if (reviveDiamondPrices[i] == price) return true;
  }
  return false;
}

// Rounds down so that each day spans 86400 seconds on both sides of zero. Plain division rounds
// toward zero and would put -1 in day 0; here (1 + 86399) / 86400 is 1, giving day -1. A shifted
// time of -86400 is still day -1, and -86401 is day -2.
std::int64_t ServerSettings::DayNumber(std::int64_t unixSeconds) const {
  const std::int64_t shifted = unixSeconds + dayOffsetSeconds;
  return shifted >= 0 ? shifted / 86400 : -((-shifted + 86399) / 86400);
}

}  // namespace gs
