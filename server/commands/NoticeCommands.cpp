// 1006 the announcement and 1014 gift codes.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/TextRules.h"
#include "server/store/GameStore.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

namespace gs {

namespace {

// The statuses the game's gift-code dialog knows.
constexpr std::uint32_t CODE_GRANTED = 0;
// The dialog tells an unknown code apart from a spent one, so each refusal has its own value.
// These go into the reply's status, while the handler itself returns ServerErrorCode::OK.
constexpr std::uint32_t CODE_INVALID = 1;
constexpr std::uint32_t CODE_ALREADY_USED = 2;

// Tries the requested language first, then the fallback language from the settings. With neither
// stored the reply is still OK and carries an empty text, so a missing announcement is not an
// error for the game.
std::int16_t Notice(CommandContext& context, const pb::NoticeRequest& request, pb::NoticeResponse& reply) {
  NoticeStore& notices = context.store.notices();
  std::optional<std::string> content = notices.Get(request.language());
  if (!content) content = notices.Get(context.settings.fallbackNoticeLanguage);
  reply.set_content(content.value_or(""));
  return ServerErrorCode::OK;
}

// A refused code is a successful reply with its status: the game words the
// refusal itself.
std::int16_t RedeemCode(CommandContext& context, AccountRow& account, const pb::CDKeyRequest& request,
                        pb::CDKeyResponse& reply) {
  // The trimmed code is a view into the request's string, so it is valid only as long as the
  // request is.
  const std::string_view code = TextRules::Trim(request.cdkey());
  GiftCodeStore& codes = context.store.giftCodes();
  std::optional<GiftCode> gift;
  // Blank and overlong input skips the lookup and ends as CODE_INVALID, the same answer as a code
  // that is not found.
  if (!code.empty() && code.size() <= context.settings.maxGiftCodeBytes) gift = codes.Find(code);
  if (!gift) {
    reply.set_status(CODE_INVALID);
    return ServerErrorCode::OK;
  }
  // One status covers two cases: this account has used the code, or its uses are spent. A maxUses
  // of 0 means no limit; with maxUses 100 the account that finds uses at 99 still gets the gift,
  // the next one does not.
  if (codes.HasRedeemed(gift->code, account.id) || (gift->maxUses > 0 && gift->uses >= gift->maxUses)) {
    reply.set_status(CODE_ALREADY_USED);
    return ServerErrorCode::OK;
  }
  // Boxes and coins are fields of the account row and need the Update below, while the items are
  // added through the store under the account's id.
  account.boxes += gift->boxes;
  account.coins += gift->coins;
  context.store.accounts().Update(account);
  for (const StoreItem& item : gift->items) context.store.accounts().AddItem(account.id, item.id, item.num);
  // Recording the use is what HasRedeemed asks about on the next attempt, so a grant must not
  // leave without it.
  codes.Redeem(gift->code, account.id, context.now);

  reply.set_status(CODE_GRANTED);
  reply.set_box(static_cast<std::uint32_t>(gift->boxes));
  reply.set_coin(static_cast<std::uint32_t>(gift->coins));
  for (const StoreItem& item : gift->items) {
    pb::Item* entry = reply.add_gift();
    entry->set_id(item.id);
    entry->set_num(static_cast<std::uint32_t>(item.num));
  }
  return ServerErrorCode::OK;
}

}  // namespace

// The announcement is an open command whose handler gets no account. Gift codes need the player's
// account row, hence the other wrapper.
void RegisterNoticeCommands(CommandTable& table) {
  table.Add(GameCommandId::NOTICE, OpenCommand<pb::NoticeRequest, pb::NoticeResponse>(Notice));
  table.Add(GameCommandId::CD_KEY, PlayerCommand<pb::CDKeyRequest, pb::CDKeyResponse>(RedeemCode));
}

}  // namespace gs
