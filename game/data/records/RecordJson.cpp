/*
 * Looks up one member of a saved object, checks its JSON type and range, and hands back either the
 * value or the caller's fallback. The typed readers share one lookup, so a missing key and an
 * explicit null look the same to them and leave no log line. Narrower readers build on wider ones:
 * Float on Double, Count and Index on Int, Vector3 on Object and Float. An instance holds just two
 * name pointers for its log lines and no reading state, so calls may come in any order.
 */
#include "game/data/records/RecordJson.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>

// Scans the members in order and returns a pointer into json, so the result is usable only while
// json lives and is not changed. A JSON null also gives nullptr, which is why it reads as missing.
const RecordJson::Json* RecordJson::Find(const Json& json, const char* key) const {
  if (!json.is_object()) return nullptr;
  const std::string_view name(key);
  for (const auto& [member, value] : json.get_ref<const Json::object_t&>()) {
    // The keys of a record mostly differ in their last letter only.
    if (member.size() == name.size() && (name.empty() || member.back() == name.back()) && member == name) {
      return value.is_null() ? nullptr : &value;
    }
  }
  return nullptr;
}

void RecordJson::LogBadValue(const char* key, std::string_view why) const {
  std::string line(mRecord);
  if (mMember != nullptr) line.append(".").append(mMember);
  eng::Log::Error(line + " \"" + key + "\": " + std::string(why));
}

int RecordJson::Int(const Json& json, const char* key, int fallback) const {
  const Json* v = Find(json, key);
  if (v == nullptr) return fallback;
  if (v->is_number_integer()) {
    const long long n = v->get<long long>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    LogBadValue(key, "integer out of range");
    return fallback;
  }
  if (v->is_number_float()) {
    // Whole numbers written as floats by another writer still read.
    const double d = v->get<double>();
    // 3.0 gives 3, while 3.5 fails the floor test and is logged below. The magnitude is tested
    // before the cast because converting a double outside the range of int is undefined.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) <= std::numeric_limits<int>::max()) return static_cast<int>(d);
  }
  LogBadValue(key, "not an integer");
  return fallback;
}

long long RecordJson::Long(const Json& json, const char* key, long long fallback) const {
  const Json* v = Find(json, key);
  if (v == nullptr) return fallback;
  if (v->is_number_integer()) return v->get<long long>();
  LogBadValue(key, "not an integer");
  return fallback;
}

float RecordJson::Float(const Json& json, const char* key, float fallback) const {
  // NaN marks "missing or already logged": Double never returns it otherwise.
  const double d = Double(json, key, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(d)) return fallback;
  // Narrowing a double beyond the float range is undefined.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    LogBadValue(key, "out of the float range");
    return fallback;
  }
  return static_cast<float>(d);
}

double RecordJson::Double(const Json& json, const char* key, double fallback) const {
  const Json* v = Find(json, key);
  if (v == nullptr) return fallback;
  if (v->is_number()) {
    const double d = v->get<double>();
    if (std::isfinite(d)) return d;
  }
  LogBadValue(key, "not a number");
  return fallback;
}

bool RecordJson::Bool(const Json& json, const char* key, bool fallback) const {
  const Json* v = Find(json, key);
  if (v == nullptr) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  LogBadValue(key, "not a boolean");
  return fallback;
}

std::string RecordJson::String(const Json& json, const char* key, const std::string& fallback) const {
  const Json* v = Find(json, key);
  if (v == nullptr) return fallback;
  if (v->is_string()) return v->get<std::string>();
  LogBadValue(key, "not a string");
  return fallback;
}

int RecordJson::Count(const Json& json, const char* key, int fallback) const {
  // A missing key brings the fallback through the same test, so a negative fallback would be
  // logged as if it had been saved.
  const int n = Int(json, key, fallback);
  if (n >= 0) return n;
  LogBadValue(key, "negative count");
  return fallback;
}

int RecordJson::Index(const Json& json, const char* key, int size, int fallback) const {
  const int n = Int(json, key, fallback);
  // The fallback is let through first, so a marker such as -1 may lie outside the range without a
  // log line. With size 5 and fallback -1, a saved 4 or -1 is returned quietly, while 5 is logged
  // and becomes -1.
  if (n == fallback || (n >= 0 && n < size)) return n;
  LogBadValue(key, "index out of range");
  return fallback;
}

const RecordJson::Json* RecordJson::Object(const Json& json, const char* key) const {
  const Json* v = Find(json, key);
  if (v == nullptr) return nullptr;
  if (v->is_object()) return v;
  LogBadValue(key, "not an object");
  return nullptr;
}

const RecordJson::Json* RecordJson::Array(const Json& json, const char* key) const {
  const Json* v = Find(json, key);
  if (v == nullptr) return nullptr;
  if (v->is_array()) return v;
  LogBadValue(key, "not an array");
  return nullptr;
}

RecordJson::Json RecordJson::NewObject(std::size_t members) {
  Json out = Json::object();
  out.get_ref<Json::object_t&>().reserve(members);
  return out;
}

RecordJson::Json RecordJson::Vector3ToJson(const eng::Vector3& v) {
  Json out = NewObject(3);
  if (v.x != 0.0f) out["x"] = v.x;
  if (v.y != 0.0f) out["y"] = v.y;
  if (v.z != 0.0f) out["z"] = v.z;
  return out;
}

eng::Vector3 RecordJson::Vector3(const Json& json, const char* key) const {
  const Json* v = Object(json, key);
  if (v == nullptr) return {};
  // Gives the log lines the path: for record "PlayerVo" and key "f", a bad x is reported under
  // PlayerVo.f.
  const RecordJson inner(mRecord, key);
  return {inner.Float(*v, "x", 0.0f), inner.Float(*v, "y", 0.0f), inner.Float(*v, "z", 0.0f)};
}
