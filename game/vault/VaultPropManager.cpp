/*
 * Keeps one list of prop counts for the process: Init rebuilds it, and AddProp and RemoveProp then
 * change entries in place, so their order stays. Each lookup is a linear scan.
 */
#include "game/vault/VaultPropManager.h"

#include "engine/core/ProcessReset.h"
#include "game/net/proto/game_proto.pb.h"

#include <memory>

namespace {

std::unique_ptr<VaultPropManager>& Instance() {
  static std::unique_ptr<VaultPropManager> mInstance;
  return mInstance;
}

}  // namespace

VaultPropManager& VaultPropManager::instance() {
  std::unique_ptr<VaultPropManager>& held = Instance();
  if (!held) {
    held.reset(new VaultPropManager());
    // Constructed once although this branch runs again after a reset; Arm is called for every new
    // instance.
    static eng::ProcessResetHook processReset(&VaultPropManager::ResetForTests);
    processReset.Arm();
  }
  return *held;
}

// References taken from instance() before this call dangle afterwards.
void VaultPropManager::ResetForTests() { Instance().reset(); }

void VaultPropManager::Init(const std::vector<const pb::Item*>& items) {
  mProps.clear();
  for (const pb::Item* item : items) AddProp(item->id(), static_cast<int32_t>(item->num()));
}

void VaultPropManager::AddProp(std::string_view propID, int32_t num) {
  for (auto& [id, count] : mProps) {
    if (id == propID) {
      count += num;
      return;
    }
  }
  mProps.emplace_back(std::string(propID), num);
}

void VaultPropManager::RemoveProp(std::string_view propID, int32_t num) {
  for (auto& [id, count] : mProps) {
    if (id == propID) {
      // Removing 5 from 3 leaves 0; the entry stays listed and keeps its place.
      count = count - num < 0 ? 0 : count - num;
      return;
    }
  }
}

int32_t VaultPropManager::GetPropNum(std::string_view propID) const {
  for (const auto& [id, count] : mProps) {
    if (id == propID) return count;
  }
  return 0;
}
