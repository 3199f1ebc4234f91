/*
 * Applies the rules that span rooms: which ones start open, which the power level makes
 * unlockable, and passing a return from the background on to each. Init and UpdataRoom go by
 * position in Rooms while GetRoom goes by RoomID, so the list must stay in id order for them to
 * mean the same room.
 */
#include "game/vault/VaultRoomManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultRoom.h"

#include <charconv>
#include <string>

void VaultRoomManager::Init() {
  for (size_t i = 0; i < Rooms.size() && i < 2; ++i) {
    if (VaultRoom* room = Rooms[i].get()) room->SetLockState(VaultRoom::LOCK_OPEN);
  }
}

int32_t VaultRoomManager::RoomIsUnlock(int32_t roomID) const {
  const VaultRoom* room = GetRoom(roomID);
  // 0 equals LOCK_LOCKED, so an unknown id reads as a locked room.
  return room ? room->LockState() : 0;
}

VaultRoom* VaultRoomManager::GetRoom(int32_t roomID) const {
  for (const auto& handle : Rooms) {
    if (VaultRoom* room = handle.get(); room && room->RoomID == roomID) return room;
  }
  return nullptr;
}

void VaultRoomManager::UpdataRoom() {
  Init();
  for (const std::string& text : VaultPowerConfig::instance().GetCanUnlockRooms(VaultGlobal::PowerLevel)) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" gives index 11, while "12a" and an empty text are
    // skipped.
    if (error != std::errc() || end != text.data() + text.size()) continue;
    const int index = number - 1;
    if (index < 0 || index >= static_cast<int>(Rooms.size())) continue;
    VaultRoom* room = Rooms[static_cast<size_t>(index)].get();
    // An open room must not be set back, or its cover would return.
    if (room && room->LockState() != VaultRoom::LOCK_OPEN) room->SetLockState(VaultRoom::LOCK_CAN_UNLOCK);
  }
}

void VaultRoomManager::HandleReturnFromBackground() {
  for (const auto& handle : Rooms) {
    if (VaultRoom* room = handle.get()) room->HandleReturnFromBackground();
  }
}

void VaultRoomManager::ReadFields(const eng::PrefabFields& fields) {
  Room_width = fields.GetFloat("Room_width", Room_width);
  Room_height = fields.GetFloat("Room_height", Room_height);
  if (!fields.Has("Rooms")) return;
  Rooms.clear();
  for (const std::string& path : fields.GetStrings("Rooms")) {
    eng::Transform* found = transform().Find(path);
    VaultRoom* room = found ? found->gameObject().GetComponent<VaultRoom>() : nullptr;
    if (room == nullptr) eng::Log::Error(fields.context() + ": no VaultRoom at \"" + path + "\"");
    // A failed path still adds an empty handle, so the rooms after it keep their positions.
    Rooms.emplace_back(room);
  }
}
