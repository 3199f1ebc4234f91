// The NPC hiring line of VaultSceneManager and its local record.
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"
#include "game/data/config/VaultListText.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/VaultWorkerAI.h"

#include <cmath>
#include <string_view>

// Place 0 is at EnterPosObj and each further place lies one unit to its left, so a head at x 4
// gives places at 4, 3 and 2.
eng::Vector3 VaultSceneManager::LinePlace(int32_t place) const {
  const eng::Vector3 head = EnterPosObj ? EnterPosObj->transform().localPosition() : eng::Vector3{};
  return {head.x - static_cast<float>(place), head.y, 0.0f};
}

eng::Vector3 VaultSceneManager::OutPoint() const {
  const eng::Vector3 out = outPosObj ? outPosObj->transform().localPosition() : eng::Vector3{};
  return {out.x, out.y, 0.0f};
}

// Puts the first workers that are neither waiting in a room nor working straight onto the places,
// with no walk and no change to Command. A skipped worker uses up no place, so the line has no
// gaps.
void VaultSceneManager::InitNPCWaitline() {
  int32_t place = 0;
  for (const auto& [id, handle] : WorkerList) {
    if (place >= LINE_PLACES) break;
    VaultWorkerAI* worker = handle.get();
    if (worker == nullptr || worker->Command == WorkerCommand::goAwait || worker->Command == WorkerCommand::goWork)
      continue;
    worker->transform().SetLocalPosition(LinePlace(place));
    worker->floor = 0;
    worker->IsWaitInLine = true;
    ++place;
  }
}

// Closes up the line in WorkerList order, then refills it from BeginPosObj. If one of three
// leaves, the other two take places 0 and 1 and a newcomer walks to place 2.
void VaultSceneManager::WaitInLine() {
  int32_t n = 0;
  for (const auto& [id, handle] : WorkerList) {
    VaultWorkerAI* worker = handle.get();
    if (worker == nullptr || !worker->IsWaitInLine) continue;
    const eng::Vector3 place = LinePlace(n);
    // A worker already in place is left alone, since OnlyMove would set onlyMove and OnTouch
    // ignores taps until that walk ends.
    if (std::fabs(worker->transform().localPosition().x - place.x) > 0.02f) worker->OnlyMove(place);
    ++n;
  }
  if (n >= LINE_PLACES) return;
  const eng::Vector3 begin = BeginPosObj ? BeginPosObj->transform().localPosition() : eng::Vector3{};
  for (int32_t place = n; place < LINE_PLACES; ++place) {
    VaultWorkerAI* worker = getCanWaitInline();
    if (worker == nullptr) continue;
    // The flag reserves the place during the walk, so getCurWaitInlineNum already counts this
    // worker.
    worker->IsWaitInLine = true;
    worker->transform().SetLocalPosition({begin.x, begin.y, 0.0f});
    worker->floor = 0;
    worker->OnlyMove(LinePlace(place));
  }
}

int32_t VaultSceneManager::getCurWaitInlineNum() const {
  int32_t n = 0;
  for (const auto& [id, handle] : WorkerList) {
    if (const VaultWorkerAI* worker = handle.get(); worker && worker->IsWaitInLine) ++n;
  }
  return n;
}

VaultWorkerAI* VaultSceneManager::getCanWaitInline() const {
  for (const auto& [id, handle] : WorkerList) {
    VaultWorkerAI* worker = handle.get();
    if (worker && worker->Command == WorkerCommand::none && !worker->IsWaitInLine) return worker;
  }
  return nullptr;
}

// Also writes the caller's command: two in line gives goBack and place 2, three gives goAway and
// the exit. Nothing is reserved here, so two callers can be given the same place.
eng::Vector3 VaultSceneManager::GetWaitInLinePos(WorkerCommand& command) const {
  const int32_t n = getCurWaitInlineNum();
  if (n < LINE_PLACES) {
    command = WorkerCommand::goBack;
    return LinePlace(n);
  }
  command = WorkerCommand::goAway;
  return OutPoint();
}

void VaultSceneManager::RecoveryWorker(VaultWorkerAI*) { WaitInLine(); }

// Entries are "id,group,level" joined by ";", for example "NPC01,3,2;NPC02,0,0", so an id must
// contain neither separator.
void VaultSceneManager::SaveNPCDataToLocal() const {
  std::string text;
  for (const auto& [id, handle] : WorkerList) {
    const VaultWorkerAI* worker = handle.get();
    if (worker == nullptr) continue;
    if (!text.empty()) text += ";";
    text += id + "," + std::to_string(worker->NeedGroupID) + "," + std::to_string(worker->NeedGroupID_powerLevel);
  }
  eng::Preferences::instance().SetString(NPC_LOCAL_KEY, text);
}

// Restores needs only onto workers already in WorkerList, so they must be created first. A
// malformed entry or unknown id is skipped and the rest still load.
void VaultSceneManager::LoadNPCDataFromLocal() {
  const std::string text = eng::Preferences::instance().GetString(NPC_LOCAL_KEY);
  if (text.find(',') == std::string::npos) return;
  for (std::string_view entry : VaultListText::Split(text, ';')) {
    const std::vector<std::string_view> parts = VaultListText::Split(entry, ',');
    if (parts.size() < 3) continue;
    int32_t group = 0, level = 0;
    if (!VaultListText::ReadInt(parts[1], group) || !VaultListText::ReadInt(parts[2], level)) continue;
    VaultWorkerAI* worker = FindWorker(WorkerList, std::string(parts[0]));
    if (worker == nullptr) continue;
    worker->NeedGroupID = group;
    worker->NeedGroupID_powerLevel = level;
  }
}
