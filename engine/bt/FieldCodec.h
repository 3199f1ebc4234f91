/*
 * Converts one JSON value into a typed field, with a specialisation for each supported kind of
 * type. Each Read checks the JSON type first and assigns the target only after its checks have
 * passed, so a refused value leaves the target unchanged and describes the mismatch in error. The
 * vector codec calls the codec of its element type, so lists can nest.
 */
#pragma once

#include "engine/bt/FieldReader.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace eng::bt {

// How a task field or a variable of type T is read from a tree asset:
// Read(value, out, error) returns false with error set when value does not fit.
// Types without a codec can only be bound to shared variables.
template <class T>
struct FieldCodec {};

// Shared tests this at compile time to decide whether a field accepts literals. The empty primary
// template has no Read, so such a type fails the test and not the build.
template <class T>
concept ReadableField = requires(const FieldReader& r, T& v, std::string& e) {
  { FieldCodec<T>::Read(r, v, e) } -> std::same_as<bool>;
};

template <>
struct FieldCodec<bool> {
  static bool Read(const FieldReader& r, bool& out, std::string& error) {
    if (!r.IsBool()) return (error = std::string("expected true or false, found ") + r.typeName(), false);
    out = r.AsBool();
    return true;
  }
};

// bool is an integral type too, but it is read by its own codec, which takes true or false and not
// 0 or 1.
template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static bool Read(const FieldReader& r, T& out, std::string& error) {
    // The check is on how the number is stored: 3 passes, while 3.0 is parsed as floating point
    // and refused.
    if (!r.IsInteger()) return (error = std::string("expected a whole number, found ") + r.typeName(), false);
    out = static_cast<T>(r.AsInt());
    return true;
  }
};

// Enumerations are stored as their numbers.
template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> {
  static bool Read(const FieldReader& r, T& out, std::string& error) {
    if (!r.IsInteger()) return (error = std::string("expected an enumeration number, found ") + r.typeName(), false);
    out = static_cast<T>(r.AsInt());
    return true;
  }
};

template <class T>
  requires std::is_floating_point_v<T>
struct FieldCodec<T> {
  static bool Read(const FieldReader& r, T& out, std::string& error) {
    // Whole numbers pass as well, so 2 reads as 2.0.
    if (!r.IsNumber()) return (error = std::string("expected a number, found ") + r.typeName(), false);
    out = static_cast<T>(r.AsDouble());
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const FieldReader& r, std::string& out, std::string& error) {
    if (!r.IsString()) return (error = std::string("expected a string, found ") + r.typeName(), false);
    out = r.AsString();
    return true;
  }
};

// [x, y].
template <>
struct FieldCodec<Vector2> {
  static bool Read(const FieldReader& r, Vector2& out, std::string& error) {
    // The order matters: At may be called only once the value is known to be an array of two
    // entries.
    if (!r.IsArray() || r.size() != 2 || !r.At(0).IsNumber() || !r.At(1).IsNumber()) {
      return (error = "expected [x, y]", false);
    }
    out = Vector2(static_cast<float>(r.At(0).AsDouble()), static_cast<float>(r.At(1).AsDouble()));
    return true;
  }
};

// [x, y, z] or [x, y].
template <>
struct FieldCodec<Vector3> {
  static bool Read(const FieldReader& r, Vector3& out, std::string& error) {
    if (!r.IsArray() || r.size() < 2 || r.size() > 3) return (error = "expected [x, y, z]", false);
    // z stays 0 when only two numbers are given: [1, 2] becomes (1, 2, 0).
    float v[3] = {0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < r.size(); ++i) {
      if (!r.At(i).IsNumber()) return (error = "expected [x, y, z]", false);
      v[i] = static_cast<float>(r.At(i).AsDouble());
    }
    out = Vector3(v[0], v[1], v[2]);
    return true;
  }
};

template <ReadableField E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const FieldReader& r, std::vector<E>& out, std::string& error) {
    if (!r.IsArray()) return (error = std::string("expected an array, found ") + r.typeName(), false);
    // Filled separately, so a bad element halfway does not leave the target partly replaced.
    std::vector<E> items(r.size());
    for (size_t i = 0; i < r.size(); ++i) {
      if (!FieldCodec<E>::Read(r.At(i), items[i], error)) {
        // Each level puts its index in front: in a list of number lists, a string at position 1 of
        // list 2 gives "[2]: [1]: expected a number, found string".
        error = "[" + std::to_string(i) + "]: " + error;
        return false;
      }
    }
    out = std::move(items);
    return true;
  }
};

}  // namespace eng::bt
