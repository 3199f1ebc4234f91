/*
 * Builds the upload from the account record and the run's clock, sends it through a proxy and ends
 * in one of two callbacks that only log. Both are static functions, so no object has to outlive
 * the request.
 */
#include "game/net/NetworkGameLeaderBoardLogic.h"

#include "engine/core/Log.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameDateTime.h"
#include "game/data/records/VoManger.h"
#include "game/net/CurrentPlayerId.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/MaskedId.h"
#include "game/net/proto/game_proto.pb.h"

#include <functional>

void NetworkGameLeaderBoardLogic::SendFinishTimeToLeaderboard(const GameDateTime& time) {
  const auto& appVo = VoManger::instance().appVo;
  pb::UploadRankRequest request;
  request.set_uuid(CurrentPlayerId());
  // Without an account record the upload still goes out, with an empty name.
  request.set_name(appVo ? appVo->playerNickName : std::string());
  request.set_time(time.secondFromStart);
  request.set_platform(PLATFORM);

  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(false, false);
  proxy->SendRequest<pb::UploadRankResponse>(GameCommandId::UPLOAD_RANK, request,
                                             &NetworkGameLeaderBoardLogic::OnReceiveRegisterCallback,
                                             &NetworkGameLeaderBoardLogic::OnSendToLeaderboardOnError);
}

void NetworkGameLeaderBoardLogic::OnReceiveRegisterCallback(const pb::UploadRankResponse& reply) {
  // Read again here, so the reply is compared with the account as it is now, not as it was when
  // the upload was sent.
  const std::string current = CurrentPlayerId();
  // An empty id in the reply counts as no statement about the player and raises no warning.
  if (!reply.uuid().empty() && reply.uuid() != current) {
    eng::Log::Warning("[NETWORK] Leaderboard reply names player " + MaskedId(reply.uuid()) +
                      ", not this account's " + MaskedId(current) + "; the account's id is kept");
  }
  eng::Log::Info("[NETWORK] Upload to Leaderboard succeed , PlayerID is : " + MaskedId(current));
}

void NetworkGameLeaderBoardLogic::OnSendToLeaderboardOnError() {
  eng::Log::Error("[NETWORK] Sned to leaderboard on error");
}
