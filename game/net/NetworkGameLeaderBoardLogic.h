#pragma once

class GameDateTime;
namespace pb {
class UploadRankResponse;
}

// The upload of a finished run's survival time to the server's leaderboard
// (command 1005). It never blocks the game: no busy icon, no retry dialog,
// and the caller does not wait.
class NetworkGameLeaderBoardLogic {
 public:
  // Sends AppVo.playerID, AppVo.playerNickName and the clock's game seconds.
  static void SendFinishTimeToLeaderboard(const GameDateTime& time);

  // The reply only confirms the upload: a player id in it that is not the
  // account's own is logged and never adopted (the account's id is what the
  // login gave).
  static void OnReceiveRegisterCallback(const pb::UploadRankResponse& reply);
  static void OnSendToLeaderboardOnError();

  static constexpr unsigned PLATFORM = 2;

  NetworkGameLeaderBoardLogic() = delete;
};
