/*
 * Keeps one process-wide player function and forwards sound names to it.
 */
#include "game/actors/player/ActorSoundFx.h"

#include "engine/core/ProcessReset.h"

namespace {

ActorSoundFx::Player& Current() {
  static ActorSoundFx::Player player;
  return player;
}

}  // namespace

void ActorSoundFx::SetPlayer(Player player) {
  Current() = std::move(player);
  // Static, so repeated calls share one hook, which empties the player.
  static eng::ProcessResetHook processReset([] { Current() = nullptr; });
  processReset.Arm();
}

void ActorSoundFx::Play(std::string_view fxName) {
  if (Current()) Current()(fxName);
}
