/*
 * Builds an in-memory game store once and returns it to the same rows and clock between fuzz
 * inputs. The constructor's order matters: the gift code joins the settings before they are
 * stored, the dispatcher exists before the players log in through it, and the rows are copied only
 * after the players are set up. Reset then runs a script prepared from that copy, and Dump writes
 * the tables as text so callers can compare states.
 */
#include "fuzz/DispatchFuzzServer.h"

#include "server/commands/GameCommandDispatcher.h"
#include "server/store/GameStore.h"
#include "server/store/SqliteDatabase.h"

#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"

#include <stdexcept>
#include <vector>

namespace {

// What the spending players start with: enough for every shop row, a few
// runs' tools and a level-up of the fixture's levelled skill.
constexpr std::int64_t RICH_COINS = 20'000;
constexpr std::int64_t RICH_DIAMONDS = 5'000;
constexpr std::int64_t RICH_BOXES = 3;

gs::GiftCode FuzzGiftCode() {
  gs::GiftCode code;
  code.code = DispatchFuzzServer::GIFT_CODE;
  code.boxes = 1;
  code.coins = 50;
  code.items = {{"Item5001", 2}, {"Skill02", 1}};
  code.maxUses = 2;
  return code;
}

}  // namespace

DispatchFuzzServer::DispatchFuzzServer(const std::filesystem::path& contentDir) {
  mSettings.giftCodes.push_back(FuzzGiftCode());
  if (auto error = mTables.Load(contentDir / "bundles" / "gameconfigs")) throw std::runtime_error(*error);
  mStore = std::make_unique<gs::GameStore>(gs::SqliteDatabase::IN_MEMORY);
  {
    gs::SqliteTransaction transaction(mStore->db());
    for (const auto& [language, content] : mSettings.notices) mStore->notices().Set(language, content);
    for (const gs::GiftCode& code : mSettings.giftCodes) mStore->giftCodes().Seed(code);
    transaction.Commit();
  }
  // The clock is read through this object, so AdvanceClock and Reset change the time the
  // dispatcher gets on its next call.
  mDispatcher = std::make_unique<gs::GameCommandDispatcher>(*mStore, mTables, mSettings, [this] { return mNow; });
  SeedPlayers();
  KeepStartingRows();
}

// Defined here because the header only forward-declares the store and the dispatcher, and
// unique_ptr needs their full types to destroy them.
DispatchFuzzServer::~DispatchFuzzServer() = default;

std::string DispatchFuzzServer::Handle(std::string_view body) { return mDispatcher->Handle(body, ORIGIN); }

// Accounts are made by real login requests, so they hold what the dispatcher gives a new account;
// only the richer players are then edited directly in the store.
void DispatchFuzzServer::SeedPlayers() {
  for (std::size_t slot = 0; slot < PLAYER_COUNT; ++slot) {
    pb::GameLoginRequest login;
    login.set_channel("Google");
    login.set_data("{\"id\":\"fuzz-" + std::to_string(slot) + "\",\"name\":\"Fuzz" + std::to_string(slot) + "\"}");
    login.set_version("0.1.0");
    login.set_device("fuzz-device");
    const GameFrameCodec::Reply reply = GameFrameCodec::DecodeReply(
        Handle(GameFrameCodec::EncodeRequest(GameCommandId::GAME_LOGIN, login.SerializeAsString(), 1)));
    pb::GameLoginResponse response;
    if (reply.status != GameFrameCodec::Reply::Status::Success || !response.ParseFromString(reply.payload)) {
      throw std::runtime_error("the fuzz server's login failed");
    }
    mPlayers[slot] = response.uuid();
  }
  gs::SqliteTransaction transaction(mStore->db());
  gs::AccountStore& accounts = mStore->accounts();
  // With PLAYER_COUNT 3 this covers slots 0 and 1 and leaves slot 2 as its login made it.
  for (std::size_t slot = 0; slot + 1 < PLAYER_COUNT; ++slot) {
    std::optional<gs::AccountRow> account = accounts.FindByUuid(mPlayers[slot]);
    if (!account) throw std::runtime_error("a fuzz player went missing");
    account->coins = RICH_COINS;
    account->diamonds = RICH_DIAMONDS;
    account->boxes = RICH_BOXES;
    accounts.Update(*account);
    accounts.AddItem(account->id, "Item6001", 3);
    accounts.AddItem(account->id, "Item6006", 2);
    accounts.AddItem(account->id, "Skill02", 20);
    accounts.SetSkillLevel(account->id, "Skill02", 1);
  }
  transaction.Commit();
}

void DispatchFuzzServer::KeepStartingRows() {
  {
    auto names = mStore->db().Prepare(
        "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (names->Step()) mTableNames.push_back(names->Text(0));
  }
  mStore->db().ExecuteScript("ATTACH DATABASE ':memory:' AS pristine;");
  // Names from the schema itself, never from a request.
  std::string copy;
  for (const std::string& table : mTableNames) {
    // CREATE TABLE AS keeps the column order, which the SELECT * of the restore depends on. It
    // copies no constraints or indexes, but main keeps its own because only its rows are replaced.
    copy += "CREATE TABLE pristine.\"" + table + "\" AS SELECT * FROM main.\"" + table + "\";";
    mRestoreScript += "DELETE FROM main.\"" + table + "\"; INSERT INTO main.\"" + table + "\" SELECT * FROM pristine.\"" +
                      table + "\";";
  }
  mStore->db().ExecuteScript(copy.c_str());
  // Children and parents go back in any order; the copy is consistent as a whole.
  mRestoreScript = "PRAGMA foreign_keys = OFF; BEGIN;" + mRestoreScript + "COMMIT; PRAGMA foreign_keys = ON;";
  mStartDump = Dump();
}

void DispatchFuzzServer::Reset() {
  if (mStore->db().InTransaction()) mStore->db().ExecuteScript("ROLLBACK;");
  mStore->db().ExecuteScript(mRestoreScript.c_str());
  mNow = START_TIME;
}

std::string DispatchFuzzServer::Dump() {
  std::string dump;
  for (const std::string& table : mTableNames) {
    const std::string sql = "SELECT * FROM main.\"" + table + "\"";
    dump += sql + "\n";
    auto rows = mStore->db().Prepare(sql.c_str());
    while (rows->Step()) {
      for (int column = 0; column < rows->ColumnCount(); ++column) {
        // NULL stands without quotes, so it differs from the text 'NULL' and from an empty value.
        dump += rows->IsNull(column) ? std::string("NULL") : "'" + rows->Blob(column) + "'";
        dump += "|";
      }
      dump += "\n";
    }
  }
  return dump;
}
