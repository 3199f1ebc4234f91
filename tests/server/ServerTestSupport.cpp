/*
 * Gives server tests a throwaway folder, a text dump of the store, and a harness that runs game
 * commands without a network. The harness loads the fixture tables, opens a store in its own
 * folder, fills in gift codes and notices, and builds the dispatcher on top. Login goes through a
 * real command, while Account, Give and GiveItem reach directly into the store to arrange or
 * inspect state. The uuid that Login returns is the key for those three.
 */
#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <unistd.h>

#include <random>
#include <stdexcept>

namespace zs::test {

TempFolder::TempFolder() {
  std::random_device device;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto folder = base / ("zs-server-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    // create_directory returns false when the folder already exists, so a name in use leads to
    // another random number and not to a shared folder.
    if (std::filesystem::create_directory(folder)) {
      mPath = folder;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The form with an error code does not throw, which matters because an exception leaving a
  // destructor would end the test program.
  std::filesystem::remove_all(mPath, ec);
}

std::filesystem::path ServerFixtureContent() { return std::filesystem::path(ZS_TEST_FIXTURES) / "server" / "content"; }

// Two dumps can be compared as strings to see whether a command changed anything. SQL promises no
// row order by itself, hence the ORDER BY in each query; a table not listed here goes unnoticed.
std::string DumpStore(gs::GameStore& store) {
  static constexpr const char* TABLES[] = {
      "SELECT * FROM accounts ORDER BY rowid",         "SELECT * FROM account_items ORDER BY rowid",
      "SELECT * FROM account_unlocks ORDER BY rowid",  "SELECT * FROM account_skills ORDER BY rowid",
      "SELECT * FROM runs ORDER BY rowid",             "SELECT * FROM run_purchases ORDER BY rowid",
      "SELECT * FROM pending_chip_changes ORDER BY rowid", "SELECT * FROM leaderboard ORDER BY rowid",
      "SELECT * FROM notices ORDER BY rowid",          "SELECT * FROM gift_codes ORDER BY rowid",
      "SELECT * FROM gift_code_items ORDER BY rowid",  "SELECT * FROM gift_code_redemptions ORDER BY rowid",
      "SELECT * FROM vaults ORDER BY rowid",           "SELECT * FROM vault_items ORDER BY rowid",
      "SELECT * FROM vault_rooms ORDER BY rowid",      "SELECT * FROM vault_hired ORDER BY rowid",
      "SELECT * FROM replies ORDER BY rowid"};
  std::string dump;
  for (const char* sql : TABLES) {
    dump += sql;
    dump += "\n";
    auto query = store.db().Prepare(sql);
    while (query->Step()) {
      for (int column = 0; column < query->ColumnCount(); ++column) {
        // NULL is spelled out to differ from empty text: the row 7, NULL, '' becomes "7|NULL||".
        dump += query->IsNull(column) ? std::string("NULL") : query->Text(column);
        dump += "|";
      }
      dump += "\n";
    }
  }
  return dump;
}

CommandHarness::CommandHarness(gs::ServerSettings settings) : mSettings(std::move(settings)) {
  // Load hands back an error text on failure, which is thrown so that no test runs on half-loaded
  // tables.
  if (auto error = mTables.Load(ServerFixtureContent() / "bundles" / "gameconfigs")) throw std::runtime_error(*error);
  mStore = std::make_unique<gs::GameStore>(mFolder.path() / gs::GameStore::FILE_NAME);
  // Reads mSettings, since the parameter was moved from in the initializer list.
  for (const gs::GiftCode& code : mSettings.giftCodes) mStore->giftCodes().Seed(code);
  for (const auto& [language, content] : mSettings.notices) mStore->notices().Set(language, content);
  // The clock is a callback that reads mNow at each call, so a test can move time after
  // construction. It captures this, so the harness must stay where it was built.
  mDispatcher =
      std::make_unique<gs::GameCommandDispatcher>(*mStore, mTables, mSettings, [this] { return mNow; });
}

GameFrameCodec::Reply CommandHarness::SendFrame(std::string_view frame) {
  return GameFrameCodec::DecodeReply(mDispatcher->Handle(frame, ORIGIN));
}

std::string CommandHarness::Login(const std::string& signInId, const std::string& name) {
  pb::GameLoginRequest request;
  request.set_channel("Google");
  // The values are pasted into the JSON unescaped, so neither may contain a quote or a backslash.
  request.set_data("{\"id\":\"" + signInId + "\",\"name\":\"" + name + "\"}");
  request.set_version("0.1.0");
  request.set_device("device-" + signInId);
  auto result = Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, request);
  if (result.errorCode != 0) throw std::runtime_error("login refused with " + std::to_string(result.errorCode));
  return result.reply.uuid();
}

gs::AccountRow CommandHarness::Account(const std::string& uuid) {
  auto account = mStore->accounts().FindByUuid(uuid);
  if (!account) throw std::runtime_error("no such account");
  // Returns a copy; changes to it reach the store only through Update.
  return *account;
}

// Sets the three balances instead of adding to them: Give(uuid, 100, 0, 0) also empties diamonds
// and boxes.
void CommandHarness::Give(const std::string& uuid, std::int64_t coins, std::int64_t diamonds, std::int64_t boxes) {
  gs::AccountRow account = Account(uuid);
  account.coins = coins;
  account.diamonds = diamonds;
  account.boxes = boxes;
  mStore->accounts().Update(account);
}

void CommandHarness::GiveItem(const std::string& uuid, const std::string& itemId, std::int64_t num) {
  // Items are filed under the account's row id, so the uuid is looked up first, and an unknown one
  // throws.
  mStore->accounts().AddItem(Account(uuid).id, itemId, num);
}

}  // namespace zs::test
