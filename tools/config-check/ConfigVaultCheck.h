#pragma once

class ConfigCheckContext;

// The vault's power levels and rooms: every level from 1 to the top once,
// readable room lists and need groups naming items, rooms that some level
// opens, and jobs that yield a prop.
class ConfigVaultCheck {
 public:
  static void Run(ConfigCheckContext& context);

 private:
  static void CheckLevels(ConfigCheckContext& context);
  static void CheckRooms(ConfigCheckContext& context);
};
