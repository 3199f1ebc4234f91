#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/scenes/objects/ISceneActiveCreateStuff.h"
#include "tests/game/scenes/generation/SceneStuffTest.h"
#include "tests/support/LogCapture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// A zombie stand-in: records itself in the building when it starts without
// a record, as the zombie holder does, and takes its record on a rebuild.
class StandInZombie : public eng::Component, public ISceneActiveCreateStuff {
 public:
  void ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> vo) override { mVo = std::move(vo); }
  void ReadFields(const eng::PrefabFields& fields) override;
  const std::shared_ptr<BuildingStuffVoBasic>& vo() const { return mVo; }
  std::string prefabID;

 protected:
  void Start() override;

 private:
  std::shared_ptr<BuildingStuffVoBasic> mVo;
};

// The shipped tables and rooms. The resource root is a folder of this process
// that links the built rooms, pictures and walls and adds stand-ins for the
// doors and zombies; the scene has a main camera with a rig and the root
// nodes a building scene gives the generator.
class SceneGenTest : public SceneStuffTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new scene root with BuildingStart (at x = -3), BuildingEnd and ActorRoot.
  eng::GameObject* MakeSceneRoot();
  static eng::Transform& Child(eng::GameObject* root, const char* name) { return *root->transform().Find(name); }

  // (prefabID, world position, local scale) of every persistent object alive
  // under root's BuildingStart and ActorRoot, by record UID.
  using Placed = std::tuple<std::string, eng::Vector3, eng::Vector3>;
  static std::map<std::string, Placed> PlacedObjects(eng::GameObject* root);

  // The row of that id, copied, with one template drawn always.
  static MetaSceneGenerateBuildingInfo RowWithOnlyTemplate(const std::string& id, const std::string& key, int enemyValue);

  std::unique_ptr<zs::test::LogCapture> mLog;
  std::filesystem::path mRoot;
};
