/*
 * Turns account events of the game into protobuf reports. Each operation fills its own request,
 * stamps it with the current player id and passes it to Send together with the command and the
 * expected reply type. Send moves the caller's continuation into the reply callback, so the
 * handler itself keeps no state between reports and several can be under way without sharing
 * anything here.
 */
#include "game/net/GameServerVerifyHandler.h"

#include "engine/core/Log.h"
#include "game/data/records/ItemVo.h"
#include "game/net/CurrentPlayerId.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <utility>

namespace {

// A count for an unsigned field; a negative one (a damaged caller) goes as 0
// instead of wrapping round to four billion.
std::uint32_t Unsigned(int value, const char* what) {
  // Zero and above pass unchanged; -3 is logged with its field name and sent as 0, where a plain
  // cast of -1 to 32 bits would send 4294967295.
  if (value >= 0) return static_cast<std::uint32_t>(value);
  eng::Log::Warning(std::string("[NETWORK] NetworkServerVerify: negative ") + what + " " + std::to_string(value) +
                    " is reported as 0");
  return 0;
}

// Appends to out in list order, one entry per stack, without merging equal ids. Stacks of A with
// 2, null and B with -1 give two entries: A with 2 and B with 0.
void AddItems(const IServerVerifyHandler::ItemVoList& list, google::protobuf::RepeatedPtrField<pb::Item>& out) {
  for (const auto& stack : list) {
    // Checked before out.Add(), so that a skipped stack leaves no blank entry in the request.
    if (!stack) {
      eng::Log::Warning("[NETWORK] NetworkServerVerify: an empty item stack is left out of the report");
      continue;
    }
    pb::Item* item = out.Add();
    item->set_id(stack->metaID);
    item->set_num(Unsigned(stack->num, "item count"));
  }
}

}  // namespace

// Reply has to be the message type that answers commandID, because the payload is parsed as that
// type. The template can be defined here since it is private and used only by the operations
// below.
template <class Reply>
void GameServerVerifyHandler::Send(std::int16_t commandID, const google::protobuf::MessageLite& request,
                                   FinishCallback finishCallback) {
  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, true);
  // The reply's content is not read: any successful reply is the acknowledgement.
  proxy->SendRequest<Reply>(commandID, request, [finish = std::move(finishCallback)](const Reply&) {
    // An empty continuation is allowed: the report is still sent and its reply changes nothing.
    if (finish) finish();
  });
}

// Only reports the cost, as cash; taking it from the account is left to the continuation.
void GameServerVerifyHandler::OnReborn(int cost, FinishCallback finishCallback) {
  pb::GameReviveRequest request;
  request.set_uuid(CurrentPlayerId());
  request.set_cash(Unsigned(cost, "rebirth cost"));
  Send<pb::GameReviveResponse>(GameCommandId::GAME_REVIVE, request, std::move(finishCallback));
}

// Shares command and message with the coin purchase below, so shop_type alone tells the two
// currencies apart. The report names the item but carries no price.
void GameServerVerifyHandler::OnBuyShopItemWithDiamon(const std::string& metaID, FinishCallback finishCallback) {
  pb::GameConsumeRequest request;
  request.set_uuid(CurrentPlayerId());
  request.set_shop_item(metaID);
  request.set_shop_type(SHOP_TYPE_DIAMOND);
  Send<pb::GameConsumeResponse>(GameCommandId::GAME_CONSUME, request, std::move(finishCallback));
}

void GameServerVerifyHandler::OnBuyOutGameItemWithCoins(const std::string& metaID, FinishCallback finishCallback) {
  pb::GameConsumeRequest request;
  request.set_uuid(CurrentPlayerId());
  request.set_shop_item(metaID);
  request.set_shop_type(SHOP_TYPE_COINS);
  Send<pb::GameConsumeResponse>(GameCommandId::GAME_CONSUME, request, std::move(finishCallback));
}

void GameServerVerifyHandler::OnOpenTreasureBox(const ItemVoList& gainItemVoList, FinishCallback finishCallback) {
  pb::GameOpenBoxRequest request;
  // mutable_get_item gives the list inside the request, so the items are written in place.
  AddItems(gainItemVoList, *request.mutable_get_item());
  request.set_uuid(CurrentPlayerId());
  Send<pb::GameOpenBoxResponse>(GameCommandId::GAME_OPEN_BOX, request, std::move(finishCallback));
}

// An empty list still reports the start of the run, just with no items in use.
void GameServerVerifyHandler::OnGameStart(const ItemVoList& takeItemVoList, FinishCallback finishCallback) {
  pb::GameBeginRequest request;
  request.set_uuid(CurrentPlayerId());
  AddItems(takeItemVoList, *request.mutable_use());
  Send<pb::GameBeginResponse>(GameCommandId::GAME_BEGIN, request, std::move(finishCallback));
}

void GameServerVerifyHandler::OnGameFinish(int finishTime, int boxNum, int coinsNum, FinishCallback finishCallback) {
  pb::GameEndRequest request;
  request.set_uuid(CurrentPlayerId());
  // The time goes in as given; only the two counts pass through Unsigned. A call with 300, -1 and
  // 50 sends time 300, box 0 and coin 50.
  request.set_time(finishTime);
  request.set_box(Unsigned(boxNum, "box count"));
  request.set_coin(Unsigned(coinsNum, "coin count"));
  Send<pb::GameEndResponse>(GameCommandId::GAME_END, request, std::move(finishCallback));
}

// The report holds only the player id: the size of the reward is not part of it.
void GameServerVerifyHandler::OnADGainDiamon(FinishCallback finishCallback) {
  pb::GameAdItemRequest request;
  request.set_uuid(CurrentPlayerId());
  Send<pb::GameAdItemResponse>(GameCommandId::GAME_AD_ITEM, request, std::move(finishCallback));
}

void GameServerVerifyHandler::OnShareGainBox(FinishCallback finishCallback) {
  pb::GameShareBoxRequest request;
  request.set_uuid(CurrentPlayerId());
  Send<pb::GameShareBoxResponse>(GameCommandId::GAME_SHARE_BOX, request, std::move(finishCallback));
}
