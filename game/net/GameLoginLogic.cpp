/*
 * Turns a login reply into local account state, once per process. DoLoginLogic hands a reply
 * handler to the installed sign-in; a reply with status 0 goes straight to StartLoginSyncLogic,
 * another goes there through a dialog's continuation. That step refuses a reply without a player
 * id and offers a retry, otherwise it copies the profile, then the shop rows, then runs the finish
 * callback. The login flag on the blackboard is what makes repeated calls and replies harmless, so
 * it must stay unset until a usable reply is in hand.
 */
#include "game/net/GameLoginLogic.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BooleanSwitchVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/SkillVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/MaskedId.h"
#include "game/net/proto/game_proto.pb.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

std::unique_ptr<GameLoginLogic> GameLoginLogic::mInstance;

namespace {

// The reply's counts are unsigned; the records hold int.
int ToInt(std::uint32_t value) {
  // Values above the int range are capped, not wrapped: 3000000000 becomes 2147483647, where a
  // bare cast would give a negative count.
  constexpr auto MAX = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
  return static_cast<int>(value > MAX ? MAX : value);
}

// A hero number: a decimal int32, optionally signed. Any value is a switch
// (BooleanSwitchVo takes it mod 32); only text that is no int is refused.
std::optional<int> ParseHeroIndex(std::string_view text) {
  // std::from_chars takes a leading minus but no plus, so the plus is removed first: "+7" gives 7.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must consume the whole text: "12a" stops at the letter and is refused, as is
  // "3000000000", which overflows int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

GameLoginLogic& GameLoginLogic::instance() {
  if (!mInstance) {
    mInstance.reset(new GameLoginLogic());
    // The static hook is constructed once, but the instance can be made again after a reset, so
    // the hook is armed on every creation.
    static eng::ProcessResetHook processReset([] { mInstance.reset(); });
    processReset.Arm();
  }
  return *mInstance;
}

GameLoginLogic::GameLoginLogic() = default;

GameLoginLogic::~GameLoginLogic() = default;

void GameLoginLogic::SetSignInStarter(SignInStarter starter) { mSignInStarter = std::move(starter); }

void GameLoginLogic::SetLogincFinishCallback(FinishCallback onLoginFinish) { mFinishCallback = std::move(onLoginFinish); }

void GameLoginLogic::DoLoginLogic() {
  // A repeated call still runs the finish callback, synchronously, so the caller's chain continues
  // without a second sign-in.
  if (VoManger::instance().blackBoard->isAlreadyLogin) {
    if (mFinishCallback) mFinishCallback();
    return;
  }
  // Through instance(): the reply may come after a new process in tests.
  LoginReplyHandler onReply = [](const pb::GameLoginResponse& reply) {
    GameLoginLogic::instance().OnReceivePlayerLoginResult(reply);
  };
  // A starter set on this instance wins over the static default. The instance's own starter is
  // lost on a process reset, the default is not.
  if (mSignInStarter) {
    mSignInStarter(std::move(onReply));
  } else if (sDefaultSignInStarter) {
    sDefaultSignInStarter(std::move(onReply));
  } else {
    eng::Log::Error("GameLoginLogic: no sign-in is installed");
  }
}

void GameLoginLogic::OnReceivePlayerLoginResult(const pb::GameLoginResponse& reply) {
  if (reply.status() == 0) {
    StartLoginSyncLogic(reply);
    return;
  }
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) {
    eng::Log::Error(std::string("Login: no dialog manager in this scene to show \"") + SERVER_INFO_DIALOG + "\"");
    return;
  }
  // The continuation receives the reply as an argument and captures nothing, so it holds no
  // reference to this call's parameter after the call returns.
  LoginReplyHandler goOn = [](const pb::GameLoginResponse& shown) {
    GameLoginLogic::instance().StartLoginSyncLogic(shown);
  };
  dialogs->PopDialog(SERVER_INFO_DIALOG, reply, std::move(goOn));
}

void GameLoginLogic::StartLoginSyncLogic(const pb::GameLoginResponse& reply) {
  BlackBoardVo& blackBoard = *VoManger::instance().blackBoard;
  if (blackBoard.isAlreadyLogin) {
    // A second sign-in's reply: the account was copied once and the chain has gone on.
    eng::Log::Warning("Login reply after the login was done; ignored");
    return;
  }
  // Tested before the flag is set: with isAlreadyLogin true, the retry's DoLoginLogic would run
  // the finish callback instead of signing in again.
  if (reply.uuid().empty()) {
    eng::Log::Error("Login failed: the reply carries no player id");
    OfferLoginRetry();
    return;
  }
  blackBoard.isAlreadyLogin = true;
  // The profile copy loads the save and the shop copy updates the rows; both precede the callback,
  // so the next start-up step sees the server's values.
  SyncDataFromServer(reply);
  SyncShopMetaList(reply);
  if (mFinishCallback) mFinishCallback();
  eng::Log::Info("Login succeed , player id is : " + MaskedId(VoManger::instance().appVo->playerID));
}

bool GameLoginLogic::SyncDataFromServer(const pb::GameLoginResponse& reply) {
  // Repeated here because this method is public and can be called without StartLoginSyncLogic's
  // check.
  if (reply.uuid().empty()) {
    // Copying it would make the account nobody's, and the next save would carry no owner.
    eng::Log::Error("Login reply carries no player id; the account is left as it is");
    return false;
  }
  // The id must be in place before the load, which reads the save for that player. The AppVo is
  // fetched after the load, so the server's values land on the loaded record and are not
  // overwritten by it.
  GlobalConfig::SetPlayerId(reply.uuid());
  VoManger::LoadOrInitNew();

  AppVo& app = *VoManger::instance().appVo;
  app.boxNum = ToInt(reply.box());
  app.coins = ToInt(reply.coin());
  app.diamond = ToInt(reply.cash());
  app.playerDisplayID = reply.userid();
  app.playerID = reply.uuid();
  app.playerNickName = reply.name();
  // A value of 1 marks a new player; 0 or anything else counts as not brand new.
  app.isNotBrandNew = reply.new_() != 1;
  app.checkInDays = ToInt(reply.sign_status());
  app.isGainBluePrintReward = reply.blueprint_status() != 0;
  app.isGainShareRewardToday = reply.share_status() != 0;
  app.isGainVideoRewardToday = reply.video_status() != 0;

  // Unlocks and items are emptied first, so the reply replaces what the save held. Without this,
  // loaded entries would remain beside the server's.
  app.unlockItemArray = {};
  app.characterUnlockVo = BooleanSwitchVo();
  app.outGameItemVoList = {};
  const MetaItemConfig& items = MetaItemConfig::instance();
  for (const std::string& shopId : reply.unlock()) {
    const MetaShopItem* row = items.GetMetaShopItemByID(shopId);
    // An unlock id with no shop row is skipped without a log, and the rest of the list is still
    // applied.
    if (!row) continue;
    if (row->unlockType == MetaShopItem::UNLOCK_TYPE_ITEM) {
      app.unlockItemArray.push_back(row->unlockMetaID);
    } else if (std::optional<int> hero = ParseHeroIndex(row->unlockMetaID)) {
      // For the other unlock types the meta id is text holding a hero number, so "3" turns on
      // switch 3.
      app.characterUnlockVo.SetSwitch(*hero);
    } else {
      eng::Log::Error("Can't parse unlock metaID " + row->unlockMetaID + " to int");
    }
  }
  for (const pb::Item& entry : reply.bag()) {
    // Every bag entry gets its own stack; two entries with the same id stay two stacks, in the
    // reply's order.
    std::shared_ptr<ItemVo> stack = ItemVo::GetNewOne(entry.id());
    stack->num = ToInt(entry.num());
    app.outGameItemVoList.push_back(std::move(stack));
  }
  app.skilVoList.clear();
  for (const pb::Skill& skill : reply.skill_list()) app.skilVoList.emplace_back(skill.id(), ToInt(skill.level()));

  // Requested after the last field is written, so listeners don't find a half-copied account.
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE);
  return true;
}

void GameLoginLogic::SyncShopMetaList(const pb::GameLoginResponse& reply) {
  // The list holds non-owning pointers to the config's rows. It is cleared first, so a repeated
  // sync doesn't list old rows again, and ids for which no row comes back are left out.
  mMetaItems.clear();
  for (const pb::ShopItem& entry : reply.shop_list()) {
    const MetaShopItem* row = MetaItemConfig::instance().OverwriteShopItemByServer(
        entry.id(), ToInt(entry.buy_type()), entry.display(), ToInt(entry.value()));
    if (row) mMetaItems.push_back(row);
  }
}

void GameLoginLogic::OfferLoginRetry() {
  // The code fills the text's indexed placeholder, so the player sees -111 where the template has
  // it.
  const std::string text =
      RuleText::FormatIndexed(QuillframeFacade::I18N().GetText(GameHttpRequestProxy::NETWORK_ERROR_TEXT_KEY),
                              {std::to_string(ERROR_NO_PLAYER_ID)});
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) {
    eng::Log::Error("Login: no dialog manager in this scene to offer the retry");
    return;
  }
  // Given the named std::function type, since the dialog expects a RetryAction as its second
  // argument and a bare lambda has a type of its own. It looks the instance up when run, not now.
  GameHttpRequestProxy::RetryAction retry = [] { GameLoginLogic::instance().DoLoginLogic(); };
  dialogs->PopDialog(GameHttpRequestProxy::NETWORK_ERROR_DIALOG, text, std::move(retry));
}
