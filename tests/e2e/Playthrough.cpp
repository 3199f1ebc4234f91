/*
 * Runs the built game and its server as child processes and examines the files they leave.
 * Constructing a Playthrough empties its output folder and writes the server settings and the
 * local account, which have to be there before either program starts. StartServer then works on
 * data/server while each Play is a new game process on the same data folder, so progress passes
 * between runs through the save, the preferences and the server's store. The save and SQL helpers
 * read or change that state between runs, and the free functions combine these steps or judge a
 * run by its exit code, log and screenshot.
 */
#include "tests/e2e/Playthrough.h"

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/storage/SaveStore.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/records/VoSaveWrap.h"
#include "game/platform/LocalAccountSignIn.h"
#include "tests/e2e/ChildRun.h"
#include "tests/support/PlaceholderScan.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace e2e {

namespace fs = std::filesystem;

namespace {

constexpr const char* STORE_FILE = "game-server.sqlite";
constexpr const char* SETTINGS_FILE = "server-settings.json";

// Google Test has no current test info outside a running test, hence the fallback name. Two
// default playthroughs in one test would get the same folder, and the second would empty the
// first's; such tests pass their own folder names.
std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? std::string(info->test_suite_name()) + "." + info->name() : "playthrough";
}

// A relative name is looked up beside the fixtures folder: "house-chest.txt" becomes
// <fixtures>/../e2e/scripts/house-chest.txt. An absolute path passes unchanged, which is how a
// script generated in the output folder can be played.
fs::path ScriptPath(const std::string& script) {
  const fs::path given = script;
  if (given.is_absolute()) return given;
  return fs::path(ZS_TEST_FIXTURES) / ".." / "e2e" / "scripts" / given;
}

std::vector<std::string> Environment(const fs::path& output, const std::map<std::string, std::string>& changes) {
  // The English texts unless a test asks.
  std::map<std::string, std::string> vars{{"LC_ALL", "C.UTF-8"}, {"LANG", ""}};
  // The test's values are laid over the defaults, so a test that sets LC_ALL replaces C.UTF-8.
  for (const auto& [k, v] : changes) vars[k] = v;
  return ChildEnvironment(output / "xdg", vars);
}

// A read-only or writing connection to the server's store for one call.
class StoreConnection {
 public:
  StoreConnection(const fs::path& file, bool write) {
    const int flags = write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    // Neither set of flags includes SQLITE_OPEN_CREATE, so a store that does not exist is an error
    // instead of a new empty database. After most failures SQLite still hands back a handle, which
    // carries the message; a null one means it could not allocate it.
    if (sqlite3_open_v2(file.c_str(), &mDb, flags, nullptr) != SQLITE_OK) {
      mError = mDb ? sqlite3_errmsg(mDb) : "cannot open " + file.string();
    } else {
      sqlite3_busy_timeout(mDb, 10000);  // the server may be writing
    }
  }
  // Closes the handle of a failed open too; closing null does nothing. Statements must be
  // finalized before this runs, or SQLite refuses to close the connection.
  ~StoreConnection() { sqlite3_close(mDb); }
  StoreConnection(const StoreConnection&) = delete;
  StoreConnection& operator=(const StoreConnection&) = delete;

  // Null after a failed open even where mDb is set, so callers need to test only this before using
  // the connection.
  sqlite3* db() const { return mError.empty() ? mDb : nullptr; }
  const std::string& error() const { return mError; }

 private:
  sqlite3* mDb = nullptr;
  std::string mError;
};

}  // namespace

fs::path PlaythroughFixture(const std::string& name) { return fs::path(ZS_TEST_FIXTURES) / "playthrough" / name; }

// Binary mode keeps the bytes as they are on disk, which the comparison with recorded references
// depends on. A missing file gives the same empty string as an empty one, so callers that care
// must check the content.
std::string ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Playthrough::Playthrough() : Playthrough(CurrentTestName()) {}

Playthrough::Playthrough(const std::string& folderName)
    : mOutput(fs::path(ZS_BINARY_DIR) / "e2e-output" / folderName), mData(mOutput / "data") {
  std::error_code ec;
  // The error code keeps a failed removal from throwing; a folder that does not exist yet is no
  // error.
  fs::remove_all(mOutput, ec);
  // Creates the output, data and server folders in one call, and throws if it can't. Both files
  // written below need them.
  fs::create_directories(serverData());
  std::ofstream(serverData() / SETTINGS_FILE) << "{\"newAccountCoins\": " << NEW_ACCOUNT_COINS
                                              << ", \"newAccountDiamonds\": " << NEW_ACCOUNT_DIAMONDS
                                              << ", \"newAccountBoxes\": " << NEW_ACCOUNT_BOXES << "}\n";
  // The same local account in every run of the game.
  nlohmann::json prefs = {{LocalAccountSignIn::PREF_ACCOUNT_ID, ACCOUNT_ID},
                          {LocalAccountSignIn::PREF_ACCOUNT_NAME, ACCOUNT_NAME}};
  std::ofstream(mData / "preferences.json") << prefs.dump() << "\n";
}

Playthrough::~Playthrough() { StopServer(); }

// A returned string is the reason of a failure and nullopt is success. ReadSave and QueryServer
// use nullopt the other way, for no result.
std::optional<std::string> Playthrough::StartServer() { return mServer.Start(serverData()); }

void Playthrough::StopServer() { mServer.Stop(); }

Playthrough::Run Playthrough::Play(const std::string& name, const std::string& script, const Options& options) {
  Run run;
  run.name = name;
  run.shot = mOutput / (name + ".png");
  const fs::path logFile = mOutput / (name + ".log");
  const std::string binary = (fs::path(ZS_BINARY_DIR) / "zombie-survival").string();
  // With Frames(740) this passes --frames 740 --fixed-dt 0.050000 --seed 27, which is 37 game
  // seconds. std::to_string writes six decimals, so a finer time step would be rounded.
  std::vector<std::string> args{binary,        "--headless",  "--frames",        std::to_string(options.frames),
                                "--fixed-dt",  std::to_string(options.fixedDt), "--seed", std::to_string(options.seed),
                                "--data-dir",  mData.string(), "--screenshot",   run.shot.string()};
  // The address is asked for at each run because a restarted server listens on a new port. With no
  // address the option is left out.
  if (!mServer.gameUrl().empty()) args.insert(args.end(), {"--server", mServer.gameUrl()});
  if (!script.empty()) args.insert(args.end(), {"--script", ScriptPath(script).string()});
  const ChildExit ended = RunChild(args, Environment(mOutput, options.env), logFile);
  // The exit code stays at -1 here, so CleanMilestone fails the run and prints this reason in
  // place of the game's output.
  if (!ended.error.empty()) {
    run.log = ended.error;
    return run;
  }
  run.exitCode = ended.exitCode;
  run.peakKilobytes = ended.peakKilobytes;
  run.log = ReadFileBytes(logFile);
  return run;
}

// Opens the store with the same file name, pass phrase and folder as WriteSave; the two must stay
// alike. A missing entry and one that does not unwrap both give nullopt.
std::optional<Playthrough::Saved> Playthrough::ReadSave() const {
  eng::SaveStoreSettings settings;
  settings.fileName = VoManger::SAVE_FILE_NAME;
  settings.passPhrase = VoManger::DEFAULT_PASS_PHRASE;
  settings.folder = mData;
  const eng::SaveStore store(settings);
  std::optional<std::string> stored = store.Load(VoManger::SAVE_DATA_KEY_NAME);
  if (!stored) return std::nullopt;
  std::optional<VoSaveWrap> wrap = VoSaveWrap::FromStored(*stored);
  if (!wrap) return std::nullopt;
  return Saved{wrap->json, wrap->playerID};
}

std::optional<std::string> Playthrough::WriteSave(const std::string& recordsFixture, const std::string& playerId) const {
  const fs::path file = fs::path(recordsFixture).is_absolute() ? fs::path(recordsFixture)
                                                                : PlaythroughFixture(recordsFixture);
  const std::string text = ReadFileBytes(file);
  // Parsing without exceptions turns bad text into a discarded value, which is no object. An
  // unreadable file arrives as empty text and is therefore reported by the same check.
  const nlohmann::json records = nlohmann::json::parse(text, nullptr, false);
  if (!records.is_object()) return "the fixture " + file.string() + " is no JSON object";
  VoSaveWrap wrap;
  // The records are written out anew from the parsed value, so the fixture's spacing and key order
  // do not reach the save.
  wrap.json = records.dump();
  wrap.playerID = playerId;
  eng::SaveStoreSettings settings;
  settings.fileName = VoManger::SAVE_FILE_NAME;
  settings.passPhrase = VoManger::DEFAULT_PASS_PHRASE;
  settings.folder = mData;
  eng::SaveStore store(settings);
  const eng::StorageStatus status = store.Save(VoManger::SAVE_DATA_KEY_NAME, wrap.ToStored());
  if (!status.ok()) return "the save was not written: " + status.message;
  return std::nullopt;
}

std::optional<std::string> Playthrough::QueryServer(const std::string& sql) const {
  const StoreConnection connection(serverData() / STORE_FILE, false);
  if (!connection.db()) return std::nullopt;
  sqlite3_stmt* statement = nullptr;
  // Only the first statement of the text is compiled; anything after its semicolon is ignored.
  if (sqlite3_prepare_v2(connection.db(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
  std::optional<std::string> value;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    // Numbers come back as text, so 4321 coins read as "4321". SQL NULL becomes an empty string,
    // distinct from nullopt for no row. The text belongs to the statement and has to be copied
    // before it is finalized.
    const unsigned char* text = sqlite3_column_text(statement, 0);
    value = text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(statement);
  return value;
}

std::optional<std::string> Playthrough::ExecServer(const std::string& sql) const {
  const StoreConnection connection(serverData() / STORE_FILE, true);
  if (!connection.db()) return connection.error();
  char* error = nullptr;
  // Runs all statements in the text in turn and stops at the first error. Unless the text opens a
  // transaction, those before the error stay committed.
  if (sqlite3_exec(connection.db(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied before sqlite3_free releases it.
    std::string text = error ? error : "failed";
    sqlite3_free(error);
    return text;
  }
  return std::nullopt;
}

::testing::AssertionResult CleanMilestone(const Playthrough::Run& run) {
  if (run.exitCode != 0) {
    return ::testing::AssertionFailure() << run.name << " ended with " << run.exitCode << ":\n" << run.log;
  }
  for (const char* bad : {"drawn as a placeholder", "I18N can't get text", "Can't find I18N img"}) {
    if (run.Logged(bad)) return ::testing::AssertionFailure() << run.name << " reports \"" << bad << "\":\n" << run.log;
  }
  std::optional<zs::test::PlaceholderScan> scan = zs::test::PlaceholderScan::FromFile(run.shot);
  if (!scan) return ::testing::AssertionFailure() << run.name << ": no screenshot " << run.shot;
  const auto hits = scan->Find();
  if (!hits.empty()) {
    return ::testing::AssertionFailure() << run.name << " shows stand-ins for missing pictures in " << run.shot
                                         << ":\n" << zs::test::PlaceholderScan::Describe(hits);
  }
  return ::testing::AssertionSuccess();
}

// The order matters: the first sign-in makes the server create the account, whose uuid the save
// must carry as its owner. The store and the save are changed only once the server has stopped,
// and the restart then works on the changed store.
std::optional<std::string> SignInWithSavedRun(Playthrough& play, const std::string& fixture, Playthrough::Run& welcome) {
  if (auto failed = play.StartServer()) return "the server did not start: " + *failed;
  welcome = play.Play("01-welcome", "welcome-login.txt");
  if (::testing::AssertionResult clean = CleanMilestone(welcome); !clean) return clean.message();
  if (!welcome.Logged("[WELCOME] ready: begin")) return "the welcome screen was not ready:\n" + welcome.log;
  const std::optional<std::string> uuid = play.QueryServer("SELECT uuid FROM accounts");
  if (!uuid || uuid->empty()) return "the server holds no account:\n" + play.server().ErrorOutput();
  play.StopServer();
  // The saved run began on the server as every run does (1008), before this process.
  if (auto failed = play.ExecServer("UPDATE accounts SET runs_begun = 1; "
                                    "INSERT INTO runs (account_id, started_at) SELECT id, 0 FROM accounts")) {
    return "the store: " + *failed;
  }
  if (auto failed = play.WriteSave(fixture, *uuid)) return failed;
  if (auto failed = play.StartServer()) return "the server did not start again: " + *failed;
  return std::nullopt;
}

::testing::AssertionResult SamePicture(const fs::path& a, const fs::path& b) {
  const auto first = eng::Texture::LoadFile(a, "a");
  const auto second = eng::Texture::LoadFile(b, "b");
  // Names b if a could be loaded, otherwise a, even when both are missing.
  if (!first || !second) return ::testing::AssertionFailure() << "missing " << (first ? b : a);
  if (first->width() != second->width() || first->height() != second->height()) {
    return ::testing::AssertionFailure() << a << " and " << b << " differ in size";
  }
  int differing = 0;
  int firstX = -1;
  int firstY = -1;
  for (int y = 0; y < first->height(); ++y) {
    for (int x = 0; x < first->width(); ++x) {
      const eng::Color p = first->GetPixel(x, y);
      const eng::Color q = second->GetPixel(x, y);
      // Channels must match exactly, with no tolerance. The loop goes on after a difference so
      // that the failure can tell one stray pixel from a changed scene.
      if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) {
        // The old count is 0 only at the first difference in row order: if (5,2) and (3,4) differ,
        // the message says 2 pixels, first at 5,2.
        if (differing++ == 0) firstX = x, firstY = y;
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " and " << b << " differ in " << differing << " pixels, first at "
                                       << firstX << "," << firstY;
}

// Records that do not parse give a discarded value instead of null; is_object() is false for both,
// so callers check that before reading keys.
nlohmann::json SavedRecords(const Playthrough& play) {
  const std::optional<Playthrough::Saved> saved = play.ReadSave();
  if (!saved) return nlohmann::json();
  return nlohmann::json::parse(saved->records, nullptr, false);
}

std::string JoinedScripts(const Playthrough& play, const std::string& name,
                          std::initializer_list<const char*> scripts) {
  const fs::path joined = play.output() / (name + ".txt");
  std::ofstream out(joined, std::ios::binary);
  // The added line break keeps a script's last line from running into the next script's first. A
  // script that can't be read adds only an empty line.
  for (const char* script : scripts) out << ReadFileBytes(ScriptPath(script)) << "\n";
  return joined.string();
}

std::string WithBladeInHand(const Playthrough& play, const std::string& fixture) {
  // Ties the bag item to the weapon slot that points at it, so no item in the fixture's bag may
  // already have this number.
  constexpr int BLADE_UID = 90;
  nlohmann::json run = nlohmann::json::parse(ReadFileBytes(PlaythroughFixture(fixture)));
  nlohmann::json& player = run[VoManger::KEY_PLAYER_VO];
  nlohmann::json blade;
  blade[ItemVo::KEY_META_ID] = BLADE;
  blade[ItemVo::KEY_NUM] = 1;
  blade[ItemVo::KEY_DURABILITY] = 200;
  blade[ItemVo::KEY_UID] = BLADE_UID;
  blade[ItemVo::KEY_IS_WEAR] = true;
  player[PlayerVo::KEY_BAG_LIST].push_back(blade);
  nlohmann::json link;
  link[PlayerVo::KEY_LINK_ITEM_INDEX] = 0;
  link[PlayerVo::KEY_LINK_ITEM_UID] = BLADE_UID;
  // Replaces the fixture's whole weapon list, leaving one link for slot 0, which the next line
  // selects.
  player[PlayerVo::KEY_WEAPON_LIST] = nlohmann::json::array({link});
  player[PlayerVo::KEY_SELECT_WEAPON_INDEX] = 0;
  const fs::path file = play.output() / "armed-run.json";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is handed on.
  std::ofstream(file, std::ios::binary) << run.dump();
  return file.string();
}

::testing::AssertionResult FelledInTwoBlows(const Playthrough::Run& fight) {
  // Positions in the log stand for order in time. With the door at 100 and blows at 250 and 400,
  // the run passes if neither a strike nor another blow is found after 400; strikes of the zombie
  // before that are allowed.
  const std::size_t opened = fight.log.find("[SOUND] fx OpenDoor");
  const std::size_t first = fight.log.find(BLOW);
  if (opened == std::string::npos) return ::testing::AssertionFailure() << "the door never opened\n" << fight.log;
  if (first == std::string::npos) return ::testing::AssertionFailure() << "no blow of the player\n" << fight.log;
  if (first < opened) return ::testing::AssertionFailure() << "a blow before the door opened\n" << fight.log;
  // Starts one character on, or the search would find the first blow again.
  const std::size_t second = fight.log.find(BLOW, first + 1);
  if (second == std::string::npos) return ::testing::AssertionFailure() << "one blow only\n" << fight.log;
  if (fight.log.find("[SOUND] fx Beaten_01", second) != std::string::npos) {
    return ::testing::AssertionFailure() << "the zombie struck after the second blow\n" << fight.log;
  }
  if (fight.log.find(BLOW, second + 1) != std::string::npos) {
    return ::testing::AssertionFailure() << "a third blow\n" << fight.log;
  }
  if (fight.Logged("GameLoseDialog")) return ::testing::AssertionFailure() << "the player died\n" << fight.log;
  return ::testing::AssertionSuccess();
}

std::optional<std::string> CarryDataOver(const Playthrough& from, const Playthrough& to) {
  std::error_code ec;
  // Emptying the target first leaves nothing behind that from lacks, and the copy below would fail
  // on files that already exist.
  fs::remove_all(to.data(), ec);
  if (ec) return "cannot empty " + to.data().string() + ": " + ec.message();
  fs::copy(from.data(), to.data(), fs::copy_options::recursive, ec);
  if (ec) return "cannot copy " + from.data().string() + ": " + ec.message();
  return std::nullopt;
}

}  // namespace e2e
