#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Read-only view of one component's object in a template, handed to
// Component::ReadFields. Every getter returns its fallback when the key is
// missing; a value of the wrong type is logged (with the template, the
// object and the key) and the fallback returned. Views are only valid during
// ReadFields; raw JSON access is in PrefabFieldsJson.h.
class PrefabFields {
 public:
  struct Impl;

  // An empty view: every getter returns its fallback.
  PrefabFields();
  explicit PrefabFields(std::shared_ptr<const Impl> impl);
  ~PrefabFields();
  PrefabFields(const PrefabFields&);
  PrefabFields& operator=(const PrefabFields&);

  bool Has(std::string_view key) const;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // [x, y, z] (or [x, y]) or {"x": .., "y": .., "z": ..} with missing members 0.
  Vector3 GetVector3(std::string_view key, Vector3 fallback = {}) const;
  // [x, y] or {"x": .., "y": ..}.
  Vector2 GetVector2(std::string_view key, Vector2 fallback = {}) const;
  // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  Color GetColor(std::string_view key, Color fallback = Color::white()) const;
  std::vector<std::string> GetStrings(std::string_view key) const;
  std::vector<int> GetInts(std::string_view key) const;
  std::vector<float> GetFloats(std::string_view key) const;

  // The nested object at key as a view of its own (empty when missing).
  PrefabFields Child(std::string_view key) const;

  // The object of this template instance at the path stored under key: ""
  // or "." is the instance's root, "Body/Head" a descendant of it. Null when
  // the key is missing; null and logged when no object has that path.
  GameObject* FindObject(std::string_view key) const;
  // The component T on the object at key (see FindObject); null when there is
  // none, and logged ("\"key\" has no what") when the object has no T.
  template <class T>
  T* FindComponent(std::string_view key, std::string_view what) const {
    GameObject* object = FindObject(key);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (object && !component) LogMissingComponent(key, what);
    return component;
  }

  // Index in names of the name stored under key; -1 when the key is missing,
  // and -1 logged at level (with the names it may be) for any other name.
  int GetNameIndex(std::string_view key, std::span<const std::string_view> names,
                   LogType level = LogType::Warning) const;

  // "Actor/Zombie.prefab: Zombie/Body [SpriteRenderer]", for a component's own log lines.
  const std::string& context() const;

 private:
  friend class PrefabFieldsJson;
  void LogMissingComponent(std::string_view key, std::string_view what) const;

  std::shared_ptr<const Impl> mImpl;
};

// Sets out to the value named under key; names holds each value's name, in
// the order of the values. A missing key leaves out as it is, and so does an
// unknown name (logged at level); both give false.
template <class E, std::size_t N>
bool ReadEnum(const PrefabFields& fields, std::string_view key, const std::array<std::string_view, N>& names, E& out,
              LogType level = LogType::Warning) {
  const int index = fields.GetNameIndex(key, names, level);
  if (index < 0) return false;
  out = static_cast<E>(index);
  return true;
}

}  // namespace eng
