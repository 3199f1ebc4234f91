#include "game/data/records/VoSaveWrap.h"

#include <nlohmann/json.hpp>

#include <string_view>

std::string VoSaveWrap::ToText() const {
  nlohmann::ordered_json header;
  header["version"] = version;
  header["playerID"] = playerID;
  // A compact dump holds no line break, so the first one ends the header.
  std::string out = header.dump();
  out.reserve(out.size() + 1 + records.size());
  out += '\n';
  out += records;
  return out;
}

std::optional<VoSaveWrap> VoSaveWrap::FromText(const std::string& text) {
  const size_t lineEnd = text.find('\n');
  const std::string_view head = lineEnd == std::string::npos ? std::string_view(text)
                                                              : std::string_view(text).substr(0, lineEnd);
  const auto in = nlohmann::ordered_json::parse(head, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return std::nullopt;
  auto player = in.find("playerID");
  if (player == in.end() || !player->is_string()) return std::nullopt;
  VoSaveWrap wrap;
  auto version = in.find("version");
  if (lineEnd != std::string::npos) {
    if (version == in.end() || !version->is_number_integer() || version->get<int>() < 2) return std::nullopt;
    wrap.version = version->get<int>();
    wrap.records = text.substr(lineEnd + 1);
  } else {
    auto json = in.find("json");
    if (json == in.end() || !json->is_string()) return std::nullopt;
    wrap.version = 1;  // whatever it says: the records are text
    wrap.records = json->get<std::string>();
  }
  wrap.playerID = player->get<std::string>();
  return wrap;
}
