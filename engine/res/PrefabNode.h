#pragma once

// The parsed form of a Prefab; included only by the resource layer's own
// sources (it brings in nlohmann/json).

#include "engine/core/Vector3.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace eng {

struct PrefabComponent {
  std::string type;
  nlohmann::ordered_json fields;  // the component's whole JSON object
};

struct PrefabNode {
  std::string name;
  std::string path;  // "Zombie/Body/Head": where it sits in the template, for log lines
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position;
  Vector3 rotation;  // degrees
  Vector3 scale = Vector3::one();
  std::vector<PrefabComponent> components;
  std::vector<PrefabNode> children;
};

}  // namespace eng
