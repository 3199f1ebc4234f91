#pragma once

#include <nlohmann/json_fwd.hpp>

// A saved record. Members are short keys written in a fixed order; readers
// take the record's fallback for a missing or mistyped key and never throw.
class IJsonSerializable {
 public:
  using Json = nlohmann::ordered_json;

  virtual ~IJsonSerializable() = default;
  virtual Json ToJsonObject() const = 0;
  virtual void FromJsonObject(const Json& json) = 0;
};
