/*
 * Loads the vault's room table and derives language keys, job needs and products from a room's
 * row. Initialize fills the row vector and an index of pointers into it, and every lookup by id
 * goes through GetRoomItem. The needs are not cached: GetNeedProp parses the expend text again on
 * each call, and GetNeedPower picks one entry out of that result.
 */
#include "game/data/config/VaultRoomConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

#include <charconv>

namespace {

constexpr const char* TABLE = "VaultRoomConfig";

void ReadRow(const MetaJson& reader, const MetaJson::Json& row, VaultRoomItem& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "power", out.power);
  reader.Field(row, "product", out.product);
  reader.Field(row, "expend", out.expend);
  reader.Field(row, "time", out.time);
  reader.Field(row, "icon", out.icon);
}

// Reads the leading digits only, so "2x" gives 2. A text that does not start with a number, or one
// beyond the int32 range, leaves 0.
int32_t ReadCount(std::string_view text) {
  int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "prop,count" into needs; a piece without "," adds nothing.
void AddEntry(std::string_view entry, std::map<std::string, int32_t>& needs) {
  const std::size_t comma = entry.find(',');
  if (comma == std::string_view::npos) return;
  std::string_view count = entry.substr(comma + 1);
  // Cuts off further fields, so "9001,2,7" counts 2. The assignment below overwrites, so a prop
  // listed twice keeps its later count.
  count = count.substr(0, count.find(','));
  needs[std::string(entry.substr(0, comma))] = ReadCount(count);
}

}  // namespace

void VaultRoomConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);
    std::vector<VaultRoomItem> rows;
    reader.RootList(root, "roomList", rows, ReadRow);
    std::map<int32_t, std::size_t> byId;
    // Repeated IDs are caught while the rows are still local, before the members change.
    for (std::size_t i = 0; i < rows.size(); ++i) reader.AddUnique(byId, rows[i].ID, i);

    roomList = std::move(rows);
    roomListDic.clear();
    // These point into roomList, so they are built after the move and hold only as long as that
    // vector is not resized or replaced.
    for (const auto& [id, index] : byId) roomListDic.emplace(id, &roomList[index]);
    eng::Log::Info(std::string("obj.roomList:") + root.at("roomList").dump());
  });
}

const VaultRoomItem* VaultRoomConfig::GetRoomItem(int32_t id) const {
  auto it = roomListDic.find(id);
  return it == roomListDic.end() ? nullptr : it->second;
}

std::string VaultRoomConfig::GetRoomNameKey(int32_t id) const {
  return GetRoomItem(id) ? "Room_" + std::to_string(id) : std::string();
}

std::string VaultRoomConfig::GetRoomInfo(int32_t id) const {
  return GetRoomItem(id) ? "Refuge_" + std::to_string(id) : std::string();
}

std::map<std::string, int32_t> VaultRoomConfig::ParseExpend(std::string_view expend) {
  std::map<std::string, int32_t> needs;
  if (expend.find(';') != std::string_view::npos) {
    std::size_t start = 0;
    // The bound includes size() because a trailing ";" puts start exactly there: in "9001,2;" it
    // becomes 7. The substr is still valid and yields an empty piece, which AddEntry drops.
    while (start <= expend.size()) {
      const std::size_t at = expend.find(';', start);
      AddEntry(expend.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start), needs);
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
  } else {
    AddEntry(expend, needs);
  }
  return needs;
}

std::map<std::string, int32_t> VaultRoomConfig::GetNeedProp(int32_t roomId) const {
  const VaultRoomItem* row = GetRoomItem(roomId);
  return row ? ParseExpend(row->expend) : std::map<std::string, int32_t>{};
}

// Taken from the "power" entry of expend, not from the row's power field, which is the price of
// the repair.
int32_t VaultRoomConfig::GetNeedPower(int32_t roomId) const {
  const std::map<std::string, int32_t> needs = GetNeedProp(roomId);
  auto it = needs.find("power");
  return it == needs.end() ? 0 : it->second;
}

std::optional<std::string> VaultRoomConfig::GetRoomProtuct(int32_t roomId) const {
  const VaultRoomItem* row = GetRoomItem(roomId);
  if (!row) return std::nullopt;
  // Without a comma, find returns npos and substr keeps the whole text: "coin" stays "coin", while
  // "9001,2" becomes "9001". An empty product gives an empty string, not nullopt.
  return row->product.substr(0, row->product.find(','));
}
