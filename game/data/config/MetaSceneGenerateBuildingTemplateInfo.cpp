/*
 * Tells a random floor plan from a hand-made one by the first letter of its key, and gets a random
 * plan's size by splitting the key at underscores and parsing the parts.
 */
#include "game/data/config/MetaSceneGenerateBuildingTemplateInfo.h"

#include "engine/core/Log.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace {

bool ParseInt(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must take up the whole text: "4x" parses as 4 but stops before the end, so it is
  // refused.
  return !text.empty() && ec == std::errc() && ptr == end;
}

std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find('_'); at != std::string_view::npos; at = text.find('_', start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last underscore, even when empty: "R__3" gives "R", "" and "3", and
  // ParseInt then refuses the empty part.
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

bool MetaSceneGenerateBuildingTemplateInfo::IsRandom() const { return key.starts_with('R'); }

void MetaSceneGenerateBuildingTemplateInfo::GetRandomTypeBuildingSize(int32_t& width, int32_t& height) const {
  const std::vector<std::string_view> parts = SplitAtUnderscores(key);
  int32_t w = 0;
  int32_t h = 0;
  if (parts.size() == 3 && ParseInt(parts[1], w) && ParseInt(parts[2], h)) {
    width = w;
    height = h;
    return;
  }
  width = -1;
  height = -1;
  eng::Log::Error("Can't get building size with key: " + key);
}
