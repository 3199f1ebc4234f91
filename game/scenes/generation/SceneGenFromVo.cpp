/*
 * Recreates a building's objects from its saved records instead of drawing new ones. Each record
 * goes from prefabID to template to instance, and then to the component that adopts it; a failure
 * on one record is logged and the rest continue.
 */
#include "game/scenes/generation/SceneGenFromVo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/BuildingVo.h"
#include "game/framework/QFResource.h"
#include "game/scenes/objects/ISceneActiveCreateStuff.h"

#include <vector>

void SceneGenFromVo::Generate() {
  if (!mDTO->vo) return;
  // A copy: no Initialize(false) should touch the list, and one that does
  // must not move the loop.
  const std::vector<BuildingVo::StuffPtr> records = mDTO->vo->allActiveCreateStuffList;
  for (const BuildingVo::StuffPtr& record : records) {
    const std::string* path = MetaPrefabPath::instance().GetPath(record->prefabID);
    std::shared_ptr<eng::Prefab> prefab = path ? QFResource::Current().GetRes<eng::Prefab>(*path) : nullptr;
    if (!prefab) {
      eng::Log::Error("Can't rebuild " + record->UID + ": no template " + record->prefabID);
      continue;
    }
    eng::GameObject* object = eng::Instantiate(*prefab, mDTO->roomRootTrans.get());
    // Saved positions are world positions, unlike the local ones used in fresh generation, so this
    // is set after parenting.
    object->transform().SetPosition(record->posV3);
    object->transform().SetLocalScale(record->localScaleV3);
    ISceneActiveCreateStuff* stuff = nullptr;
    for (const auto& component : object->components()) {
      // The first component with the interface wins. A failed cast leaves stuff null, so it is set
      // after the loop only if one was found.
      if ((stuff = dynamic_cast<ISceneActiveCreateStuff*>(component.get()))) break;
    }
    if (stuff) {
      stuff->ReCreateByVo(record);
    } else {
      // The instance stays in the scene without its record.
      eng::Log::Error("Template " + record->prefabID + " has no persistent object to take " + record->UID);
    }
  }
}
