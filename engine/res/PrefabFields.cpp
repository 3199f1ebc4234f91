/*
 * Turns the JSON members of one component object into engine values. A getter finds its key
 * through Lookup, checks the JSON type, and then converts the value or logs through WrongType and
 * falls back. The views share an immutable Impl that points into JSON owned elsewhere, so reading
 * a field copies no JSON tree. Child narrows a view to a nested object, while FindObject leaves
 * the JSON and walks the instance's transforms from the root stored in the Impl. PrefabFieldsJson
 * builds views with Wrap and hands the raw JSON back out.
 */
#include "engine/res/PrefabFields.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFieldsJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

// A function-local static, so PrefabFieldsJson can keep its address for as long as the program
// runs.
const Json& EmptyObject() {
  static const Json empty = Json::object();
  return empty;
}

// True when the value fits an int exactly. 3 and 3.0 pass; 3.5 fails the floor test, and
// 3000000000 is above the int maximum of 2147483647.
bool IsIntegral(const Json& value) {
  if (value.is_number_integer()) {
    // The library keeps unsigned and signed integers apart. Comparing as uint64_t first stops a
    // huge unsigned number from wrapping to a negative one and passing the signed test.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    auto v = value.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
  if (value.is_number_float()) {
    double v = value.get<double>();
    return std::floor(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
  return false;
}

// Call only after IsIntegral has accepted the value: the casts do no range check, and converting
// an out-of-range double to int is undefined.
int ToInt(const Json& value) {
  return value.is_number_float() ? static_cast<int>(value.get<double>()) : static_cast<int>(value.get<int64_t>());
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes out only on success. "#FF8000" has 7 characters, so the loop reads the pairs at 1, 3 and
// 5 as 255, 128 and 0, and alpha keeps its preset 255.
bool ParseHexColor(const std::string& text, Color& out) {
  // With the length fixed at 7 or 9, the digits after '#' come in whole pairs, so text[i + 1]
  // below stays inside the string.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  uint8_t bytes[4] = {255, 255, 255, 255};
  for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
    int hi = HexDigit(text[i]);
    int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

// Numbers of an array of 2..3 (vectors) or 3..4 (colours) numbers; false otherwise.
bool ReadNumbers(const Json& value, size_t minCount, size_t maxCount, float* out) {
  // The upper bound also protects out, which must have room for maxCount floats.
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
  // Entries past the array's end keep what the caller put there, which is how a two-number vector
  // gets z = 0 and a three-number colour gets alpha 1. A failure may leave out partly written, so
  // callers then discard it.
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// {"x": .., "y": .., "z": ..} with missing members 0; false when a member is not a number.
bool ReadXYZ(const Json& value, float* out, int count) {
  static const char* const NAMES[] = {"x", "y", "z"};
  // With count 2 a "z" member is never looked at, so it is neither read nor reported.
  for (int i = 0; i < count; ++i) {
    auto it = value.find(NAMES[i]);
    if (it == value.end()) continue;
    if (!it->is_number()) return false;
    out[i] = it->get<float>();
  }
  return true;
}

}  // namespace

PrefabFields::PrefabFields() = default;
PrefabFields::PrefabFields(std::shared_ptr<const Impl> impl) : mImpl(std::move(impl)) {}
PrefabFields::~PrefabFields() = default;
PrefabFields::PrefabFields(const PrefabFields&) = default;
PrefabFields& PrefabFields::operator=(const PrefabFields&) = default;

namespace {

// Null means "use the fallback without logging": an empty view, a view whose JSON is not an
// object, or a missing key. A key holding JSON null does count as found, so the getters report it
// as a wrong type.
const Json* Lookup(const PrefabFields::Impl* impl, std::string_view key) {
  if (impl == nullptr || impl->json == nullptr || !impl->json->is_object()) return nullptr;
  auto it = impl->json->find(key);
  return it == impl->json->end() ? nullptr : &*it;
}

// Needs a non-null impl, which holds once Lookup has returned a value. Inside Child("stats") the
// key "hp" is logged as "stats.hp".
void WrongType(const PrefabFields::Impl* impl, std::string_view key, std::string_view expected, const Json& value) {
  Log::Error(fmt::format("Prefab {}: field \"{}{}\": expected {}, found {}; using the default", impl->context,
                         impl->keyPrefix, key, expected, value.type_name()));
}

}  // namespace

bool PrefabFields::Has(std::string_view key) const { return Lookup(mImpl.get(), key) != nullptr; }

int PrefabFields::GetInt(std::string_view key, int fallback) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return fallback;
  if (!IsIntegral(*value)) {
    WrongType(mImpl.get(), key, "a whole number", *value);
    return fallback;
  }
  return ToInt(*value);
}

float PrefabFields::GetFloat(std::string_view key, float fallback) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return fallback;
  if (!value->is_number()) {
    WrongType(mImpl.get(), key, "a number", *value);
    return fallback;
  }
  return value->get<float>();
}

bool PrefabFields::GetBool(std::string_view key, bool fallback) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) {
    WrongType(mImpl.get(), key, "true or false", *value);
    return fallback;
  }
  return value->get<bool>();
}

std::string PrefabFields::GetString(std::string_view key, std::string_view fallback) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return std::string(fallback);
  if (!value->is_string()) {
    WrongType(mImpl.get(), key, "a string", *value);
    return std::string(fallback);
  }
  return value->get<std::string>();
}

Vector3 PrefabFields::GetVector3(std::string_view key, Vector3 fallback) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return fallback;
  float v[3] = {0.0f, 0.0f, 0.0f};
  // Both forms start from zeros, not from the fallback: {"y": 2} gives (0, 2, 0) whatever fallback
  // was passed.
  bool ok = value->is_object() ? ReadXYZ(*value, v, 3) : ReadNumbers(*value, 2, 3, v);
  if (!ok) {
    WrongType(mImpl.get(), key, "[x, y, z] or {\"x\", \"y\", \"z\"}", *value);
    return fallback;
  }
  return {v[0], v[1], v[2]};
}

Vector2 PrefabFields::GetVector2(std::string_view key, Vector2 fallback) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return fallback;
  float v[2] = {0.0f, 0.0f};
  // Unlike GetVector3 the array must have exactly two numbers; [1, 2, 3] is logged and refused.
  bool ok = value->is_object() ? ReadXYZ(*value, v, 2) : ReadNumbers(*value, 2, 2, v);
  if (!ok) {
    WrongType(mImpl.get(), key, "[x, y] or {\"x\", \"y\"}", *value);
    return fallback;
  }
  return {v[0], v[1]};
}

Color PrefabFields::GetColor(std::string_view key, Color fallback) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return fallback;
  if (value->is_string()) {
    Color out;
    // A malformed string does not return here; it drops out of the branch to the shared WrongType
    // call below.
    if (ParseHexColor(value->get_ref<const std::string&>(), out)) return out;
  } else {
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Array numbers are taken as they are, with no clamping and no scaling from 0..255.
    if (ReadNumbers(*value, 3, 4, v)) return {v[0], v[1], v[2], v[3]};
  }
  WrongType(mImpl.get(), key, "[r, g, b, a] or \"#RRGGBB[AA]\"", *value);
  return fallback;
}

std::vector<std::string> PrefabFields::GetStrings(std::string_view key) const {
  std::vector<std::string> out;
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return out;
  bool ok = value->is_array();
  // The first bad element ends the loop, and the whole list is then dropped, so a caller never
  // gets a shortened list with shifted positions.
  for (size_t i = 0; ok && i < value->size(); ++i) {
    ok = (*value)[i].is_string();
    if (ok) out.push_back((*value)[i].get<std::string>());
  }
  if (!ok) {
    WrongType(mImpl.get(), key, "an array of strings", *value);
    out.clear();
  }
  return out;
}

std::vector<int> PrefabFields::GetInts(std::string_view key) const {
  std::vector<int> out;
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return out;
  bool ok = value->is_array();
  for (size_t i = 0; ok && i < value->size(); ++i) {
    // Uses the same test as GetInt, so [1, 2.0] is accepted and [1, 2.5] gives an empty list.
    ok = IsIntegral((*value)[i]);
    if (ok) out.push_back(ToInt((*value)[i]));
  }
  if (!ok) {
    WrongType(mImpl.get(), key, "an array of whole numbers", *value);
    out.clear();
  }
  return out;
}

std::vector<float> PrefabFields::GetFloats(std::string_view key) const {
  std::vector<float> out;
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return out;
  bool ok = value->is_array();
  for (size_t i = 0; ok && i < value->size(); ++i) {
    ok = (*value)[i].is_number();
    if (ok) out.push_back((*value)[i].get<float>());
  }
  if (!ok) {
    WrongType(mImpl.get(), key, "an array of numbers", *value);
    out.clear();
  }
  return out;
}

// The child keeps the context and root, so its log lines and FindObject work as in the parent.
// Prefixes add up: Child("a").Child("b") logs its keys as "a.b.key".
PrefabFields PrefabFields::Child(std::string_view key) const {
  if (!mImpl) return {};
  auto child = std::make_shared<Impl>();
  child->context = mImpl->context;
  child->keyPrefix = fmt::format("{}{}.", mImpl->keyPrefix, key);
  child->root = mImpl->root;
  const Json* value = Lookup(mImpl.get(), key);
  // When the key is missing or not an object, child->json stays null, and the child's getters
  // return their fallbacks.
  if (value != nullptr) {
    if (value->is_object()) {
      child->json = value;
    } else {
      WrongType(mImpl.get(), key, "an object", *value);
    }
  }
  return PrefabFields(std::move(child));
}

GameObject* PrefabFields::FindObject(std::string_view key) const {
  const Json* value = Lookup(mImpl.get(), key);
  if (value == nullptr) return nullptr;
  if (!value->is_string()) {
    WrongType(mImpl.get(), key, "an object path", *value);
    return nullptr;
  }
  // Lookup succeeded, so mImpl is not null here and can be used without a check.
  const auto& path = value->get_ref<const std::string&>();
  GameObject* root = mImpl->root.get();
  if (root == nullptr) {
    Log::Error(fmt::format("Prefab {}: field \"{}{}\": no instance to look \"{}\" up in", mImpl->context,
                           mImpl->keyPrefix, key, path));
    return nullptr;
  }
  // The root is handled before the search, because Find is only given paths that lead below it.
  if (path.empty() || path == ".") return root;
  Transform* found = root->transform().Find(path);
  if (found == nullptr) {
    Log::Error(fmt::format("Prefab {}: field \"{}{}\": no object \"{}\" under \"{}\"", mImpl->context,
                           mImpl->keyPrefix, key, path, root->name()));
    return nullptr;
  }
  return &found->gameObject();
}

void PrefabFields::LogMissingComponent(std::string_view key, std::string_view what) const {
  Log::Warning(fmt::format("{}: \"{}\" has no {}", context(), key, what));
}

// The match is exact, including case. The returned index is what ReadEnum casts to the enum, so
// names must follow the order of the enum's values.
int PrefabFields::GetNameIndex(std::string_view key, std::span<const std::string_view> names, LogType level) const {
  if (!Has(key)) return -1;
  const std::string name = GetString(key);
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  // "(A, B or C)"
  std::string choices;
  for (size_t i = 0; i < names.size(); ++i) {
    // The last name gets " or ", the ones between get ", ". With three names, i = 1 adds a comma
    // and i = 2, where i + 1 equals the size, adds " or ".
    if (i > 0) choices += i + 1 == names.size() ? " or " : ", ";
    choices += names[i];
  }
  Log::Write(level, fmt::format("{}: unknown {} \"{}\" ({})", context(), key, name, choices));
  return -1;
}

const std::string& PrefabFields::context() const {
  // The result is a reference, so an empty view needs a string that outlives the call.
  static const std::string none;
  return mImpl ? mImpl->context : none;
}

// mJson is never null: an empty view, or a child whose key was missing, gets the shared empty
// object instead.
PrefabFieldsJson::PrefabFieldsJson(const PrefabFields& fields)
    : mJson(fields.mImpl && fields.mImpl->json ? fields.mImpl->json : &EmptyObject()) {}

// Only the address of json is stored, so a temporary must not be passed. keyPrefix stays empty,
// which makes the result a top-level view.
PrefabFields PrefabFieldsJson::Wrap(const nlohmann::ordered_json& json, std::string context, GameObject* root) {
  auto impl = std::make_shared<PrefabFields::Impl>();
  impl->json = &json;
  impl->context = std::move(context);
  impl->root = root;
  return PrefabFields(std::move(impl));
}

}  // namespace eng
