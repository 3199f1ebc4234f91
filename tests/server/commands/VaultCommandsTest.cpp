/*
 * Drives the vault commands through the in-process harness and checks both the replies and the
 * stored rows. The fixture logs in one account, sets its counters straight in the store, moves the
 * harness clock by hand and sends requests through one helper that adds the account's uuid. Two
 * kinds of refusal are kept apart: a vault status inside a good reply, and an error code in place
 * of one. State builds up within a test, so the order of calls matters, and the sums carry over
 * from step to step.
 */
#include "tests/server/ServerTestSupport.h"

#include "server/commands/VaultStatus.h"
#include "server/store/VaultStore.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using gs::ServerErrorCode;
using gs::VaultStatus;
using zs::test::CommandHarness;

// Vault rows and account rows, without the stored replies.
std::string DumpVault(CommandHarness& harness) {
  std::string dump;
  // The tables that can hold several rows of one vault are sorted, so equal contents give equal
  // text and two dumps can be compared as strings.
  for (const char* sql : {"SELECT * FROM accounts", "SELECT * FROM vaults", "SELECT * FROM vault_items ORDER BY seq",
                          "SELECT * FROM vault_rooms ORDER BY room_id", "SELECT * FROM vault_hired ORDER BY npc"}) {
    dump += std::string(sql) + "\n";
    auto query = harness.store().db().Prepare(sql);
    while (query->Step()) {
      for (int column = 0; column < query->ColumnCount(); ++column) dump += query->Text(column) + "|";
      dump += "\n";
    }
  }
  return dump;
}

// The shipped vault tables: level 1 makes 60 power an hour into a room of
// 200 and has the workers NPC01 and NPC02; level 2 costs 150. Room 5 (open
// from level 1, repair 150) turns 20 power into 3 Item1001 in 60 s; room 6
// opens from level 2. Hiring at level 1, group 11, asks for 2 Item1001 and
// gives 10 hearts.
class VaultCommandsTest : public ::testing::Test {
 protected:
  // The order of these three fields matters: C++ initialises members as declared, and the login
  // needs the harness while the account lookup needs the uuid.
  CommandHarness mHarness;
  std::string mUuid = mHarness.Login();
  std::int64_t mId = mHarness.Account(mUuid).id;

  // Builds a store over the harness's own database at each call, so the tests read the same rows
  // that the commands write.
  gs::VaultStore Vault() { return gs::VaultStore(mHarness.store().db()); }

  // Stores the vault with these counters (a new vault the first time).
  void SetVault(std::int64_t electric, std::int64_t heart = 0, std::int64_t level = 1) {
    gs::VaultStore vault = Vault();
    // A row that exists keeps its other columns, powerSince and box among them. A second call in a
    // test therefore leaves the power clock running, which the level-up test needs for its 30
    // earlier units.
    gs::VaultRow row = vault.Find(mId).value_or(gs::VaultRow{mId, 1, 0, 0, 0, 0, mHarness.now()});
    row.electric = electric;
    row.heart = heart;
    row.level = level;
    if (vault.Find(mId)) vault.Update(row);
    else vault.Insert(row);
  }

  // Takes the request by value, so it can add the uuid to its own copy. Error code 0 says only
  // that the command was answered; the reply may still hold a refusing status, which is left to
  // the caller. A request that should end in an error code has to go through mHarness.Send
  // instead.
  template <class Reply, class Request>
  Reply Ok(std::int16_t command, Request request) {
    request.set_uuid(mUuid);
    auto result = mHarness.Send<Reply>(command, request);
    EXPECT_EQ(result.errorCode, 0);
    return result.reply;
  }
  pb::HomeInfoResponse Info() { return Ok<pb::HomeInfoResponse>(GameCommandId::HOME_INFO, pb::HomeInfoRequest()); }
  pb::HomeElectricFinishResponse Collect() {
    return Ok<pb::HomeElectricFinishResponse>(GameCommandId::HOME_ELECTRIC_FINISH, pb::HomeElectricFinishRequest());
  }
  pb::HomeElectricLevelUpResponse LevelUp(std::uint32_t level) {
    pb::HomeElectricLevelUpRequest r;
    r.set_level(level);
    return Ok<pb::HomeElectricLevelUpResponse>(GameCommandId::HOME_ELECTRIC_LEVEL_UP, r);
  }
  pb::HomeRoomUnlockResponse Unlock(std::uint32_t room) {
    pb::HomeRoomUnlockRequest r;
    r.set_id(room);
    return Ok<pb::HomeRoomUnlockResponse>(GameCommandId::HOME_ROOM_UNLOCK, r);
  }
  pb::HomeRoomBeginResponse Begin(std::uint32_t room, const std::string& npc) {
    pb::HomeRoomBeginRequest r;
    r.set_room(room);
    r.set_npc(npc);
    return Ok<pb::HomeRoomBeginResponse>(GameCommandId::HOME_ROOM_BEGIN, r);
  }
  pb::HomeRoomFinishResponse Finish(std::uint32_t room) {
    pb::HomeRoomFinishRequest r;
    r.set_room(room);
    return Ok<pb::HomeRoomFinishResponse>(GameCommandId::HOME_ROOM_FINISH, r);
  }
  // The group number travels in the request's task field, and it is looked up together with the
  // level: group 11 belongs to level 1.
  pb::HomeNPCTaskResponse Hire(const std::string& npc, std::uint32_t level, std::uint32_t group) {
    pb::HomeNPCTaskRequest r;
    r.set_npc(npc);
    r.set_level(level);
    r.set_task(group);
    return Ok<pb::HomeNPCTaskResponse>(GameCommandId::HOME_NPC_TASK, r);
  }
  pb::HomeExchangeResponse Exchange() {
    return Ok<pb::HomeExchangeResponse>(GameCommandId::HOME_EXCHANGE, pb::HomeExchangeRequest());
  }
};

// The vault is made by the read itself: no row is stored before the first Info.
TEST_F(VaultCommandsTest, TheFirstVisitMakesAVaultWithTheFirstTwoRoomsOpen) {
  const pb::HomeInfoResponse info = Info();
  EXPECT_EQ(info.level(), 1u);
  EXPECT_EQ(info.electric(), 0u);
  EXPECT_EQ(info.box(), 0u);
  ASSERT_EQ(info.room_size(), 2);
  EXPECT_EQ(info.room(0).id(), 1u);
  EXPECT_EQ(info.room(1).id(), 2u);
  ASSERT_EQ(info.player_size(), 1);
  EXPECT_EQ(info.player(0), "Player01");
  EXPECT_EQ(info.waiting_size(), 0);
  ASSERT_TRUE(Vault().Find(mId).has_value());
  EXPECT_EQ(Vault().Find(mId)->powerSince, CommandHarness::START_TIME);  // the power room fills from now
  mHarness.AdvanceSeconds(7200);
  const std::string before = DumpVault(mHarness);
  // 7200 s at 60 an hour give 120, still below the room's 200. The amount is worked out from
  // powerSince when asked for, so no row has to change as time passes.
  EXPECT_EQ(Info().curr_electric(), 120u);
  EXPECT_EQ(DumpVault(mHarness), before);  // a later read stores nothing
}

TEST_F(VaultCommandsTest, PowerFillsByTheServerClockUpToTheRoomsVolumeAndKeepsPartMinutes) {
  // This first visit stores the vault and starts its clock; the SetVault after it only updates the
  // row.
  Info();
  SetVault(0);
  mHarness.AdvanceSeconds(3600);
  EXPECT_EQ(Info().curr_electric(), 60u);
  mHarness.AdvanceSeconds(90);  // 1.5 more units: one counts, the half stays on the clock
  pb::HomeElectricFinishResponse collected = Collect();
  EXPECT_EQ(collected.status(), VaultStatus::OK);
  // 3690 s make 61.5 units. 61 are paid out, and the clock moves on by 3660 s rather than to now,
  // which leaves 30 s towards the next unit.
  EXPECT_EQ(collected.get(), 61u);
  EXPECT_EQ(collected.electric(), 61u);
  EXPECT_EQ(Info().curr_electric(), 0u);
  mHarness.AdvanceSeconds(30);  // with the half minute kept: one more unit
  EXPECT_EQ(Info().curr_electric(), 1u);
  mHarness.AdvanceSeconds(10 * 3600);
  EXPECT_EQ(Info().curr_electric(), 200u);  // the room is full
  // 61 in stock and a full room of 200 make 261. Ten hours would have made 600, but what goes over
  // the volume is lost, so the next collect finds nothing.
  EXPECT_EQ(Collect().electric(), 261u);
  EXPECT_EQ(Collect().status(), VaultStatus::NOT_NOW);  // nothing left to collect
}

TEST_F(VaultCommandsTest, ALevelUpTakesTheNextLevelsPriceAndCountsEarlierPowerAtTheOldRate) {
  SetVault(149);
  mHarness.AdvanceSeconds(1800);  // 30 units at 60 an hour
  // The room holds 30 units by now, and 149 + 30 would cover the price of 150. The refusal shows
  // that only collected power pays.
  EXPECT_EQ(LevelUp(2).status(), VaultStatus::NOT_ENOUGH);
  EXPECT_EQ(LevelUp(3).status(), VaultStatus::STALE);  // the client may name only the next level
  SetVault(160);
  const pb::HomeElectricLevelUpResponse up = LevelUp(2);
  EXPECT_EQ(up.status(), VaultStatus::OK);
  EXPECT_EQ(up.level(), 2u);
  EXPECT_EQ(up.use(), 150u);
  // 160 less the price of 150. The 30 units waiting in the room are not added here; they show up
  // in the next read.
  EXPECT_EQ(up.electric(), 10u);
  mHarness.AdvanceSeconds(3600);  // now 90 an hour
  // 30 units from the half hour at level 1 and 90 from the hour at level 2. At the new rate for
  // the whole time it would be 135.
  EXPECT_EQ(Info().curr_electric(), 120u);
}

TEST_F(VaultCommandsTest, TheTopLevelGoesNoHigher) {
  // With this much power the price cannot be the reason for the refusal, so NOT_NOW comes from
  // level 10 being the last.
  SetVault(100000, 0, 10);
  EXPECT_EQ(LevelUp(11).status(), VaultStatus::NOT_NOW);
  EXPECT_EQ(Vault().Find(mId)->level, 10);
}

TEST_F(VaultCommandsTest, ARoomUnlocksOnceFromItsLevelAndARefusalStillReportsThePower) {
  SetVault(140);
  pb::HomeRoomUnlockResponse refused = Unlock(5);
  EXPECT_EQ(refused.status(), VaultStatus::NOT_ENOUGH);
  EXPECT_EQ(refused.electric(), 140u);
  EXPECT_EQ(Unlock(6).status(), VaultStatus::NOT_NOW);  // from level 2 only
  SetVault(400);
  const pb::HomeRoomUnlockResponse unlocked = Unlock(5);
  EXPECT_EQ(unlocked.status(), VaultStatus::OK);
  // 400 less the repair price of 150.
  EXPECT_EQ(unlocked.electric(), 250u);
  EXPECT_EQ(Unlock(5).status(), VaultStatus::NOT_NOW);
  // The two rooms open from the start, and room 5.
  EXPECT_EQ(Info().room_size(), 3);
  pb::HomeRoomUnlockRequest unknown;
  unknown.set_uuid(mUuid);
  unknown.set_id(99);
  // A room the tables do not know is a bad request, not a refusal of the game, so it ends in an
  // error code and is sent without the helper.
  EXPECT_EQ(mHarness.Send<pb::HomeRoomUnlockResponse>(GameCommandId::HOME_ROOM_UNLOCK, unknown).errorCode,
            ServerErrorCode::BAD_ARGUMENT);
}

TEST_F(VaultCommandsTest, AJobRunsForTheRoomsTimeAndItsProductGoesToTheStorehouse) {
  SetVault(400);
  ASSERT_EQ(Unlock(5).status(), VaultStatus::OK);
  const pb::HomeRoomBeginResponse begun = Begin(5, "Player01");
  ASSERT_EQ(begun.status(), VaultStatus::OK);
  EXPECT_EQ(begun.countdown(), 60u);
  EXPECT_EQ(begun.use(), 20u);
  // 400 less 150 for the repair leaves 250, and the job takes its 20 at the start, not at the
  // finish.
  EXPECT_EQ(begun.electric(), 230u);
  EXPECT_EQ(begun.use_item_size(), 0);
  EXPECT_EQ(Begin(5, "Player01").status(), VaultStatus::NOT_NOW);  // the room works already
  mHarness.AdvanceSeconds(59);
  // Index 2 is the third open room, which is room 5 after rooms 1 and 2. One second before the end
  // the job still counts as running, and the finish is refused.
  EXPECT_EQ(Info().room(2).countdown(), 1u);
  EXPECT_EQ(Finish(5).status(), VaultStatus::NOT_NOW);
  mHarness.AdvanceSeconds(1);
  // At exactly 60 s the job is done, yet worker and product stay in the room until they are
  // collected.
  const pb::HomeInfoResponse done = Info();
  EXPECT_EQ(done.room(2).npc(), "Player01");
  EXPECT_EQ(done.room(2).status(), 2u);
  const pb::HomeRoomFinishResponse finished = Finish(5);
  ASSERT_EQ(finished.status(), VaultStatus::OK);
  ASSERT_EQ(finished.get_item_size(), 1);
  EXPECT_EQ(finished.get_item(0).id(), "Item1001");
  EXPECT_EQ(finished.get_item(0).num(), 3u);
  // The storehouse held nothing before, so the 3 made by the job are all there is.
  EXPECT_EQ(Vault().Items(mId), (std::vector<gs::StoreItem>{{"Item1001", 3}}));
  EXPECT_EQ(Finish(5).status(), VaultStatus::NOT_NOW);  // collected once
  EXPECT_TRUE(Info().room(2).npc().empty());
}

TEST_F(VaultCommandsTest, OnlyAnIdleHiredWorkerOfTheVaultCanWork) {
  SetVault(400);
  ASSERT_EQ(Unlock(5).status(), VaultStatus::OK);
  EXPECT_EQ(Begin(5, "NPC01").status(), VaultStatus::NOT_NOW);  // not hired
  EXPECT_EQ(Begin(5, "NPC03").status(), VaultStatus::NOT_NOW);  // not a worker of level 1
  // A fresh vault lists Player01 as its one player, so another player's name is refused like a
  // worker who was not hired.
  EXPECT_EQ(Begin(5, "Player02").status(), VaultStatus::NOT_NOW);
  // Exactly the price of group 11, so the hire below can be paid.
  Vault().AddItem(mId, "Item1001", 2);
  const pb::HomeNPCTaskResponse hired = Hire("NPC01", 1, 11);
  ASSERT_EQ(hired.status(), VaultStatus::OK);
  EXPECT_EQ(hired.result(), 1u);
  EXPECT_EQ(hired.heart(), 10u);
  // The waiting list holds hired workers who are free for a job. One hire covers one job: after
  // the finish below the list is empty again.
  EXPECT_EQ(Info().waiting(0), "NPC01");
  ASSERT_EQ(Begin(5, "NPC01").status(), VaultStatus::OK);
  mHarness.AdvanceSeconds(60);
  ASSERT_EQ(Finish(5).status(), VaultStatus::OK);
  EXPECT_EQ(Info().waiting_size(), 0);  // back in the hiring line for its next job
}

TEST_F(VaultCommandsTest, AHirePaysTheTablesNeedsOfALevelNotAboveTheVaults) {
  // One piece is short of the two that group 11 asks for. The four added further down join it,
  // which makes five.
  Vault().AddItem(mId, "Item1001", 1);
  EXPECT_EQ(Hire("NPC01", 1, 11).status(), VaultStatus::NOT_ENOUGH);
  Vault().AddItem(mId, "Item1001", 4);
  // Sent without the helper, since both requests built from this message should end in an error
  // code. The vault is at level 1, so group 21 of level 2 is out of reach.
  pb::HomeNPCTaskRequest above;
  above.set_uuid(mUuid);
  above.set_npc("NPC01");
  above.set_level(2);
  above.set_task(21);
  EXPECT_EQ(mHarness.Send<pb::HomeNPCTaskResponse>(GameCommandId::HOME_NPC_TASK, above).errorCode,
            ServerErrorCode::BAD_ARGUMENT);
  above.set_level(1);
  above.set_task(99);  // no such group at level 1
  EXPECT_EQ(mHarness.Send<pb::HomeNPCTaskResponse>(GameCommandId::HOME_NPC_TASK, above).errorCode,
            ServerErrorCode::BAD_ARGUMENT);
  const pb::HomeNPCTaskResponse hired = Hire("NPC02", 1, 11);
  ASSERT_EQ(hired.status(), VaultStatus::OK);
  ASSERT_EQ(hired.use_item_size(), 1);
  EXPECT_EQ(hired.use_item(0).num(), 2u);
  // 1 + 4 - 2 = 3: neither the refused hire nor the two bad requests took a piece.
  EXPECT_EQ(Vault().ItemCount(mId, "Item1001"), 3);
  EXPECT_EQ(Hire("NPC02", 1, 11).status(), VaultStatus::NOT_NOW);  // hired already
}

TEST_F(VaultCommandsTest, TheBoxTakesItsHeartsAndPaysItsCoinsAndGrowsDearer) {
  mHarness.Give(mUuid, 100, 0);
  SetVault(0, 14);
  EXPECT_EQ(Exchange().status(), VaultStatus::NOT_ENOUGH);  // the first box asks 15
  SetVault(0, 40);
  const pb::HomeExchangeResponse box = Exchange();
  ASSERT_EQ(box.status(), VaultStatus::OK);
  EXPECT_EQ(box.use(), 15u);
  EXPECT_EQ(box.get(), 28u);
  EXPECT_EQ(box.heart(), 25u);
  EXPECT_EQ(box.coin(), 128u);
  // The reply names the new balance, and the account row must agree with it: 100 + 28 coins.
  EXPECT_EQ(mHarness.Account(mUuid).coins, 128);
  EXPECT_EQ(Info().box(), 1u);
  // The 25 hearts left still cover the second box. The first follows the same rule with one step
  // less: 1.5 · 10 = 15.
  EXPECT_EQ(Exchange().use(), 23u);  // ⌈1.5² · 10⌉
}

TEST_F(VaultCommandsTest, EveryRefusalLeavesTheVaultAsItWas) {
  // Each counter is set below what its command asks: 100 power against 150, 5 hearts against 15, 1
  // piece against 2.
  SetVault(100, 5);
  Vault().AddItem(mId, "Item1001", 1);
  // Ten units now wait in the room. A refused command that moved the power clock forward would
  // change the vault row and so the dump.
  mHarness.AdvanceSeconds(600);
  const std::vector<std::pair<const char*, std::function<std::uint32_t()>>> refusals = {
      {"level-up short of power", [&] { return LevelUp(2).status(); }},
      {"unlock short of power", [&] { return Unlock(5).status(); }},
      {"unlock too early", [&] { return Unlock(7).status(); }},
      {"job in a locked room", [&] { return Begin(5, "Player01").status(); }},
      {"finish without a job", [&] { return Finish(5).status(); }},
      {"box short of hearts", [&] { return Exchange().status(); }},
      {"hire short of props", [&] { return Hire("NPC01", 1, 11).status(); }},
  };
  for (const auto& [name, send] : refusals) {
    // Dumped afresh before each command, so a change is reported under the name of the command
    // that made it.
    const std::string before = DumpVault(mHarness);
    EXPECT_NE(send(), VaultStatus::OK) << name;
    EXPECT_EQ(DumpVault(mHarness), before) << name;
  }
}

TEST_F(VaultCommandsTest, ARetriedFrameIsAppliedOnce) {
  SetVault(0, 100);
  pb::HomeExchangeRequest request;
  request.set_uuid(mUuid);
  const auto first = mHarness.Send<pb::HomeExchangeResponse>(GameCommandId::HOME_EXCHANGE, request, 40);
  // The last argument is the frame's number. With 40 sent twice, the second frame counts as a
  // repeat and gets the first answer again. Applied a second time, it would cost 23 more hearts
  // and leave 62, with box at 2.
  const auto again = mHarness.Send<pb::HomeExchangeResponse>(GameCommandId::HOME_EXCHANGE, request, 40);
  ASSERT_EQ(first.errorCode, 0);
  ASSERT_EQ(again.errorCode, 0);
  EXPECT_EQ(again.reply.heart(), first.reply.heart());
  EXPECT_EQ(Vault().Find(mId)->box, 1);
  EXPECT_EQ(Vault().Find(mId)->heart, 85);
}

}  // namespace
