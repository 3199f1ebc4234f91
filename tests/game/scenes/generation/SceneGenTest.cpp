/*
 * Prepares a scene in which the generator can run and turns its result into something comparable.
 * SetUp loads the tables, lays out a resource folder and creates the camera; MakeSceneRoot and
 * RowWithOnlyTemplate supply the generator's inputs, and PlacedObjects reads back what it placed.
 * The tables must load before the folder is filled, because the zombie prefabs are written from
 * the loaded actor list.
 */
#include "tests/game/scenes/generation/SceneGenTest.h"

#include "engine/render/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "game/GameComponents.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingStuffVoBasic.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <optional>

namespace {

const std::filesystem::path BUILT = std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources";

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A door stand-in: a persistent object with a record of its own.
constexpr const char* DOOR = R"({"name": "DoorLeft", "components": [
  {"type": "SceneActiveCreateStuffBasic", "prefabID": "DoorLeft"}]})";

// The object's name is the actor ID too, so a test can look up a placed zombie's enemy value by
// its name.
std::string ZombiePrefab(const std::string& id) {
  return R"({"name": ")" + id + R"(", "tag": "BadGuy", "components": [{"type": "StandInZombie", "prefabID": ")" + id +
         R"("}]})";
}

// To a thousandth: a rebuild re-parents zombies, which may move the last bit.
eng::Vector3 Rounded(const eng::Vector3& v) {
  // For example, 4.73004 and 4.72998 both become 4.73, so they compare as equal.
  const auto r = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
  return {r(v.x), r(v.y), r(v.z)};
}

}  // namespace

void StandInZombie::ReadFields(const eng::PrefabFields& fields) { prefabID = fields.GetString("prefabID"); }

void StandInZombie::Start() {
  // On a rebuild ReCreateByVo has already set the record, and adding another here would double the
  // zombie in the building.
  if (mVo) return;
  BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
  mVo = std::make_shared<BuildingStuffVoBasic>();
  // The list size serves as a running number. A zombie that starts with 12 records present gets 12
  // and then adds its own, so the next one gets 13, even under the same name.
  mVo->UID = "zombie-" + gameObject().name() + "-" + std::to_string(building->allActiveCreateStuffList.size());
  mVo->prefabID = prefabID;
  mVo->posV3 = transform().position();
  mVo->localScaleV3 = transform().localScale();
  building->AddActiveCreateStuffVo(mVo);
}

void SceneGenTest::SetUp() {
  SceneStuffTest::SetUp();
  mLog = std::make_unique<zs::test::LogCapture>();
  RegisterGameComponents();
  eng::ComponentRegistry::Register<StandInZombie>("StandInZombie");
  GameLayers::Register();

  const std::filesystem::path folder = std::filesystem::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs";
  const std::optional<std::string> error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(folder));
  ASSERT_FALSE(error) << *error;

  // The process ID keeps test processes that run at the same time out of each other's folders.
  mRoot = std::filesystem::path(ZS_BINARY_DIR) / "scene-gen-test" / std::to_string(getpid());
  // Clears leftovers of an earlier process with the same ID. Links are removed as links, so the
  // built content they point to stays.
  std::filesystem::remove_all(mRoot);
  std::filesystem::create_directories(mRoot / "Prefab" / "Building");
  std::filesystem::create_directory_symlink(BUILT / "Img", mRoot / "Img");
  std::filesystem::create_directory_symlink(BUILT / "Prefab" / "Room", mRoot / "Prefab" / "Room");
  std::filesystem::create_directory_symlink(BUILT / "Prefab" / "Scene", mRoot / "Prefab" / "Scene");
  // Only this one file is linked, not its whole folder, because DoorLeft.prefab is written beside
  // it. Through a folder link that write would land in the built content.
  std::filesystem::create_symlink(BUILT / "Prefab" / "Building" / "RoomBlock.prefab",
                                  mRoot / "Prefab" / "Building" / "RoomBlock.prefab");
  WriteFile(mRoot / "Prefab" / "Building" / "DoorLeft.prefab", DOOR);
  for (const MetaActorInfo& actor : MetaActorConfig::instance().actorList) {
    // Takes only actors whose ID begins with "Z0".
    if (actor.ID.rfind("Z0", 0) == 0) WriteFile(mRoot / "Prefab" / "Actor" / "Zombie" / (actor.ID + ".prefab"), ZombiePrefab(actor.ID));
  }
  WriteFile(mRoot / "Prefab" / "Actor" / "Player" / "PlayerCharacter_1.prefab", R"({"name": "Player", "tag": "GoodGuy"})");
  eng::Resources::SetRoot(mRoot);

  auto* camera = eng::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<eng::Camera>();
  camera->AddComponent<eng::CameraRig>();
}

void SceneGenTest::TearDown() {
  // The log capture ends before the base fixture takes the scene down.
  mLog.reset();
  SceneStuffTest::TearDown();
  // With an error code, a folder that can't be deleted doesn't throw out of TearDown.
  std::error_code ignored;
  std::filesystem::remove_all(mRoot, ignored);
}

eng::GameObject* SceneGenTest::MakeSceneRoot() {
  eng::GameObject* root = eng::GameObject::Create("SceneRoot");
  eng::GameObject::Create("BuildingStart", &root->transform())->transform().SetLocalPosition({-3.0f, 0.0f, 0.0f});
  eng::GameObject::Create("BuildingEnd", &root->transform());
  eng::GameObject::Create("ActorRoot", &root->transform());
  return root;
}

// The map is ordered by UID, so two results compare equal whatever the order of children. Objects
// without a record are left out. Two objects sharing a UID would fall into one entry, which a
// caller can notice by comparing the map's size with the number of records.
std::map<std::string, SceneGenTest::Placed> SceneGenTest::PlacedObjects(eng::GameObject* root) {
  std::map<std::string, Placed> placed;
  for (const char* parent : {"BuildingStart", "ActorRoot"}) {
    for (eng::Transform* child : Child(root, parent).children()) {
      const eng::GameObject& object = child->gameObject();
      // An object marked for destruction can still be listed as a child, but it no longer counts
      // as placed.
      if (object.IsDestroying()) continue;
      std::string uid;
      std::string prefab;
      if (auto* stuff = object.GetComponent<SceneActiveCreateStuffBasic>(); stuff && stuff->vo()) {
        uid = stuff->vo()->UID;
        prefab = stuff->prefabID;
      } else if (auto* zombie = object.GetComponent<StandInZombie>(); zombie && zombie->vo()) {
        uid = zombie->vo()->UID;
        prefab = zombie->prefabID;
      } else {
        continue;
      }
      placed[uid] = {prefab, Rounded(child->position()), Rounded(child->localScale())};
    }
  }
  return placed;
}

MetaSceneGenerateBuildingInfo SceneGenTest::RowWithOnlyTemplate(const std::string& id, const std::string& key,
                                                                 int enemyValue) {
  // Works on a copy, so the shared table keeps its full template list for other tests.
  MetaSceneGenerateBuildingInfo row = *MetaSceneGenerate::instance().GetBuildingInfoByID(id);
  MetaSceneGenerateBuildingTemplateInfo only;
  only.key = key;
  only.weight = 1;
  only.enemyValue = enemyValue;
  row.buildingTemplateList = {only};
  // Runs after the list has been replaced, so whatever it prepares is based on the single
  // template.
  row.Prepare();
  return row;
}
