#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::bt {

// Read-only view of one JSON value of a tree asset, so that task field
// declarations need no JSON header. Valid only while a tree is being built.
class FieldReader {
 public:
  // json points to an nlohmann::ordered_json (see TreeBuilder.cpp).
  explicit FieldReader(const void* json) : mJson(json) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  // "number", "string", ... for error messages.
  const char* typeName() const;

  bool AsBool() const;
  long long AsInt() const;
  double AsDouble() const;
  std::string AsString() const;

  size_t size() const;
  FieldReader At(size_t index) const;
  bool HasMember(std::string_view key) const;
  // Only when HasMember(key).
  FieldReader Member(std::string_view key) const;

  const void* raw() const { return mJson; }

 private:
  const void* mJson;
};

}  // namespace eng::bt
