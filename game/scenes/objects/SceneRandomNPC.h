#pragma once

#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
}

// A placeholder in a room that puts down one human NPC, picked once per
// building among those not yet used in the run ("NPC01" once all are), and
// then removes itself. The NPC keeps its own record as a room actor under
// the placeholder's ID.
class SceneRandomNPC : public ScenePassiveCreateStuffBasic {
 public:
  static constexpr const char* FALLBACK_NPC = "NPC01";

  // Marks the new NPC as a room actor with the placeholder's ID as its
  // marker and returns its NPC id. The NPC holder's layer installs it; the
  // default leaves the NPC as it is and gives the template name.
  using NpcSetup = std::function<std::string(eng::GameObject& npc, const std::string& uniqueMarker)>;
  static void SetNpcSetup(NpcSetup setup);

  // Shuffles the run's NPC list in place and takes the first unused id
  // (appended to the used list); "NPC01", list unchanged, when all are used.
  static std::string PickUnusedNpcId();

  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  std::string GetSubID() const override;
  void Initialize(bool isFirstTimeCreate) override;

 private:
  static NpcSetup& Slot();
};
