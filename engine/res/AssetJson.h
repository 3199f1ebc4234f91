#pragma once

// JSON text of an asset file (comments allowed). Brings in nlohmann/json:
// include it from .cpp files only.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The parsed document, or nothing with "<kind> <source>: malformed JSON: ..." logged.
std::optional<nlohmann::ordered_json> ParseAssetJson(std::string_view text, std::string_view kind,
                                                     const std::string& source);

}  // namespace eng
