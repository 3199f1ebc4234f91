#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// The 32 named layers. Layers 0 to 5 have built-in names; the game names the rest.
class LayerMask {
 public:
  static constexpr int LAYER_COUNT = 32;

  // -1 when no layer has the name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // Bit mask of the named layers; unknown names are skipped.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Back to the built-in names only.
  static void ResetNames();
};

}  // namespace eng
