#pragma once

// Reading and writing the members of saved records. Every reader takes the
// fallback when the key is missing; a value of the wrong JSON type also takes
// the fallback and is logged, naming the record and the key, since a save can
// be damaged or edited by hand.

#include "engine/core/Vector3.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

class RecordJson {
 public:
  using Json = nlohmann::ordered_json;

  // record names the record class in log lines ("GameVo"); member, when
  // given, the nested object read ("PlayerVo" "f" logs as "PlayerVo.f").
  // Both are literals: they are kept by pointer.
  explicit RecordJson(const char* record, const char* member = nullptr) : mRecord(record), mMember(member) {}

  int Int(const Json& json, const char* key, int fallback) const;
  long long Long(const Json& json, const char* key, long long fallback) const;
  // A number beyond the float range is logged and gives the fallback.
  float Float(const Json& json, const char* key, float fallback) const;
  double Double(const Json& json, const char* key, double fallback) const;
  bool Bool(const Json& json, const char* key, bool fallback) const;
  std::string String(const Json& json, const char* key, const std::string& fallback) const;

  // A count or amount that cannot be negative: a negative value is logged and
  // gives the fallback.
  int Count(const Json& json, const char* key, int fallback) const;
  // An index that must lie in [0, size): otherwise logged, giving the fallback.
  int Index(const Json& json, const char* key, int size, int fallback) const;

  // The nested object or array under key, or null when it is missing or of
  // another JSON type (logged).
  const Json* Object(const Json& json, const char* key) const;
  const Json* Array(const Json& json, const char* key) const;

  // An empty object with room for members: a growing ordered object copies
  // (not moves) the members it already holds, nested records and all.
  static Json NewObject(std::size_t members);

  // {"x", "y", "z"} with the components that are exactly 0 left out; a
  // missing component reads as 0.
  static Json Vector3ToJson(const eng::Vector3& v);
  eng::Vector3 Vector3(const Json& json, const char* key) const;

  // Logs a value that was present but unusable, e.g. a slot index out of range.
  void LogBadValue(const char* key, std::string_view why) const;

 private:
  const Json* Find(const Json& json, const char* key) const;

  const char* mRecord;
  const char* mMember;
};
