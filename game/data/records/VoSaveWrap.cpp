#include "game/data/records/VoSaveWrap.h"

#include <nlohmann/json.hpp>

std::string VoSaveWrap::ToText() const {
  nlohmann::ordered_json out;
  out["version"] = version;
  out["json"] = json;
  out["playerID"] = playerID;
  return out.dump();
}

std::optional<VoSaveWrap> VoSaveWrap::FromText(const std::string& text) {
  const auto in = nlohmann::ordered_json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return std::nullopt;
  auto json = in.find("json");
  auto player = in.find("playerID");
  if (json == in.end() || !json->is_string() || player == in.end() || !player->is_string()) return std::nullopt;
  VoSaveWrap wrap;
  auto version = in.find("version");
  if (version != in.end() && version->is_number_integer()) wrap.version = version->get<int>();
  wrap.json = json->get<std::string>();
  wrap.playerID = player->get<std::string>();
  return wrap;
}
