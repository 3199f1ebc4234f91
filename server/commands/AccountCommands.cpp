// 1001 registration and 1007 login with the copy of the account the game
// takes over.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/ServerConfigTables.h"
#include "server/commands/TextRules.h"
#include "server/store/GameStore.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaShopItem.h"
#include "game/net/GameCommandId.h"
#include "game/net/MaskedId.h"
#include "game/net/proto/game_proto.pb.h"

#include <nlohmann/json.hpp>

namespace gs {

namespace {

// Upper bound in bytes, shared by the sign-in id, the device string and Register's openid. Login
// and Register refuse longer values before a login key is built from them.
constexpr std::size_t MAX_SIGN_IN_ID_BYTES = 256;

struct SignIn {
  std::string id;
  std::string name;
};

// The login data: {"id", "name"} of the signed-in user, the name escaped for
// a web address; the desktop test login sends {"userName"} instead.
std::optional<SignIn> ReadSignIn(std::string_view data, std::size_t maxNameBytes) {
  // With exceptions switched off, bad JSON comes back as a discarded value. Login can then answer
  // BAD_ARGUMENT; a thrown parse error would reach the dispatcher and become SERVER_FAILURE.
  const auto json = nlohmann::json::parse(data, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  SignIn signIn;
  // A member of the wrong type counts as absent, so {"id": 5, "userName": "a"} is read as a
  // desktop test login.
  auto text = [&](const char* key) -> std::optional<std::string> {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  if (auto id = text("id")) {
    signIn.id = *id;
    // A sign-in without a name is still accepted, with an empty one. Decoding comes before the
    // length check below, so the limit counts decoded bytes: "%20" takes one, not three.
    signIn.name = TextRules::UrlDecode(text("name").value_or(""));
  } else if (auto userName = text("userName")) {
    signIn.id = *userName;
    signIn.name = *userName;
  } else {
    return std::nullopt;
  }
  // An empty id would give all such sign-ins of a channel the same login key, and so the same
  // account.
  if (signIn.id.empty() || signIn.id.size() > MAX_SIGN_IN_ID_BYTES) return std::nullopt;
  // The encoding can only be judged on the decoded name, because escapes may yield bytes that are
  // not UTF-8.
  if (signIn.name.size() > maxNameBytes || !TextRules::IsValidUtf8(signIn.name)) return std::nullopt;
  return signIn;
}

// Copies the account into the reply: balances and flags from the row in memory, unlocks, items and
// skills from the store by account id. The caller must have finished changing the row, or the
// reply shows old values.
void FillLoginReply(CommandContext& context, const AccountRow& account, pb::GameLoginResponse& reply) {
  AccountStore& accounts = context.store.accounts();
  const ServerSettings& settings = context.settings;
  const std::int64_t today = settings.DayNumber(context.now);
  reply.set_status(settings.loginStatus);
  reply.set_notice(settings.loginNotice);
  reply.set_link(settings.loginLink);
  reply.set_uuid(account.uuid);
  reply.set_userid(account.displayId);
  reply.set_name(account.name);
  reply.set_cash(static_cast<std::uint32_t>(account.diamonds));
  reply.set_box(static_cast<std::uint32_t>(account.boxes));
  reply.set_coin(static_cast<std::uint32_t>(account.coins));
  for (const std::string& shopId : accounts.Unlocks(account.id)) reply.add_unlock(shopId);
  for (const StoreItem& item : accounts.Items(account.id)) {
    pb::Item* entry = reply.add_bag();
    entry->set_id(item.id);
    entry->set_num(static_cast<std::uint32_t>(item.num));
  }
  for (const MetaShopItem& row : context.tables.ShopRows()) {
    pb::ShopItem* entry = reply.add_shop_list();
    entry->set_id(row.ID);
    entry->set_buy_type(static_cast<std::uint32_t>(row.buyType));
    entry->set_value(static_cast<std::uint32_t>(row.diamondCostNum));
    // Without a price text the diamond cost itself is shown, so a cost of 30 gives "30".
    entry->set_display(row.priceString.empty() ? std::to_string(row.diamondCostNum) : row.priceString);
  }
  // Brand new until a first run has begun: the game then plays the opening
  // film and starts one at once.
  reply.set_new_(account.runsBegun == 0 ? 1 : 0);
  for (const StoreSkill& skill : accounts.Skills(account.id)) {
    pb::Skill* entry = reply.add_skill_list();
    entry->set_id(skill.id);
    entry->set_level(static_cast<std::uint32_t>(skill.level));
  }
  // Login counts today's check-in before this runs, so the number already includes today.
  reply.set_sign_status(static_cast<std::uint32_t>(account.checkInDays));
  // The stored day is optional: an account that never took the reward has none, which equals no
  // day and gives 0. The flag falls back to 0 by itself once the day number moves on.
  reply.set_video_status(account.videoRewardDay == today ? 1 : 0);
  reply.set_share_status(account.shareRewardDay == today ? 1 : 0);
  reply.set_blueprint_status(account.blueprintTaken ? 1 : 0);
}

// Finds or creates the account for the sign-in, counts the check-in, saves the row and answers
// with a full copy. It leaves replyAccountId unset, which is what keeps the dispatcher from
// storing the reply.
CommandResult Login(CommandContext& context, std::string_view payload) {
  std::optional<pb::GameLoginRequest> request = ParsePayload<pb::GameLoginRequest>(payload);
  if (!request) return CommandResult::Error(ServerErrorCode::BAD_PAYLOAD);
  std::optional<SignIn> signIn = ReadSignIn(request->data(), context.settings.maxNameBytes);
  if (!signIn || request->device().size() > MAX_SIGN_IN_ID_BYTES) {
    return CommandResult::Error(ServerErrorCode::BAD_ARGUMENT);
  }
  // The channel is part of the key, so the same id arriving through two channels belongs to two
  // accounts: channel "a" with id "7" gives "a:7".
  const std::string loginKey = request->channel() + ":" + signIn->id;
  AccountStore& accounts = context.store.accounts();
  std::optional<AccountRow> account = accounts.FindByLoginKey(loginKey);
  if (!account) {
    account = accounts.Create(loginKey, signIn->name, request->device(), context.settings.newAccount, context.now);
    eng::Log::Info("[server] new account " + MaskedId(account->uuid) + " for a " +
                   (request->channel().empty() ? std::string("channel-less") : request->channel()) + " sign-in");
  }
  context.maskedPlayer = MaskedId(account->uuid);
  // No stored reply for a login: every launch of the game sends the same
  // login frame with the same number, so a retry cannot be told from a new
  // process. The login is safe to run again instead, and as the first
  // request of a process (which numbers from 1 again) it drops the replies
  // the earlier process left.
  context.store.replies().ForgetAccount(account->id);
  // This cutoff takes no account, so replies past the keeping time go whoever owns them; with the
  // default setting that is seven days.
  context.store.replies().ForgetOlderThan(context.now - context.settings.replyKeepSeconds);

  const std::int64_t today = context.settings.DayNumber(context.now);
  // Counts days with a login, not logins, and a gap does not reset the count: logins on days 10,
  // 10 and 14 add two in all. Daily compares this count with blueprintCheckInDays.
  if (account->lastCheckInDay != today) {
    account->checkInDays += 1;
    account->lastCheckInDay = today;
  }
  // Only an empty name is filled in; a name the account already has survives a different one in
  // the sign-in.
  if (account->name.empty()) account->name = signIn->name;
  account->device = request->device();
  account->lastLoginAt = context.now;
  accounts.Update(*account);

  pb::GameLoginResponse reply;
  FillLoginReply(context, *account, reply);
  return Reply(ServerErrorCode::OK, reply);
}

// Login type 0 creates an account on each run, with no login key to find it by later. Other types
// look the key up first, so repeating the request returns the same uuid: type 2 with openid "abc"
// uses "register:2:abc".
std::int16_t Register(CommandContext& context, const pb::RegisterRequest& request, pb::RegisterResponse& reply) {
  if (request.name().size() > context.settings.maxNameBytes || request.openid().size() > MAX_SIGN_IN_ID_BYTES) {
    return ServerErrorCode::BAD_ARGUMENT;
  }
  AccountStore& accounts = context.store.accounts();
  std::optional<AccountRow> account;
  if (request.login_type() == 0) {
    account = accounts.Create(std::nullopt, request.name(), {}, context.settings.newAccount, context.now);
  } else {
    // Checked before the key is built, since requests of one type without an openid would
    // otherwise all share an account.
    if (request.openid().empty()) return ServerErrorCode::BAD_ARGUMENT;
    const std::string loginKey = "register:" + std::to_string(request.login_type()) + ":" + request.openid();
    account = accounts.FindByLoginKey(loginKey);
    if (!account) account = accounts.Create(loginKey, request.name(), {}, context.settings.newAccount, context.now);
  }
  context.maskedPlayer = MaskedId(account->uuid);
  reply.set_uuid(account->uuid);
  return ServerErrorCode::OK;
}

}  // namespace

void RegisterAccountCommands(CommandTable& table) {
  table.Add(GameCommandId::REGISTER, OpenCommand<pb::RegisterRequest, pb::RegisterResponse>(Register));
  // Login is added without the OpenCommand wrapper because it already has a handler's signature:
  // it parses the payload and builds the CommandResult itself.
  table.Add(GameCommandId::GAME_LOGIN, Login);
}

}  // namespace gs
