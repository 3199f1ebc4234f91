/*
 * Keeps one process-wide table of layer names, indexed by layer number, where an empty string
 * marks an unnamed layer. Lookups and masks read the table, renaming changes its free slots, and a
 * reset rebuilds it from the built-in names.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>

namespace eng {

namespace {

using Names = std::array<std::string, LayerMask::LAYER_COUNT>;

// Slot 3 and the slots from 6 up stay empty.
Names BuiltInNames() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

Names& LayerNames() {
  static Names names = BuiltInNames();
  return names;
}

// Tests a fresh built-in table, so names set by the game do not lock a layer. The layer must
// already be in range.
bool IsBuiltIn(int layer) { return !BuiltInNames()[static_cast<size_t>(layer)].empty(); }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // An empty name would otherwise match the first unnamed slot.
  if (name.empty()) return -1;
  const Names& names = LayerNames();
  for (int i = 0; i < LAYER_COUNT; ++i) {
    // With duplicate names the lowest layer wins.
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= LAYER_COUNT) return {};
  return LayerNames()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= LAYER_COUNT) {
    Log::Error(fmt::format("LayerMask: layer {} is out of range 0..{}", layer, LAYER_COUNT - 1));
    return;
  }
  if (IsBuiltIn(layer)) {
    Log::Error(fmt::format("LayerMask: layer {} is built in (\"{}\") and keeps its name", layer, LayerToName(layer)));
    return;
  }
  LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // "Water" and "UI" give 16 | 32 = 48. The unsigned 1u lets layer 31 use the top bit.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void LayerMask::ResetNames() { LayerNames() = BuiltInNames(); }

}  // namespace eng
