/*
 * Runs the base setup, which creates the sighting handler, then warns if RitoPoliceBeatenProxy is
 * missing; initialization completes either way.
 */
#include "game/actors/tasks/zombie/RiotPoliceBrainBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/actors/tasks/zombie/ZombieIdelDetectHandler.h"
#include "game/actors/zombie/RitoPoliceBeatenProxy.h"

void RiotPoliceBrainBD::DoInitialize() {
  ZombieBrainBD::DoInitialize();
  if (GetComponent<RitoPoliceBeatenProxy>() == nullptr) {
    eng::Log::Warning("Riot police without RitoPoliceBeatenProxy: " + gameObject().name());
  }
}
