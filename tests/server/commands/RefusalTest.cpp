#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using gs::ServerErrorCode;
using zs::test::CommandHarness;

// One refused request: what the store holds first, the frame, the expected code.
struct Refusal {
  const char* name;
  std::function<void(CommandHarness&, const std::string& uuid)> setUp;
  std::function<std::string(const std::string& uuid)> frame;
  std::int16_t code;
};

template <class Request>
std::string Frame(std::int16_t command, const Request& request) {
  return GameFrameCodec::EncodeRequest(command, request.SerializeAsString(), 77);
}

std::string Consume(const std::string& uuid, std::uint32_t type, const std::string& id) {
  pb::GameConsumeRequest r;
  r.set_uuid(uuid);
  r.set_shop_type(type);
  r.set_shop_item(id);
  return Frame(GameCommandId::GAME_CONSUME, r);
}

std::string Begin(const std::string& uuid, std::vector<std::pair<std::string, std::uint32_t>> items) {
  pb::GameBeginRequest r;
  r.set_uuid(uuid);
  for (const auto& [id, num] : items) {
    pb::Item* item = r.add_use();
    item->set_id(id);
    item->set_num(num);
  }
  return Frame(GameCommandId::GAME_BEGIN, r);
}

std::string End(const std::string& uuid, std::int32_t time, std::uint32_t box, std::uint32_t coin) {
  pb::GameEndRequest r;
  r.set_uuid(uuid);
  r.set_time(time);
  r.set_box(box);
  r.set_coin(coin);
  return Frame(GameCommandId::GAME_END, r);
}

std::string Revive(const std::string& uuid, std::uint32_t cash) {
  pb::GameReviveRequest r;
  r.set_uuid(uuid);
  r.set_cash(cash);
  return Frame(GameCommandId::GAME_REVIVE, r);
}

template <class Request>
std::string UuidOnly(std::int16_t command, const std::string& uuid) {
  Request r;
  r.set_uuid(uuid);
  return Frame(command, r);
}

std::string UnlockRoom(const std::string& uuid, std::uint32_t room) {
  pb::HomeRoomUnlockRequest r;
  r.set_uuid(uuid);
  r.set_id(room);
  return Frame(GameCommandId::HOME_ROOM_UNLOCK, r);
}

std::string LevelUp(const std::string& uuid, const std::string& id) {
  pb::LevelUpSkillRequest r;
  r.set_uuid(uuid);
  r.set_id(id);
  return Frame(GameCommandId::LEVEL_UP_SKILL, r);
}

std::string Daily(const std::string& uuid, std::uint32_t type) {
  pb::DailyRequest r;
  r.set_uuid(uuid);
  r.set_daily_type(type);
  return Frame(GameCommandId::DAILY, r);
}

void Nothing(CommandHarness&, const std::string&) {}

void Rich(CommandHarness& h, const std::string& uuid) { h.Give(uuid, 100000, 100000, 5); }

void RichInARun(CommandHarness& h, const std::string& uuid) {
  Rich(h, uuid);
  h.store().runs().Begin(h.Account(uuid).id, h.now());
}

const Refusal REFUSALS[] = {
    {"frame shorter than a header", Nothing, [](auto&) { return std::string("\x13\x04\x00", 3); },
     ServerErrorCode::MALFORMED_FRAME},
    {"payload length beyond the frame",
     Nothing, [](auto& u) { std::string f = Consume(u, 2, "Item6001"); f[2] = '\x7f'; return f; },
     ServerErrorCode::MALFORMED_FRAME},
    {"negative payload length",
     Nothing, [](auto& u) { std::string f = Consume(u, 2, "Item6001"); f[5] = '\xff'; return f; },
     ServerErrorCode::MALFORMED_FRAME},
    {"bytes after the request number", Nothing, [](auto& u) { return Consume(u, 2, "Item6001") + "x"; },
     ServerErrorCode::MALFORMED_FRAME},
    {"a vault room that does not exist", Rich, [](auto& u) { return UnlockRoom(u, 99); },
     ServerErrorCode::BAD_ARGUMENT},
    {"the client-decided box opening", Rich,
     [](auto& u) { return UuidOnly<pb::GameOpenBoxRequest>(GameCommandId::GAME_OPEN_BOX, u); },
     ServerErrorCode::UNKNOWN_COMMAND},
    {"an id that names nothing", Rich, [](auto&) { return GameFrameCodec::EncodeRequest(1002, "", 1); },
     ServerErrorCode::UNKNOWN_COMMAND},
    {"a payload that is no message", Rich,
     [](auto&) { return GameFrameCodec::EncodeRequest(GameCommandId::GAME_CONSUME, "\x0a\x7f\x01", 1); },
     ServerErrorCode::BAD_PAYLOAD},
    {"a player id that names no account", Rich,
     [](auto&) { return Consume("ffffffffffffffffffffffffffffffff", 2, "Item6001"); }, ServerErrorCode::UNKNOWN_PLAYER},
    {"no player id", Rich, [](auto&) { return Consume("", 2, "Item6001"); }, ServerErrorCode::UNKNOWN_PLAYER},
    {"a hero without the diamonds", Nothing, [](auto& u) { return Consume(u, 1, "ShopItem017"); },
     ServerErrorCode::NOT_ENOUGH_DIAMONDS},
    {"a hero already unlocked",
     [](CommandHarness& h, const std::string& u) {
       Rich(h, u);
       h.store().accounts().AddUnlock(h.Account(u).id, "ShopItem017");
     },
     [](auto& u) { return Consume(u, 1, "ShopItem017"); }, ServerErrorCode::NOT_ALLOWED},
    {"a supply pack outside a run", Rich, [](auto& u) { return Consume(u, 1, "ShopItem002"); },
     ServerErrorCode::NOT_ALLOWED},
    {"a supply pack over its limit",
     [](CommandHarness& h, const std::string& u) {
       RichInARun(h, u);
       h.store().runs().AddPurchase(h.Account(u).id, "ShopItem002");
     },
     [](auto& u) { return Consume(u, 1, "ShopItem002"); }, ServerErrorCode::NOT_ALLOWED},
    {"a tool not in stock", Rich, [](auto& u) { return Begin(u, {{"Item6001", 1}}); },
     ServerErrorCode::NOT_ENOUGH_ITEMS},
    {"the second tool not in stock",
     [](CommandHarness& h, const std::string& u) { h.GiveItem(u, "Item6001", 1); },
     [](auto& u) { return Begin(u, {{"Item6001", 1}, {"Item6006", 1}}); }, ServerErrorCode::NOT_ENOUGH_ITEMS},
    {"an item that is no tool",
     [](CommandHarness& h, const std::string& u) { h.GiveItem(u, "Item5001", 1); },
     [](auto& u) { return Begin(u, {{"Item5001", 1}}); }, ServerErrorCode::BAD_ARGUMENT},
    {"four tools into a run",
     [](CommandHarness& h, const std::string& u) { h.GiveItem(u, "Item6001", 4); },
     [](auto& u) { return Begin(u, {{"Item6001", 4}}); }, ServerErrorCode::BAD_ARGUMENT},
    {"an end without a run", Rich, [](auto& u) { return End(u, 0, 0, 0); }, ServerErrorCode::NOT_ALLOWED},
    {"an end with too many boxes", RichInARun, [](auto& u) { return End(u, 86400 * 12, 4, 0); },
     ServerErrorCode::BAD_ARGUMENT},
    {"a rebirth without a run", Rich, [](auto& u) { return Revive(u, 100); }, ServerErrorCode::NOT_ALLOWED},
    {"a rebirth at no price of the table", RichInARun, [](auto& u) { return Revive(u, 1); },
     ServerErrorCode::BAD_ARGUMENT},
    {"a rebirth without the diamonds",
     [](CommandHarness& h, const std::string& u) {
       RichInARun(h, u);
       h.Give(u, 0, 99, 0);
     },
     [](auto& u) { return Revive(u, 100); }, ServerErrorCode::NOT_ENOUGH_DIAMONDS},
    {"a box without boxes", Nothing,
     [](auto& u) { return UuidOnly<pb::OpenBoxNewRequest>(GameCommandId::OPEN_BOX_NEW, u); },
     ServerErrorCode::NOT_ENOUGH_ITEMS},
    {"chips to coins that were never paid", Rich,
     [](auto& u) {
       pb::ChangeCoinRequest r;
       r.set_uuid(u);
       pb::Item* item = r.add_change_item();
       item->set_id("Skill02");
       item->set_num(1);
       return Frame(GameCommandId::CHANGE_COIN, r);
     },
     ServerErrorCode::NOT_ALLOWED},
    {"a level-up without chips",
     [](CommandHarness& h, const std::string& u) { h.store().accounts().SetSkillLevel(h.Account(u).id, "Skill02", 1); },
     [](auto& u) { return LevelUp(u, "Skill02"); }, ServerErrorCode::NOT_ENOUGH_ITEMS},
    {"the blueprint before seven check-ins", Rich, [](auto& u) { return Daily(u, 1); }, ServerErrorCode::NOT_ALLOWED},
    {"an advert reward too soon",
     [](CommandHarness& h, const std::string& u) {
       gs::AccountRow a = h.Account(u);
       a.lastAdRewardAt = h.now() - 10;
       h.store().accounts().Update(a);
     },
     [](auto& u) { return UuidOnly<pb::GameAdItemRequest>(GameCommandId::GAME_AD_ITEM, u); },
     ServerErrorCode::NOT_ALLOWED},
};

TEST(RefusalTest, ARefusedRequestGetsItsCodeAndChangesNothing) {
  for (const Refusal& refusal : REFUSALS) {
    CommandHarness harness;
    const std::string uuid = harness.Login();
    refusal.setUp(harness, uuid);
    const std::string before = zs::test::DumpStore(harness.store());
    const GameFrameCodec::Reply reply = harness.SendFrame(refusal.frame(uuid));
    EXPECT_EQ(reply.status, GameFrameCodec::Reply::Status::ServerError) << refusal.name;
    EXPECT_EQ(reply.errorCode, refusal.code) << refusal.name;
    EXPECT_EQ(zs::test::DumpStore(harness.store()), before) << refusal.name;
  }
}

TEST(RefusalTest, ARefusalAfterAPartialChangeRollsItBack) {
  // The first tool is taken from the stock before the second is found
  // missing; the store must show neither.
  CommandHarness harness;
  const std::string uuid = harness.Login();
  harness.GiveItem(uuid, "Item6001", 1);
  ASSERT_EQ(harness.SendFrame(Begin(uuid, {{"Item6001", 1}, {"Item6006", 1}})).errorCode,
            ServerErrorCode::NOT_ENOUGH_ITEMS);
  EXPECT_EQ(harness.store().accounts().ItemCount(harness.Account(uuid).id, "Item6001"), 1);
  EXPECT_FALSE(harness.store().runs().Find(harness.Account(uuid).id));
}

}  // namespace
