#pragma once

class ConfigCheckContext;

// The drop tables the game asks for by a key it builds: every building type
// with every chest kind and plain-zombie drop kind, every NPC, the bosses and
// the reward tables; and batches that can draw.
class ConfigDropKeyCheck {
 public:
  static void Run(ConfigCheckContext& context);

 private:
  static void CheckBatchWeights(ConfigCheckContext& context);
};
