#pragma once

class ConfigCheckContext;

// Ids that one table names and another must hold: recipe materials, tool
// contents, shop gains, drops, NPC stock, mission items, talks, actors,
// floor plans and object template names, and the rows the game's code looks
// up by a fixed id.
class ConfigReferenceCheck {
 public:
  static void Run(ConfigCheckContext& context);

 private:
  static void CheckItemTable(ConfigCheckContext& context);
  static void CheckDropTable(ConfigCheckContext& context);
  static void CheckActorTable(ConfigCheckContext& context);
  static void CheckSceneTable(ConfigCheckContext& context);
  static void CheckWorkshopTable(ConfigCheckContext& context);
  static void CheckTalksNpcsAndMissions(ConfigCheckContext& context);
  static void CheckCodeNeeds(ConfigCheckContext& context);
};
