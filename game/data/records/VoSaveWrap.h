#pragma once

#include <optional>
#include <string>

// What the save store keeps under "save": the records' JSON text and the
// account it belongs to.
class VoSaveWrap {
 public:
  static constexpr int VERSION = 1;

  int version = VERSION;  // written, never compared
  std::string json;
  std::string playerID;

  // {"version", "json", "playerID"} by field name.
  std::string ToText() const;
  // Nothing when the text is not such an object.
  static std::optional<VoSaveWrap> FromText(const std::string& text);
};
