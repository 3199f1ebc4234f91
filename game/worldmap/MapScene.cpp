/*
 * Builds the world map scene in code, object by object, instead of loading a stored layout. Build
 * makes the camera first, then the ground, the fog, the frame, the icons' parent and the player's
 * marker under one root. The helpers hand back what later steps need: the marker returned by
 * BuildPlayer goes to both the map manager and the camera rig. The screen layer, the dialog canvas
 * and the back key handler come last.
 */
#include "game/worldmap/MapScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/worldmap/BigMapFogHanlder.h"
#include "game/worldmap/BigMapGroundPainter.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapPlayer.h"
#include "game/worldmap/BigMapPlayerIconSwitch.h"
#include "game/worldmap/BigMapPlayerPathRender.h"
#include "game/worldmap/BigMapStartHelper.h"
#include "game/worldmap/BigMapUtils.h"

#include <memory>
#include <string>

namespace {

constexpr eng::Color MAP_BACKGROUND = eng::Color::FromBytes(26, 29, 36);
constexpr eng::Color PATH_COLOR = eng::Color::FromBytes(224, 160, 48, 220);
constexpr float PATH_WIDTH = 0.12f;

// Gives null when no resource exists at the path, so the scene is still built and the renderer or
// tile kind is simply handed no sprite.
std::shared_ptr<eng::Sprite> LoadSprite(const std::string& path) {
  return eng::Resources::Exists(path) ? eng::Resources::Load<eng::Sprite>(path) : nullptr;
}

eng::SpriteRenderer* AddSprite(eng::GameObject& object, const std::string& path, int order) {
  auto* renderer = object.AddComponent<eng::SpriteRenderer>();
  renderer->SetSprite(LoadSprite(path));
  renderer->SetSortingOrder(order);
  return renderer;
}

void BuildCamera() {
  auto* cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(MapScene::ORTHOGRAPHIC_SIZE);
  camera->SetBackgroundColor(MAP_BACKGROUND);
  auto* rig = cameraObject->AddComponent<eng::CameraRig>();
  // The bounds start at the origin and span tile count times tile size in world units, the same
  // measure as the cell size of both tile maps, so the camera limits and the tiles cover one area.
  rig->SetBounds({0.0f, 0.0f, GlobalConfig::BIG_MAP_TILE_MAX_NUM_X * GlobalConfig::BIG_MAP_TILE_WIDTH,
                  GlobalConfig::BIG_MAP_TILE_MAX_NUM_Y * GlobalConfig::BIG_MAP_TILE_HEIGHT});
}

void BuildGround(eng::Transform& root) {
  auto* ground = eng::GameObject::Create("Ground", &root);
  auto* tiles = ground->AddComponent<eng::Tilemap>();
  tiles->SetCellSize({GlobalConfig::BIG_MAP_TILE_WIDTH, GlobalConfig::BIG_MAP_TILE_HEIGHT});
  tiles->SetSortingOrder(MapScene::ORDER_GROUND);
  // The numbers that AddTileKind returns are dropped here, so the order of this list is what ties
  // a kind to its number. Add new kinds at the end to keep the existing ones in place.
  for (const char* name : {"Lot", "RoadH", "RoadV", "RoadX", "Ground1", "Ground2", "Ground3"}) {
    tiles->AddTileKind(LoadSprite(std::string(MapScene::TILE_FOLDER) + name));
  }
  // Added after the cell size and the tile kinds are set, so the painter finds a tile map that is
  // ready to be filled.
  ground->AddComponent<BigMapGroundPainter>();
}

void BuildFog(eng::Transform& root) {
  auto* fog = eng::GameObject::Create("Fog", &root);
  auto* tiles = fog->AddComponent<eng::Tilemap>();
  tiles->SetCellSize({GlobalConfig::BIG_MAP_TILE_WIDTH, GlobalConfig::BIG_MAP_TILE_HEIGHT});
  tiles->SetSortingOrder(MapScene::ORDER_FOG);
  const int fogTile = tiles->AddTileKind(LoadSprite(std::string(MapScene::TILE_FOLDER) + "Fog"));
  // Covers the whole map with fog, one tile per map cell; opening parts of it is left to what runs
  // after the scene is built.
  for (int y = 0; y < GlobalConfig::BIG_MAP_TILE_MAX_NUM_Y; ++y) {
    for (int x = 0; x < GlobalConfig::BIG_MAP_TILE_MAX_NUM_X; ++x) tiles->SetTile(x, y, fogTile);
  }
  // Called once after the loops, so the mesh is built for the full field rather than for each
  // tile.
  tiles->RebuildMesh();
  fog->AddComponent<BigMapFogHanlder>();
}

BigMapPlayer* BuildPlayer(eng::Transform& root) {
  auto* pathObject = eng::GameObject::Create("PlayerPath", &root);
  auto* line = pathObject->AddComponent<eng::LineRenderer>();
  line->SetWidth(PATH_WIDTH);
  line->SetColor(PATH_COLOR);
  line->SetSortingOrder(MapScene::ORDER_PATH);
  // The target mark is a child of the path object and exists before the path component is added.
  // Its order is 31, just above the line at 30 and below the bosses at 60.
  auto* target = eng::GameObject::Create("TargetPos", &pathObject->transform());
  AddSprite(*target, std::string(MapScene::TILE_FOLDER) + "TargetPos", MapScene::ORDER_PATH + 1);
  // Starts hidden, since no target has been chosen when the scene is built.
  target->SetActive(false);
  auto* pathRender = pathObject->AddComponent<BigMapPlayerPathRender>();

  auto* playerObject = eng::GameObject::Create("BigMapPlayer", &root);
  AddSprite(*playerObject, std::string(MapScene::PLAYER_FOLDER) + "Player_0", MapScene::ORDER_PLAYER);
  auto* icons = playerObject->AddComponent<BigMapPlayerIconSwitch>();
  // The position in iconList equals the number in the picture's name: entry 2 is Player_2. A
  // picture that does not exist still takes its place as null, so the later entries do not shift.
  for (int hero = 0; hero < 3; ++hero) {
    icons->iconList.push_back(LoadSprite(std::string(MapScene::PLAYER_FOLDER) + "Player_" + std::to_string(hero)));
  }
  auto* player = playerObject->AddComponent<BigMapPlayer>();
  player->pathRender = pathRender;
  return player;
}

void BuildCanvas() {
  auto* canvasObject = eng::GameObject::Create("Canvas");
  canvasObject->AddComponent<eng::Canvas>();
  auto* effects = eng::GameObject::Create("GUIEffectRoot", &canvasObject->transform());
  eng::RectTransform& rect = eng::RectTransform::Of(*effects);
  // Anchors at opposite corners with a zero size delta make the rectangle as large as the canvas
  // at any screen size; the dialog root below is stretched the same way.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  auto* dialogObject = eng::GameObject::Create("DialogRoot", &canvasObject->transform());
  eng::RectTransform& dialogRect = eng::RectTransform::Of(*dialogObject);
  dialogRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  dialogRect.SetSizeDelta({0.0f, 0.0f});
  auto* dialogs = dialogObject->AddComponent<QFDialogManger>();
  dialogs->dialogPrefabPathPR = MapScene::DIALOG_FOLDER;
  dialogs->dialogWrap = QuillframeFacade::RES().GetRes<eng::Prefab>(MapScene::DIALOG_COVER);
}

}  // namespace

void MapScene::Build(eng::Scene&) {
  BuildCamera();
  auto* sceneRoot = eng::GameObject::Create("SceneRoot");
  BuildGround(sceneRoot->transform());
  BuildFog(sceneRoot->transform());
  auto* frame = eng::GameObject::Create("SelectTileFrame", &sceneRoot->transform());
  AddSprite(*frame, std::string(TILE_FOLDER) + "SelectFrame", ORDER_FRAME);
  // Hidden until a tile is selected; the manager receives it below and can show it.
  frame->SetActive(false);
  auto* buildings = eng::GameObject::Create("Buildings", &sceneRoot->transform());
  BigMapPlayer* player = BuildPlayer(sceneRoot->transform());

  auto* startHelper = sceneRoot->AddComponent<BigMapStartHelper>();
  // The helper sits on the scene root, but its sceneRoot is the "Buildings" object, which keeps
  // the icons apart from the ground, the fog and the marker.
  startHelper->sceneRoot = &buildings->transform();

  // The manager is an object of its own outside SceneRoot. It is made after the marker and the
  // frame because it is given pointers to both.
  auto* managerObject = eng::GameObject::Create("BigMapLogicManger");
  auto* manager = managerObject->AddComponent<BigMapLogicManger>();
  manager->player = player;
  manager->selectTileFrame = frame;

  // Needs the rig made by BuildCamera and the marker made by BuildPlayer, so it has to follow
  // both. Without a main rig the camera just has no target.
  if (eng::CameraRig* rig = eng::CameraRig::main()) {
    rig->SetTargets({{eng::Handle<eng::Transform>(&player->transform()), 1.0f}});
  }
  PlaceSceneScreenLayer();
  BuildCanvas();
  PlaceBackKeyHandler();
}

void MapScene::Register() { eng::SceneManager::RegisterScene(NAME, Build); }
