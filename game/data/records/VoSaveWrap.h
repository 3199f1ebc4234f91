#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the save store keeps under "save": the records' JSON text and the
// account they belong to. Stored as the store's own keyed container of the
// three fields by name (eng::SaveContainer), so the text is kept as it is,
// never escaped. Two older forms still read: one JSON object
// {"version", "json", "playerID"}, and the interim one, a JSON line
// {"version": 2, "playerID"} followed by the records as MessagePack.
class VoSaveWrap {
 public:
  static constexpr int VERSION = 1;
  static constexpr const char* FIELD_VERSION = "version";
  static constexpr const char* FIELD_JSON = "json";
  static constexpr const char* FIELD_PLAYER_ID = "playerID";

  int version = VERSION;  // always written as VERSION, never compared
  std::string json;       // the records' JSON text
  std::string playerID;   // the account that owns the save

  std::string ToStored() const;
  // Nothing when the bytes are none of the forms (or the interim form's
  // records do not read).
  static std::optional<VoSaveWrap> FromStored(std::string_view bytes);

 private:
  static std::optional<VoSaveWrap> FromJsonForms(std::string_view text);
};
