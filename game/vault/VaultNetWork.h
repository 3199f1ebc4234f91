#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pb {
class HomeElectricLevelUpResponse;
class HomeRoomUnlockResponse;
class HomeElectricFinishResponse;
class HomeRoomFinishResponse;
class HomeRoomBeginResponse;
class HomeInfoResponse;
class HomeExchangeResponse;
class HomeNPCTaskResponse;
}  // namespace pb

// Sends the vault's eight server operations (1026-1033), each with the busy
// icon and the retry dialog. The callback gets the decoded reply of a
// successful exchange; the caller reads its status.
class VaultNetWork {
 public:
  template <class Reply>
  using Callback = std::function<void(const Reply&)>;

  static VaultNetWork& instance();

  // The logged-in player's id, read afresh for every request.
  std::string Uuid() const;

  void PowerRoomLevelUpRequest(int level, Callback<pb::HomeElectricLevelUpResponse> callback);
  void RoomUnlockRequest(int roomID, Callback<pb::HomeRoomUnlockResponse> callback);
  void RoomPowerFinishRequest(Callback<pb::HomeElectricFinishResponse> callback);
  void RoomFinishRequest(int roomID, Callback<pb::HomeRoomFinishResponse> callback);
  void RoomStartWorkRequest(int roomID, const std::string& npc, Callback<pb::HomeRoomBeginResponse> callback);
  void VaultDataRequest(Callback<pb::HomeInfoResponse> callback);
  void HeartExchangeRequest(Callback<pb::HomeExchangeResponse> callback);
  void NPCNeedRequest(const std::string& npc, int level, int group, Callback<pb::HomeNPCTaskResponse> callback);

 private:
  VaultNetWork() = default;
};
