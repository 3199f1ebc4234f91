/*
 * Forwards each query to the nlohmann value behind an untyped pointer. The readers returned by At
 * and Member point into the same document, so nothing is copied and they are valid only as long as
 * it is.
 */
#include "engine/bt/FieldReader.h"

#include <nlohmann/json.hpp>

namespace eng::bt {

namespace {
using Json = nlohmann::ordered_json;
// The cast is unchecked, and ordered_json is a different type from plain json, so the pointer must
// come from an ordered_json.
const Json& J(const void* p) { return *static_cast<const Json*>(p); }
}  // namespace

bool FieldReader::IsNull() const { return J(mJson).is_null(); }
bool FieldReader::IsBool() const { return J(mJson).is_boolean(); }
bool FieldReader::IsNumber() const { return J(mJson).is_number(); }
bool FieldReader::IsInteger() const { return J(mJson).is_number_integer(); }
bool FieldReader::IsString() const { return J(mJson).is_string(); }
bool FieldReader::IsArray() const { return J(mJson).is_array(); }
bool FieldReader::IsObject() const { return J(mJson).is_object(); }
const char* FieldReader::typeName() const { return J(mJson).type_name(); }

bool FieldReader::AsBool() const { return J(mJson).get<bool>(); }
long long FieldReader::AsInt() const { return J(mJson).get<long long>(); }
double FieldReader::AsDouble() const { return J(mJson).get<double>(); }
std::string FieldReader::AsString() const { return J(mJson).get<std::string>(); }

// The library reports size 1 for a number or a string; here they give 0.
size_t FieldReader::size() const { return J(mJson).is_array() || J(mJson).is_object() ? J(mJson).size() : 0; }
// index must be below size(): the library's const operator[] does no range check on arrays.
FieldReader FieldReader::At(size_t index) const { return FieldReader(&J(mJson)[index]); }
bool FieldReader::HasMember(std::string_view key) const {
  return J(mJson).is_object() && J(mJson).find(key) != J(mJson).end();
}
FieldReader FieldReader::Member(std::string_view key) const { return FieldReader(&*J(mJson).find(key)); }

}  // namespace eng::bt
