/*
 * Loads the hand-made floor plans and splits each room key into a style and a width. Initialize
 * first reads the plain JSON members of all plans, then runs DeriveStyleAndSize over every room,
 * and only then publishes the list. GetBuildingTemplate searches that list front to back and hands
 * out pointers into it.
 */
#include "game/data/config/MetaBuildingTemplateConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

#include <charconv>

namespace {

constexpr const char* TABLE = "TemplatePool";

// Succeeds only when the whole text is one int32_t: "2" passes, while "", "2a" and a number out of
// range fail.
bool ParseInt(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

void ReadRoom(const MetaJson& reader, const MetaJson::Json& row, MetaBuildingTemplateRoomInfo& out) {
  reader.Field(row, "key", out.key);
  reader.Field(row, "tileX", out.tileX);
  reader.Field(row, "tileY", out.tileY);
}

void ReadPlan(const MetaJson& reader, const MetaJson::Json& row, MetaBuildingTemplate& out) {
  reader.Field(row, "name", out.name);
  reader.Field(row, "width", out.width);
  reader.Field(row, "height", out.height);
  reader.List(row, "allTileInfoList", out.allTileInfoList, ReadRoom);
}

// "Office_2" gives "Office" and 2; parts after the second are not read.
void DeriveStyleAndSize(const MetaBuildingTemplate& plan, MetaBuildingTemplateRoomInfo& room) {
  const std::string_view key = room.key;
  const std::size_t first = key.find('_');
  int32_t size = 0;
  // The npos test must come first, because first + 1 would wrap to 0. In "Office_2_b" the
  // separators are at 6 and 8, so the length is 1 and the text "2". Without a second "_" the
  // length becomes huge and substr stops at the end of the key.
  if (first == std::string_view::npos || !ParseInt(key.substr(first + 1, key.find('_', first + 1) - first - 1), size)) {
    throw ConfigLoadError(std::string(TABLE) + ": room key \"" + room.key + "\" of plan \"" + plan.name +
                          "\" is not a style id, \"_\" and a width");
  }
  room.styleID = std::string(key.substr(0, first));
  room.size = size;
}

}  // namespace

void MetaBuildingTemplateConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaBuildingTemplate> plans;
    reader.RootList(root, "allMapInfoList", plans, ReadPlan);
    for (MetaBuildingTemplate& plan : plans) {
      for (MetaBuildingTemplateRoomInfo& room : plan.allTileInfoList) DeriveStyleAndSize(plan, room);
    }

    allMapInfoList = std::move(plans);
  });
}

const MetaBuildingTemplate* MetaBuildingTemplateConfig::GetBuildingTemplate(std::string_view name) const {
  for (const MetaBuildingTemplate& plan : allMapInfoList) {
    if (plan.name == name) return &plan;
  }
  eng::Log::Error("Can't find building template with name : " + std::string(name));
  return nullptr;
}
