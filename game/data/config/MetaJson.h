#pragma once

// Reading configuration rows by public field name. A row member that is
// absent keeps the field's default; a root member that is absent, or any
// member of the wrong JSON type, fails the load, naming the table and the
// member. Brings in nlohmann/json, so only the tables' .cpp files include it.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// A configuration table that cannot be loaded: bad JSON, a missing root
// member, a member of the wrong type or a duplicate id.
class ConfigLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MetaJson {
 public:
  using Json = nlohmann::ordered_json;

  // Parses a table's text; the root must be an object.
  static Json ParseRoot(std::string_view text, std::string_view table);

  // table names the table in error texts.
  explicit MetaJson(std::string table) : mTable(std::move(table)) {}

  // Reads member `name` of `row` into `field` when present.
  template <class T>
  void Field(const Json& row, const char* name, T& field) const {
    auto it = row.find(name);
    if (it == row.end() || it->is_null()) return;
    Assign(*it, name, field);
  }

  // A list member read row by row with rowReader(reader, rowJson, out).
  template <class T, class RowReader>
  void List(const Json& row, const char* name, std::vector<T>& field, RowReader rowReader) const {
    auto it = row.find(name);
    if (it == row.end() || it->is_null()) return;
    if (!it->is_array()) Fail(name, "an array");
    field.reserve(field.size() + it->size());
    for (const Json& element : *it) {
      if (!element.is_object()) Fail(name, "an array of objects");
      T out{};
      rowReader(*this, element, out);
      field.push_back(std::move(out));
    }
  }

  // A member of the table's root object: its absence stops the load, so a
  // misspelt or dropped list never reads as an empty table.
  const Json& RootMember(const Json& root, const char* name) const;

  // A list member of the root, read like List but never optional.
  template <class T, class RowReader>
  void RootList(const Json& root, const char* name, std::vector<T>& field, RowReader rowReader) const {
    if (!RootMember(root, name).is_array()) Fail(name, "an array");
    List(root, name, field, rowReader);
  }

  // Adds value under key; a key already present stops the load.
  template <class Map, class Key, class Value>
  void AddUnique(Map& map, const Key& key, Value value) const {
    if (!map.emplace(key, std::move(value)).second) {
      throw ConfigLoadError(mTable + ": duplicate id \"" + KeyText(key) + "\"");
    }
  }

  const std::string& table() const { return mTable; }

 private:
  template <class T>
  void Assign(const Json& value, const char* name, T& field) const {
    if constexpr (std::is_same_v<T, bool>) {
      if (value.is_boolean()) field = value.get<bool>();
      else if (value.is_number_integer()) field = value.get<std::int64_t>() != 0;
      else Fail(name, "a boolean");
    } else if constexpr (std::is_enum_v<T>) {
      if (!value.is_number_integer()) Fail(name, "an integer");
      field = static_cast<T>(value.get<std::int64_t>());
    } else if constexpr (std::is_integral_v<T>) {
      if (!value.is_number_integer()) Fail(name, "an integer");
      field = static_cast<T>(value.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!value.is_number()) Fail(name, "a number");
      field = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) Fail(name, "a string");
      field = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      if (!value.is_array()) Fail(name, "an array of strings");
      for (const Json& e : value) {
        if (!e.is_string()) Fail(name, "an array of strings");
        field.push_back(e.get<std::string>());
      }
    } else if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>) {
      using E = typename T::value_type;
      if (!value.is_array()) Fail(name, "an array of numbers");
      for (const Json& e : value) {
        if (std::is_integral_v<E> ? !e.is_number_integer() : !e.is_number()) Fail(name, "an array of numbers");
        field.push_back(e.get<E>());
      }
    } else {
      static_assert(sizeof(T) == 0, "no reader for this field type");
    }
  }

  template <class Key>
  static std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<Key, std::string>) return std::string(key);
    else return std::to_string(key);
  }

  [[noreturn]] void Fail(const char* name, const char* expected) const;

  std::string mTable;
};
