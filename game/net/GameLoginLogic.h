#pragma once

#include <functional>
#include <memory>
#include <vector>

class MetaShopItem;
namespace pb {
class GameLoginResponse;
}

// The start-up login, once per process: the platform sign-in sends the login
// request (command 1007); its reply sets the player id, lets the save be read
// for that player and then overwrites the account's server-owned fields
// (currencies, unlocks, out-of-run items, skills, daily flags) and the shop
// rows' prices with the server's values.
//
//   GameLoginLogic::instance().SetLogincFinishCallback([this] { NextStep(); });
//   GameLoginLogic::instance().DoLoginLogic();
//
// A reply without a player id is a failed login: nothing is read or copied,
// and the retry dialog ("NetworkErrorDialog", "Error_07" with
// ERROR_NO_PLAYER_ID) offers DoLoginLogic again. Main thread only.
class GameLoginLogic {
 public:
  using FinishCallback = std::function<void()>;
  // Takes the login reply; also the continuation that "ServerInfoDialog" is
  // shown with, next to the reply, for a status other than 0.
  using LoginReplyHandler = std::function<void(const pb::GameLoginResponse& reply)>;
  // Authenticates the player, sends the login request and hands its reply to
  // the handler (its failures are its own: sign-in dialog, retry dialog).
  using SignInStarter = std::function<void(LoginReplyHandler onReply)>;

  static constexpr const char* SERVER_INFO_DIALOG = "ServerInfoDialog";
  // The code the retry dialog shows for a reply without a player id: the
  // local code of a reply that decoded to nothing usable.
  static constexpr int ERROR_NO_PLAYER_ID = -111;

  static GameLoginLogic& instance();

  // Where the sign-in comes from; an empty starter puts back the default.
  void SetSignInStarter(SignInStarter starter);
  // The platform's sign-in, installed by the game's composition root (the
  // platform layer sits above this one). It outlives eng::ResetProcess().
  static void SetDefaultSignInStarter(SignInStarter starter) { sDefaultSignInStarter = std::move(starter); }
  void SetLogincFinishCallback(FinishCallback onLoginFinish);

  // Logged in already (BlackBoardVo::isAlreadyLogin): runs the finish
  // callback at once. Otherwise starts the sign-in.
  void DoLoginLogic();
  // Status 0 goes on to StartLoginSyncLogic; any other puts the server's
  // notice in front of the player first.
  void OnReceivePlayerLoginResult(const pb::GameLoginResponse& reply);
  // Marks the process logged in, copies the reply and runs the finish
  // callback. A second reply in the same process is ignored.
  void StartLoginSyncLogic(const pb::GameLoginResponse& reply);
  // The profile copy; false, changing nothing, for a reply without a player id.
  bool SyncDataFromServer(const pb::GameLoginResponse& reply);
  // The reply's prices into the shop rows themselves.
  void SyncShopMetaList(const pb::GameLoginResponse& reply);

  // The shop rows of the last login reply, in its order.
  const std::vector<const MetaShopItem*>& MetaItems() const { return mMetaItems; }

  GameLoginLogic(const GameLoginLogic&) = delete;
  GameLoginLogic& operator=(const GameLoginLogic&) = delete;
  ~GameLoginLogic();

 private:
  GameLoginLogic();
  void OfferLoginRetry();

  static std::unique_ptr<GameLoginLogic> mInstance;

  FinishCallback mFinishCallback;
  SignInStarter mSignInStarter;
  static inline SignInStarter sDefaultSignInStarter;
  std::vector<const MetaShopItem*> mMetaItems;
};
