/*
 * Turns the records' JSON text and its owner's id into the bytes of the save, and reads such bytes
 * back. Writing knows one form, the container; reading picks the form by the first byte, and a
 * line break then tells the two JSON forms apart. Whatever the form, the caller gets a wrap with
 * both text and owner, or nothing.
 */
#include "game/data/records/VoSaveWrap.h"

#include "engine/storage/SaveContainer.h"
#include "game/data/records/RecordsParser.h"

#include <nlohmann/json.hpp>

std::string VoSaveWrap::ToStored() const {
  return eng::SaveContainer::Encode(
      {{FIELD_VERSION, std::to_string(version)}, {FIELD_JSON, json}, {FIELD_PLAYER_ID, playerID}});
}

std::optional<VoSaveWrap> VoSaveWrap::FromStored(std::string_view bytes) {
  // A container starts with its entry count; both JSON forms with '{'.
  if (!bytes.empty() && bytes.front() == '{') return FromJsonForms(bytes);
  std::optional<eng::SaveContainer::Entries> fields = eng::SaveContainer::Decode(bytes);
  if (!fields) return std::nullopt;
  auto json = fields->find(FIELD_JSON);
  auto player = fields->find(FIELD_PLAYER_ID);
  if (json == fields->end() || player == fields->end()) return std::nullopt;
  VoSaveWrap wrap;
  wrap.json = std::move(json->second);
  wrap.playerID = std::move(player->second);
  return wrap;
}

std::optional<VoSaveWrap> VoSaveWrap::FromJsonForms(std::string_view text) {
  using Json = nlohmann::ordered_json;
  const size_t lineEnd = text.find('\n');
  // Without a line break lineEnd is npos, and substr then takes the whole text. The last argument
  // makes a failed parse return a discarded value instead of throwing.
  const Json head = Json::parse(text.substr(0, lineEnd), nullptr, false);
  if (head.is_discarded() || !head.is_object()) return std::nullopt;
  auto player = head.find(FIELD_PLAYER_ID);
  if (player == head.end() || !player->is_string()) return std::nullopt;
  VoSaveWrap wrap;
  wrap.playerID = player->get<std::string>();
  if (lineEnd == std::string_view::npos) {
    auto json = head.find(FIELD_JSON);
    if (json == head.end() || !json->is_string()) return std::nullopt;
    wrap.json = json->get<std::string>();
    return wrap;
  }
  // The interim form: its records become text once, and the next save
  // writes the container.
  auto version = head.find(FIELD_VERSION);
  if (version == head.end() || !version->is_number_integer() || version->get<int>() < 2) return std::nullopt;
  const std::optional<Json> records = RecordsParser::ParsePacked(text.substr(lineEnd + 1));
  if (!records) return std::nullopt;
  // Dumped back to text so that callers find the same kind of content in json whichever form was
  // read.
  wrap.json = records->dump();
  return wrap;
}
