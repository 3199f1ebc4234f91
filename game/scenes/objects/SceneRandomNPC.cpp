/*
 * Replaces a marker in a room with an NPC. The first visit draws an id that the game record does
 * not list as used; later visits take targetPrefabID from the marker's record. The NPC is placed
 * under the marker's parent, the installed NpcSetup, if any, supplies the id to store, and the
 * marker is destroyed in every case.
 */
#include "game/scenes/objects/SceneRandomNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/QuillframeFacade.h"

#include <algorithm>

SceneRandomNPC::NpcSetup& SceneRandomNPC::Slot() {
  static NpcSetup setup;
  return setup;
}

void SceneRandomNPC::SetNpcSetup(NpcSetup setup) { Slot() = std::move(setup); }

std::shared_ptr<BuildingStuffVoBasic> SceneRandomNPC::CreateNewVo() { return std::make_shared<RandomTargetCreateVo>(); }

std::string SceneRandomNPC::GetSubID() const { return ID + "_R"; }

std::string SceneRandomNPC::PickUnusedNpcId() {
  auto& ids = GlobalConfig::RANDOM_NPC_META_ID_ARRAY();
  // ids is a reference, so this reorders the shared array itself; the loop then takes the first
  // unused entry.
  GeneralUtils::ShuffleArray(ids);
  const auto& gameVo = VoManger::instance().gameVo;
  if (!gameVo) return FALLBACK_NPC;
  auto& used = gameVo->alreadyUsedNpcIDList;
  for (const std::string& id : ids) {
    if (std::find(used.begin(), used.end(), id) != used.end()) continue;
    // Marked at once, so another marker in the same game does not draw this NPC again.
    used.push_back(id);
    return id;
  }
  // The fallback is not marked as used here, so several markers can receive it.
  return FALLBACK_NPC;
}

void SceneRandomNPC::Initialize(bool isFirstTimeCreate) {
  auto* vo = dynamic_cast<RandomTargetCreateVo*>(mVo.get());
  if (vo) {
    const std::string id = isFirstTimeCreate ? PickUnusedNpcId() : vo->targetPrefabID;
    const std::string* path = MetaPrefabPath::instance().GetPath(id);
    auto prefab = path ? QuillframeFacade::RES().GetRes<eng::Prefab>(*path) : nullptr;
    if (prefab) {
      eng::GameObject* npc = eng::Instantiate(*prefab, transform().parent());
      npc->transform().SetPosition(transform().position());
      vo->targetPrefabID = Slot() ? Slot()(*npc, ID) : id;
    } else {
      eng::Log::Warning("SceneRandomNPC: no template for NPC " + id);
      vo->targetPrefabID = id;
    }
  }
  eng::Destroy(&gameObject());
}
