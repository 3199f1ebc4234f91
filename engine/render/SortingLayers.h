#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The ordered sorting layer names; earlier layers draw first (further back).
// "Default" is always first. The list belongs to the runtime, so
// Runtime::Reset brings it back to "Default" alone.
class SortingLayers {
 public:
  static constexpr const char* DEFAULT = "Default";

  static const std::vector<std::string>& names();
  // Replaces the list; "Default" is kept first whether named or not.
  static void SetNames(const std::vector<std::string>& names);
  // Appends a layer drawn in front of every existing one; an existing name is left where it is.
  static void Add(std::string name);
  // Position in the draw order; -1 for an unknown name.
  static int IndexOf(std::string_view name);
};

}  // namespace eng
