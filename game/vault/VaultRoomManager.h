#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

class VaultRoom;

// The rooms of the vault scene, in order of room id (Rooms[i] has id i + 1).
class VaultRoomManager : public eng::Component {
 public:
  std::vector<eng::Handle<VaultRoom>> Rooms;
  float Room_width = 0.0f;
  float Room_height = 0.0f;

  // The first two rooms open.
  void Init();
  // Lock state of the room; 0 when there is none.
  int32_t RoomIsUnlock(int32_t roomID) const;
  VaultRoom* GetRoom(int32_t roomID) const;
  // Init, then the current power level's rooms become unlockable.
  void UpdataRoom();
  void HandleReturnFromBackground();

  // "Rooms": paths of the rooms below this object, in order of room id.
  void ReadFields(const eng::PrefabFields& fields) override;
};
