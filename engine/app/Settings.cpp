/*
 * Keeps one process-wide map from key to JSON value, filled by LoadFile and Set and read through
 * typed getters. Both writers store into the same map and the later write wins, so overrides must
 * be set after the file is loaded to stay on top. The number and bool getters take a matching JSON
 * type directly, convert text otherwise, and warn and use the caller's fallback when neither
 * works.
 */
#include "engine/app/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <map>

namespace eng {

namespace {

// Values are kept as JSON so file values keep their types; overrides are strings.
std::map<std::string, nlohmann::json, std::less<>>& Values() {
  static std::map<std::string, nlohmann::json, std::less<>> values;
  static ProcessResetHook processReset(&Settings::Clear);
  processReset.Arm();
  return values;
}

const nlohmann::json* Find(std::string_view key) {
  auto& values = Values();
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // The whole text must be consumed: "42" parses, while "42px", " 42" and an empty text fail, as
  // does a number too large for T.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

bool Settings::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return false;
  // With exceptions turned off, a syntax error yields a discarded value, which the next test
  // catches.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("Settings file is not a JSON object, ignored: " + file.string());
    return false;
  }
  // Merges key by key: keys absent from this file keep their earlier values.
  for (auto& [key, value] : doc.items()) Values()[key] = value;
  return true;
}

void Settings::Clear() { Values().clear(); }

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  const nlohmann::json* v = Find(key);
  // A JSON null counts as absent here, without a warning.
  if (!v || v->is_null()) return std::string(fallback);
  if (v->is_string()) return v->get<std::string>();
  // Other types come back as JSON text, so the number 8080 reads as "8080".
  return v->dump();
}

int Settings::GetInt(std::string_view key, int fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // A value written as 3.0 is a float to the parser and ends in the warning below.
  if (v->is_number_integer()) return v->get<int>();
  int out = 0;
  if (v->is_string() && ParseNumber(v->get<std::string>(), out)) return out;
  Log::Warning("Setting \"" + std::string(key) + "\" is not an integer; using the default");
  return fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (v->is_number()) return v->get<double>();
  double out = 0;
  if (v->is_string() && ParseNumber(v->get<std::string>(), out)) return out;
  Log::Warning("Setting \"" + std::string(key) + "\" is not a number; using the default");
  return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    // Only these four spellings count; "TRUE", "yes" and the JSON number 1 reach the warning.
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  Log::Warning("Setting \"" + std::string(key) + "\" is not true or false; using the default");
  return fallback;
}

void Settings::Set(std::string_view key, std::string value) { Values()[std::string(key)] = std::move(value); }

}  // namespace eng
