/*
 * Every operation has the same shape: build a protobuf request, put the player's id in it, add the
 * arguments and pass it with its command id to one shared send helper. The reply type in each
 * callback's signature picks the message the answer is decoded into, so command, request and reply
 * must stay matched. Nothing is cached between calls.
 */
#include "game/vault/VaultNetWork.h"

#include "game/net/CurrentPlayerId.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"

#include <cstdint>

namespace {

template <class Reply, class Request>
void Send(std::int16_t command, const Request& request, VaultNetWork::Callback<Reply> callback) {
  std::shared_ptr<GameHttpRequestProxy> proxy = GameHttpRequestProxy::Create();
  // Set before sending, since the flags shape how this one request is presented. Each request gets
  // a proxy of its own.
  proxy->SetProperty(true, true);
  // Reply is named explicitly so that the proxy knows which message to decode.
  proxy->SendRequest<Reply>(command, request, std::move(callback));
}

// The wire fields are unsigned: a plain cast would turn -1 into 4294967295, so negative values go
// out as 0.
std::uint32_t Unsigned(int value) { return value < 0 ? 0u : static_cast<std::uint32_t>(value); }

}  // namespace

VaultNetWork& VaultNetWork::instance() {
  // Built on the first call; the language guarantees a single initialisation even with several
  // threads.
  static VaultNetWork mInstance;  // no state of its own
  return mInstance;
}

std::string VaultNetWork::Uuid() const { return CurrentPlayerId(); }

void VaultNetWork::PowerRoomLevelUpRequest(int level, Callback<pb::HomeElectricLevelUpResponse> callback) {
  pb::HomeElectricLevelUpRequest request;
  request.set_uuid(Uuid());
  request.set_level(Unsigned(level));
  Send(GameCommandId::HOME_ELECTRIC_LEVEL_UP, request, std::move(callback));
}

void VaultNetWork::RoomUnlockRequest(int roomID, Callback<pb::HomeRoomUnlockResponse> callback) {
  pb::HomeRoomUnlockRequest request;
  request.set_uuid(Uuid());
  request.set_id(Unsigned(roomID));
  Send(GameCommandId::HOME_ROOM_UNLOCK, request, std::move(callback));
}

// Carries no room id, unlike RoomFinishRequest: the power room has a command of its own.
void VaultNetWork::RoomPowerFinishRequest(Callback<pb::HomeElectricFinishResponse> callback) {
  pb::HomeElectricFinishRequest request;
  request.set_uuid(Uuid());
  Send(GameCommandId::HOME_ELECTRIC_FINISH, request, std::move(callback));
}

void VaultNetWork::RoomFinishRequest(int roomID, Callback<pb::HomeRoomFinishResponse> callback) {
  pb::HomeRoomFinishRequest request;
  request.set_uuid(Uuid());
  request.set_room(Unsigned(roomID));
  Send(GameCommandId::HOME_ROOM_FINISH, request, std::move(callback));
}

void VaultNetWork::RoomStartWorkRequest(int roomID, const std::string& npc, Callback<pb::HomeRoomBeginResponse> callback) {
  pb::HomeRoomBeginRequest request;
  request.set_uuid(Uuid());
  request.set_room(Unsigned(roomID));
  request.set_npc(npc);
  Send(GameCommandId::HOME_ROOM_BEGIN, request, std::move(callback));
}

// The player's id is the whole request; the reply describes that player's vault.
void VaultNetWork::VaultDataRequest(Callback<pb::HomeInfoResponse> callback) {
  pb::HomeInfoRequest request;
  request.set_uuid(Uuid());
  Send(GameCommandId::HOME_INFO, request, std::move(callback));
}

void VaultNetWork::HeartExchangeRequest(Callback<pb::HomeExchangeResponse> callback) {
  pb::HomeExchangeRequest request;
  request.set_uuid(Uuid());
  Send(GameCommandId::HOME_EXCHANGE, request, std::move(callback));
}

void VaultNetWork::NPCNeedRequest(const std::string& npc, int level, int group, Callback<pb::HomeNPCTaskResponse> callback) {
  pb::HomeNPCTaskRequest request;
  request.set_uuid(Uuid());
  request.set_npc(npc);
  request.set_level(Unsigned(level));
  // The need group travels in the field named task.
  request.set_task(Unsigned(group));
  Send(GameCommandId::HOME_NPC_TASK, request, std::move(callback));
}
