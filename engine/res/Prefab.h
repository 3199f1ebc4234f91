#pragma once

// An object template, authored as JSON in a ".prefab" file:
//
//   {
//     "name": "Zombie",                 // required, the object's name
//     "tag": "BadGuy",                  // default "Untagged"
//     "layer": "Actor",                 // a layer name (LayerMask); default layer 0
//     "active": true,                   // default true
//     "position": [x, y, z],            // local position, world units
//     "rotation": [x, y, z],            // local Euler angles, degrees
//     "scale": [x, y, z],               // local scale, default [1, 1, 1]
//     "components": [                   // in order, after the Transform
//       {"type": "SpriteRenderer", "sprite": "Img/Actor/Zombie01", "sortingOrder": 3},
//       ...
//     ],
//     "children": [ { same shape, "name" required }, ... ]   // in sibling order
//   }
//
// Vectors may have two numbers (z is then 0, or 1 for scale). "type" names a
// type registered with ComponentRegistry; the other members of a component
// object are its fields, handed to Component::ReadFields as PrefabFields.
// The whole template is checked when it loads: malformed JSON, a member that
// is not one of the above, a member of the wrong type, an unknown layer or an
// unknown component type is logged with the file, the object's path inside
// the template and the field, and the template does not load.

#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct PrefabNode;

class Prefab final : public Asset {
 public:
  static constexpr const char* KIND = "Prefab";
  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<Prefab> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);
  // A template from JSON text; source names it in log lines. Null (logged) when invalid.
  static std::shared_ptr<Prefab> Parse(std::string_view json, std::string source);

  ~Prefab() override;

  const char* kind() const override { return KIND; }
  // The root object's name.
  const std::string& name() const;
  // The file (or made-up source) it came from, for log lines.
  const std::string& source() const { return mSource; }
  const PrefabNode& root() const { return *mRoot; }

 private:
  Prefab();

  std::unique_ptr<PrefabNode> mRoot;
  std::string mSource;
};

}  // namespace eng
