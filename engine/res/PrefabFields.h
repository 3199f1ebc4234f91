#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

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

  // "Actor/Zombie.prefab: Zombie/Body [SpriteRenderer]", for a component's own log lines.
  const std::string& context() const;

 private:
  friend class PrefabFieldsJson;
  std::shared_ptr<const Impl> mImpl;
};

}  // namespace eng
