#pragma once

#include <optional>
#include <string>

// What the save store keeps under "save": the records and the account they
// belong to.
//   version 2: the header {"version", "playerID"} as JSON on one line, then
//              the records as MessagePack (no text to escape or to lex);
//   version 1: one JSON object {"version", "json", "playerID"} with the
//              records' JSON text as a string. Both read.
class VoSaveWrap {
 public:
  static constexpr int VERSION = 2;

  int version = VERSION;
  std::string records;  // MessagePack from version 2 on, JSON text before
  std::string playerID;

  bool recordsArePacked() const { return version >= 2; }

  std::string ToText() const;
  // Nothing when the text is neither form.
  static std::optional<VoSaveWrap> FromText(const std::string& text);
};
