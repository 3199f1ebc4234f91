#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <optional>
#include <string_view>

// Parses the saved records (JSON text, or MessagePack of the interim save
// form) into the records' ordered JSON, as Json::parse does, but fills each
// object once with all its members: the ordered object's vector then never
// grows under members already parsed, which would copy their whole subtrees.
// The text reader is its own: Json's lexer takes about three times as long.
class RecordsParser {
 public:
  // Nothing for text that is not one JSON value, or that nests deeper than
  // 256 levels. A key given twice keeps its first place and its last value,
  // as Json::parse does.
  static std::optional<IJsonSerializable::Json> Parse(std::string_view text);
  // The same from MessagePack.
  static std::optional<IJsonSerializable::Json> ParsePacked(std::string_view bytes);
  // Empties a tree from its leaves up, freeing it in about half the time of
  // Json's destructor, which first moves every node onto a stack of its own.
  static void Release(IJsonSerializable::Json& json);
};
