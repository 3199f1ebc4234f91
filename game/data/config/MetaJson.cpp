/*
 * Parses a table's text and reports failures as a ConfigLoadError that starts with the table's
 * name.
 */
#include "game/data/config/MetaJson.h"

MetaJson::Json MetaJson::ParseRoot(std::string_view text, std::string_view table) {
  Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw ConfigLoadError(std::string(table) + ": not valid JSON");
  if (!root.is_object()) throw ConfigLoadError(std::string(table) + ": the root is not an object");
  return root;
}

// The reference points into root, so root must outlive it. A member that is present but null is
// returned too and left to the caller's type check.
const MetaJson::Json& MetaJson::RootMember(const Json& root, const char* name) const {
  auto it = root.find(name);
  if (it == root.end()) throw ConfigLoadError(mTable + ": the root has no member \"" + name + "\"");
  return *it;
}

void MetaJson::Fail(const char* name, const char* expected) const {
  throw ConfigLoadError(mTable + ": member \"" + name + "\" is not " + expected);
}
