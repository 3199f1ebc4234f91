/*
 * Swaps a placeholder for a chest object built from one of several templates. Start in the base
 * sets mVo and calls Initialize, which picks a name at random or rereads targetPrefabID, puts the
 * chest under the same parent and at the same position, and then destroys the placeholder whether
 * or not that worked.
 */
#include "game/scenes/objects/SceneRandomLookChestBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneChestBox.h"

std::shared_ptr<BuildingStuffVoBasic> SceneRandomLookChestBox::CreateNewVo() {
  return std::make_shared<RandomTargetCreateVo>();
}

// The suffix keeps the placeholder's record apart from the chest's, which takes the plain ID: for
// ID "3" they end in "_3_R" and "_3".
std::string SceneRandomLookChestBox::GetSubID() const { return ID + "_R"; }

std::shared_ptr<eng::Prefab> SceneRandomLookChestBox::LoadTemplate(const std::string& prefabName) {
  const std::string* path = MetaPrefabPath::instance().GetPath(prefabName);
  return path ? QuillframeFacade::RES().GetRes<eng::Prefab>(*path) : nullptr;
}

void SceneRandomLookChestBox::Initialize(bool isFirstTimeCreate) {
  auto* vo = dynamic_cast<RandomTargetCreateVo*>(mVo.get());
  if (vo && !subItemPrefabArray.empty()) {
    std::string name;
    if (isFirstTimeCreate) {
      // The upper bound is exclusive, so three names give indexes 0 to 2.
      name = subItemPrefabArray[static_cast<std::size_t>(
          eng::Random::Range(0, static_cast<int>(subItemPrefabArray.size())))];
    } else {
      name = vo->targetPrefabID;
    }
    if (auto prefab = LoadTemplate(name)) {
      eng::GameObject* look = eng::Instantiate(*prefab, transform().parent());
      look->transform().SetPosition(transform().position());
      if (auto* chest = look->GetComponent<SceneChestBox>()) {
        // This name goes back into LoadTemplate on the next visit, so a chest's own prefabID must
        // also be a key of MetaPrefabPath.
        vo->targetPrefabID = chest->prefabID.empty() ? name : chest->prefabID;
        chest->ID = ID;
      } else {
        eng::Log::Warning("SceneRandomLookChestBox: " + name + " is not a chest");
        vo->targetPrefabID = name;
      }
    } else {
      eng::Log::Warning("SceneRandomLookChestBox: no chest template " + name);
    }
  }
  eng::Destroy(&gameObject());
}

void SceneRandomLookChestBox::ReadStuffFields(const eng::PrefabFields& fields) {
  subItemPrefabArray = fields.GetStrings("subItemPrefabArray");
}
