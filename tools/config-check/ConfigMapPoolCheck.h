#pragma once

#include <string>
#include <vector>

class ConfigCheckContext;

// The limits the world-map generator relies on: enough area templates in
// both pools, tiles inside their area with known keys, a safe-house place in
// every template, and enough must-show, NPC and plain building places in any
// six templates it may draw.
class ConfigMapPoolCheck {
 public:
  static void Run(ConfigCheckContext& context);

 private:
  struct Counts;

  // Reads a pool's templates in file order (the loaded table is shuffled);
  // checks each template on its own and returns their counts.
  static bool ReadPool(ConfigCheckContext& context, const char* asset, bool isBorn, std::vector<Counts>& out);
  static void CheckDraws(ConfigCheckContext& context, const std::vector<Counts>& born,
                         const std::vector<Counts>& normal);
  static void CheckTypedBuildings(ConfigCheckContext& context);
};
