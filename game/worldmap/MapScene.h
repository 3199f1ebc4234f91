#pragma once

namespace eng {
class Scene;
}

// The world-map scene "MapScene": camera following the player, the ground
// and fog tile maps, the building icons, the player's marker with its path
// line, the selection frame, the map manager and the dialog canvas.
class MapScene {
 public:
  static constexpr const char* NAME = "MapScene";
  static constexpr float ORTHOGRAPHIC_SIZE = 4.2f;
  static constexpr const char* DIALOG_FOLDER = "Prefab/Dialog";
  static constexpr const char* DIALOG_COVER = "Prefab/UI/DialogWrap";
  static constexpr const char* TILE_FOLDER = "Img/BigMap/Tile/";
  static constexpr const char* PLAYER_FOLDER = "Img/BigMap/Player/";
  // Sorting orders: ground, fog, icons (-row, so -19 to 0), frame, line, bosses, player.
  static constexpr int ORDER_GROUND = -100;
  static constexpr int ORDER_FOG = -50;
  static constexpr int ORDER_FRAME = 20;
  static constexpr int ORDER_PATH = 30;
  static constexpr int ORDER_BOSS = 60;
  static constexpr int ORDER_PLAYER = 70;

  static void Build(eng::Scene& scene);
  // Registers the builder under NAME with the scene manager.
  static void Register();

  MapScene() = delete;
};
