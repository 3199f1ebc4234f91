/*
 * Turns asset text into a JSON document that keeps its members in file order, and reports
 * malformed text through the log and an empty result instead of an exception.
 */
#include "engine/res/AssetJson.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace eng {

std::optional<nlohmann::ordered_json> ParseAssetJson(std::string_view text, std::string_view kind,
                                                     const std::string& source) {
  try {
    return nlohmann::ordered_json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    Log::Error(fmt::format("{} {}: malformed JSON: {}", kind, source, e.what()));
    return std::nullopt;
  }
}

}  // namespace eng
