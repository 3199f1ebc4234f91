#pragma once

// Names the physics layers the game's objects and queries use. Object
// templates refer to layers by these names; call once at start-up, before
// the first scene loads.
class GameLayers {
 public:
  static constexpr int STATIC_PHYSIC_BLOCK = 8;
  static constexpr int ITEM_PHYSIC_BLOCK = 9;
  static constexpr int ACTOR = 10;
  static constexpr int SPECIAL = 11;
  static constexpr int EFFECT = 12;

  static void Register();
};
