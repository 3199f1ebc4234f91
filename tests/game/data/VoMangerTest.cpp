/*
 * Tests the whole path of a save: records in memory, their JSON text, the wrapper naming the
 * player, and the sealed file on disk. Each test works in its own data folder and plays a restart
 * by resetting the process, after which a login reads the file once and takes its records if the
 * player matches. The tests cover changed owners, damaged files, failing storage and two older
 * file forms that must still load. Since a save may still be pending when Save returns, a test
 * calls FlushSaves before it touches the file directly. The last tests use the same fixture for
 * the rule on offering a reward video.
 */
#include "game/data/records/VoManger.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveContainer.h"
#include "engine/storage/SaveStore.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoSaveWrap.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "game/platform/IADFacade.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class VoMangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
    mDataWas = eng::Application::persistentDataPath();
    // Process id and test name keep runs side by side out of each other's files. The name of a
    // parameterised test contains a slash, so the folder can be nested, which create_directories
    // allows.
    mData = fs::temp_directory_path() / ("zs-vomanger-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mData);
    fs::create_directories(mData);
    // Set before the reset, so whatever is built afterwards finds the test folder and not the real
    // one.
    eng::Application::SetPersistentDataPath(mData);
    NewProcess();
    // LoadTables returns something that tests true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(MetaConfigLoader::LoadTables(
        MetaConfigLoader::FromFolder(eng::Application::contentPath() / "bundles" / "gameconfigs")));
  }
  void TearDown() override {
    // Runs while the data path still points at the test folder, so the reset cannot reach the real
    // one.
    NewProcess();
    MetaConfigLoader::ResetAllForTests();
    eng::Application::SetPersistentDataPath(mDataWas);
    fs::remove_all(mData);
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }

  // Everything a restart forgets; the configuration stays loaded, as it would
  // be loaded again before the save is read.
  static void NewProcess() {
    eng::ResetProcess();
  }

  static void Login(const std::string& playerId) {
    // The id has to be known before loading, because the load compares it with the owner named in
    // the file.
    GlobalConfig::SetPlayerId(playerId);
    VoManger::LoadOrInitNew();
  }

  // Moves several records away from their defaults, so a restored state cannot be mistaken for a
  // fresh one. The clock advances by 25325 seconds, and the two items differ in count and
  // durability.
  static void PlayALittle() {
    VoManger& vo = VoManger::instance();
    vo.appVo->AddCoins(250);
    vo.gameVo->date.AddSecond(7 * 3600 + 125);
    vo.gameVo->rebornTime = 2;
    vo.playerVo->AddItemVoNumInBag("Item5001", 3, 0);
    vo.playerVo->AddItemVoNumInBag("Item4001", 1, 40);
  }

  fs::path SaveFile() const { return mData / "save.data"; }
  std::string FileBytes() const {
    // Without this the file could be missing or still hold the previous save.
    VoManger::FlushSaves();
    std::ifstream in(SaveFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int FilesAside() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(mData)) {
      // rfind with position 0 tests for a prefix: it matches names that start with this text,
      // whatever follows.
      n += entry.path().filename().string().rfind("save.data.corrupt-", 0) == 0 ? 1 : 0;
    }
    return n;
  }

  fs::path mData;
  fs::path mDataWas;
  bool mConsoleWas = true;
};

TEST_F(VoMangerTest, NoSaveFileLeavesDefaultsAndReadsOncePerProcess) {
  // Taken before the login, as the yardstick for what defaults look like.
  const std::string fresh = VoManger::instance().ToJsonObject().dump();
  Login("player-A");
  EXPECT_TRUE(VoManger::IS_ALREADY_INIT);
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);

  // Someone else's file appearing later is not read in this process.
  PlayALittle();
  VoManger::instance().Save();
  // This coin is added after the save, so the file has 250 and memory 251. If the second load read
  // the file again, the 251 would be gone.
  VoManger::instance().appVo->AddCoins(1);
  VoManger::LoadOrInitNew();
  EXPECT_NE(VoManger::instance().ToJsonObject().dump().find("251"), std::string::npos);
}

TEST_F(VoMangerTest, RootKeysAreWrittenAccountRunMapPlayer) {
  const nlohmann::ordered_json root = VoManger::instance().ToJsonObject();
  std::vector<std::string> keys;
  for (const auto& [key, value] : root.items()) keys.push_back(key);
  // The order is part of the written text. Keys in alphabetical order would fail here.
  EXPECT_EQ(keys, (std::vector<std::string>{"c", "a", "b", "d"}));
}

TEST_F(VoMangerTest, SameAccountGetsItsRecordsBackAnotherGetsDefaults) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();
  const std::string saved = VoManger::instance().ToJsonObject().dump();

  // No flush is asked for here, so the records must survive the reset even when nobody waited for
  // the write.
  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);

  NewProcess();
  // Defaults are dumped anew in this process, before B logs in, to compare with what B gets.
  const std::string fresh = VoManger::instance().ToJsonObject().dump();
  Login("player-B");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);
  VoManger::instance().Save();  // B's save replaces A's

  NewProcess();
  Login("player-A");
  // The file holds one player's records at a time, so after B's save nothing of A is left to
  // restore.
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);
}

TEST_F(VoMangerTest, TheFileShowsNoIdOrJson) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();
  const std::string bytes = FileBytes();
  // Searching an empty file would find nothing and let every check below pass.
  ASSERT_FALSE(bytes.empty());
  // Texts long enough never to turn up by chance in ciphertext.
  for (const char* text : {"playerID", "player-A", "Item5001", "\"version\"", "Item4001"}) {
    EXPECT_EQ(bytes.find(text), std::string::npos) << text;
  }
}

TEST_F(VoMangerTest, AnUnclaimedSaveNeverReplacesAPlayersFile) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();
  const std::string saved = VoManger::instance().ToJsonObject().dump();

  NewProcess();
  Login("");  // a login reply without a player id
  // Created after the login, so the warning it finds comes from the save.
  zs::test::LogCapture log;
  VoManger::instance().Save();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "Save skipped"));

  NewProcess();
  Login("player-A");
  // Shows that the skipped save left the file untouched, not merely that a warning was logged.
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);
}

TEST_F(VoMangerTest, AnUnclaimedSaveIsWrittenWhenNoPlayerOwnsTheFile) {
  Login("");
  PlayALittle();
  VoManger::instance().Save();
  VoManger::FlushSaves();
  // The counterpart of the test above: with no file there is no owner to protect, so an empty id
  // does not block the save.
  EXPECT_TRUE(fs::exists(SaveFile()));
}

struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

class VoMangerDamageTest : public VoMangerTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(VoMangerDamageTest, DefaultsAndTheBadFileIsKeptAside) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();
  // The write must be finished before the file is damaged, or it could replace the damaged bytes
  // with good ones.
  VoManger::FlushSaves();
  GetParam().apply(SaveFile());

  NewProcess();
  const std::string fresh = VoManger::instance().ToJsonObject().dump();
  zs::test::LogCapture log;
  Login("player-A");
  // A file that fails to read is all or nothing: no part of it reaches the records.
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Save file does not read")) << log.Dump();
  EXPECT_EQ(FilesAside(), 1);

  // The next save starts a new file and leaves the one kept aside alone.
  VoManger::instance().Save();
  VoManger::FlushSaves();
  // Still one, so the new save neither removed the damaged file nor set another aside.
  EXPECT_EQ(FilesAside(), 1);
  EXPECT_TRUE(fs::exists(SaveFile()));
}

void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }
// Needs a file longer than 60 bytes. XOR with a non-zero value always changes the byte, whatever
// it was.
void FlipByte(const fs::path& file) {
  std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
  io.seekg(60);
  char c = 0;
  io.read(&c, 1);
  // The read moved the position on by one, and a file stream needs a seek between reading and
  // writing.
  io.seekp(60);
  c = static_cast<char>(c ^ 0x5a);
  io.write(&c, 1);
}
// Leaves the file alone and changes the setting from which the key is taken. The parameter is
// there to match the other damage functions.
void WrongPassPhrase(const fs::path&) { eng::Settings::Set(VoManger::SETTING_PASS_PHRASE, "another-phrase-21char"); }

INSTANTIATE_TEST_SUITE_P(Cases, VoMangerDamageTest,
                         ::testing::Values(Damage{"Truncated", Truncate}, Damage{"FlippedByte", FlipByte}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VoMangerTest, AWrongPassPhraseReadsAsDamage) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();

  NewProcess();
  // Set after the reset and before the login, so a file sealed under the old phrase is opened with
  // the new one. The list of cases above applies its damage before the reset, so this one has a
  // test of its own.
  WrongPassPhrase(SaveFile());
  zs::test::LogCapture log;
  Login("player-A");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Save file does not read"));
  EXPECT_EQ(FilesAside(), 1);
}

TEST_F(VoMangerTest, AStoreFailureIsLoggedAndTheGameGoesOn) {
  // With an ordinary file in place of the folder, nothing can be created below that path, so the
  // save has to fail.
  fs::remove_all(mData);
  { std::ofstream blocker(mData); }  // the data folder is a file
  zs::test::LogCapture log;
  Login("player-A");
  VoManger::instance().Save();
  VoManger::FlushSaves();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Save failed")) << log.Dump();
  fs::remove(mData);
}

// A file written before the records were packed and the file compressed:
// the records' text in a JSON wrapper, sealed as format 1.
TEST_F(VoMangerTest, AFileOfTheFirstFormatStillReadsAndIsRewrittenInTheNewOne) {
  Login("player-A");
  PlayALittle();
  const std::string saved = VoManger::instance().ToJsonObject().dump();
  // The records go in as a string, so their quotes are escaped a second time inside the wrapper.
  const nlohmann::ordered_json wrap = {{"version", 1}, {"json", saved}, {"playerID", "player-A"}};
  std::string sealed;
  // Uses the manager's own entry name and key, so the file differs from a current one in its form
  // alone. The last argument selects format 1.
  ASSERT_TRUE(eng::SaveCipher::Seal(eng::SaveContainer::Encode({{VoManger::SAVE_DATA_KEY_NAME, wrap.dump()}}),
                                    VoManger::GetEncryptionKey(), 1000, sealed, 1));
  { std::ofstream(SaveFile(), std::ios::binary) << sealed; }

  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);
  VoManger::instance().Save();
  // The version byte can be read without the key. FileBytes flushes first, so this is the
  // rewritten file.
  EXPECT_EQ(static_cast<int>(FileBytes()[eng::SaveCipher::VERSION_OFFSET]), eng::SaveCipher::FORMAT_VERSION);

  NewProcess();
  // A second restart proves that the rewritten file reads as well, not just the old one.
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);
}

// The interim form's entry of the golden state (a JSON line, then the
// records as MessagePack), as those builds wrote it into the store.
TEST_F(VoMangerTest, AFileOfTheInterimFormStillReadsAndIsRewrittenAsTheContainer) {
  std::string golden;
  {
    std::ifstream in(ZS_TEST_FIXTURES "/records/GoldenSave.json", std::ios::binary);
    golden.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The golden text passes through the records and is dumped again, so the comparison does not
  // depend on how the fixture file is laid out.
  VoManger::instance().FromJsonObject(nlohmann::ordered_json::parse(golden));
  const std::string expected = VoManger::instance().ToJsonObject().dump();
  std::string entry;
  {
    std::ifstream in(ZS_TEST_FIXTURES "/records/InterimSaveEntry.bin", std::ios::binary);
    entry.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Guards the fixture: an interim entry opens with its JSON line, and line by line the check
  // further down relies on the container not doing so.
  ASSERT_EQ(entry.front(), '{');
  // Opened with the manager's file name and key, so the manager will find the entry written here
  // and this store can later read what the manager wrote.
  eng::SaveStore store(eng::SaveStoreSettings{VoManger::SAVE_FILE_NAME, VoManger::GetEncryptionKey()});
  ASSERT_TRUE(store.Save(VoManger::SAVE_DATA_KEY_NAME, entry));

  NewProcess();
  zs::test::LogCapture log;
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), expected);
  VoManger::instance().Save();
  VoManger::FlushSaves();
  const std::optional<std::string> rewritten = store.Load(VoManger::SAVE_DATA_KEY_NAME);
  ASSERT_TRUE(rewritten);
  const std::optional<VoSaveWrap> wrap = VoSaveWrap::FromStored(*rewritten);
  ASSERT_TRUE(wrap);
  // Reading alone would not show a change of form, since FromStored accepts the old ones too. The
  // first character does.
  EXPECT_NE(rewritten->front(), '{');
  EXPECT_EQ(wrap->json, expected);
  EXPECT_EQ(wrap->playerID, "player-A");

  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), expected);
  // The capture spans both logins, so neither the interim form nor the rewritten file may log an
  // error.
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

TEST(VoSaveWrapTest, TheContainerKeepsTheTextAsItIsAndTheOlderFormsStillRead) {
  VoSaveWrap wrap;
  wrap.playerID = "player-7";
  // Mixes escaped quotes, a two-byte UTF-8 character, a real line break and a zero byte. The zero
  // is added as a char, because within a literal it would end the text.
  wrap.json = std::string(R"({"a":"line\nbreak \"quoted\" )") + "\xc3\xa9\"}\n" + '\0';
  const std::string stored = wrap.ToStored();
  EXPECT_NE(stored.find(wrap.json), std::string::npos) << "the text is stored unescaped";
  const std::optional<eng::SaveContainer::Entries> fields = eng::SaveContainer::Decode(stored);
  ASSERT_TRUE(fields);
  EXPECT_EQ(*fields, (eng::SaveContainer::Entries{{"json", wrap.json}, {"playerID", "player-7"}, {"version", "1"}}));
  const std::optional<VoSaveWrap> back = VoSaveWrap::FromStored(stored);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->version, VoSaveWrap::VERSION);
  EXPECT_EQ(back->json, wrap.json);
  EXPECT_EQ(back->playerID, "player-7");

  // The version is never compared.
  const std::optional<VoSaveWrap> other =
      VoSaveWrap::FromStored(eng::SaveContainer::Encode({{"json", "{}"}, {"playerID", "p"}, {"version", "9"}}));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->json, "{}");

  // In the first form the records are a JSON string, so one level of escaping must come off.
  const std::optional<VoSaveWrap> first = VoSaveWrap::FromStored(R"({"version":1,"json":"{\"a\":{}}","playerID":"p"})");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->json, "{\"a\":{}}");
  EXPECT_EQ(first->playerID, "p");

  const nlohmann::ordered_json records = {{"c", {{"a", true}}}, {"b", nlohmann::ordered_json::array({1, -2, 2.5})}};
  // The interim form is one JSON line, a line break, then the MessagePack bytes. The break
  // separates the two, and the bytes after it may have any value.
  std::string interim = "{\"version\":2,\"playerID\":\"p\"}\n";
  for (std::uint8_t byte : nlohmann::ordered_json::to_msgpack(records)) interim += static_cast<char>(byte);
  const std::optional<VoSaveWrap> packed = VoSaveWrap::FromStored(interim);
  ASSERT_TRUE(packed);
  // The keys stay in the order c, b, and true, -2 and 2.5 keep their types, so the dumped text is
  // identical.
  EXPECT_EQ(packed->json, records.dump());
  EXPECT_EQ(packed->playerID, "p");

  // These two are well-formed containers that lack one required field each.
  const std::string noJson = eng::SaveContainer::Encode({{"playerID", "p"}, {"version", "1"}});
  const std::string noPlayer = eng::SaveContainer::Encode({{"json", "{}"}, {"version", "1"}});
  // Each must be refused as a whole, with no half-filled wrapper. The list covers absent or
  // mistyped fields, header lines followed by bytes that are not records, a container cut short
  // and one with a byte too many. The byte 0xc1 is never used in MessagePack.
  for (const std::string& bad : std::vector<std::string>{
           "", "not json", "{}", R"({"version":1,"json":"x"})", R"({"json":"x","playerID":3})",
           "{\"version\":1,\"playerID\":\"p\"}\nrecords", "{\"playerID\":\"p\"}\nrecords", "[1]\nrecords",
           "{\"version\":2,\"playerID\":\"p\"}\n\xc1", noJson, noPlayer, noJson.substr(0, 9), stored + "x"}) {
    EXPECT_FALSE(VoSaveWrap::FromStored(bad)) << bad;
  }
}

TEST_F(VoMangerTest, ATextThatIsNotUtf8IsSavedWithAReplacementInsteadOfFailingTheSave) {
  Login("player-A");
  PlayALittle();
  auto building = std::make_shared<BuildingVo>();
  // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such text unless told to
  // replace it.
  building->metaBuildingType = "House\xff";
  VoManger::instance().mapVo->allBuildingVoList.push_back(building);
  zs::test::LogCapture log;
  VoManger::instance().Save();
  VoManger::FlushSaves();
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();

  NewProcess();
  Login("player-A");
  ASSERT_EQ(VoManger::instance().mapVo->allBuildingVoList.size(), 1u);
  // The three bytes are U+FFFD, the replacement character, standing in for the one bad byte.
  EXPECT_EQ(VoManger::instance().mapVo->allBuildingVoList[0]->metaBuildingType, "House\xef\xbf\xbd");
  // The rest of the save came through, so the bad text cost no more than its own byte.
  EXPECT_EQ(VoManger::instance().appVo->coins, 250);
}

TEST_F(VoMangerTest, ItemIdsAfterAReloadNeverCollide) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();

  NewProcess();
  Login("player-A");
  std::vector<int> uids;
  // Collected before the new item is added, so the list holds just the ids that came from the
  // file.
  for (const auto& item : VoManger::instance().playerVo->bagList) uids.push_back(item->uid);
  VoManger::instance().playerVo->AddItemVoNumInBag("Item4002", 1, 40);  // weapons never stack
  // A weapon gets an entry of its own at the end of the bag, so back() is the new item and not an
  // enlarged stack.
  const int fresh = VoManger::instance().playerVo->bagList.back()->uid;
  for (int uid : uids) EXPECT_NE(uid, fresh);
}

class AlwaysReadyAgent : public IIADAgent {
 public:
  void Initialize() override {}
  bool IsHaveAD() override { return true; }
  // Reports success at once, inside the call, so no frame has to pass.
  void PlayAD(FinishCallback callback) override { callback(true); }
};

// One row of the rule: the gap since the last video, whether an advert is there, who plays, and
// whether the offer shows.
struct OfferCase {
  float secondsSinceVideo;
  bool advertReady;
  const char* displayId;
  bool expected;
};

class VideoOfferTest : public VoMangerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(VideoOfferTest, FollowsTheGapTheAdvertAndTheGameMaster) {
  const OfferCase& c = GetParam();
  eng::Settings::Set(GlobalConfig::SETTING_GM_DISPLAY_ID, "1234567");
  if (c.advertReady) {
    // The agent has to be in place before Initialize. Rows without an advert skip both calls.
    IADFacade::instance().SetAgentForTests(std::make_unique<AlwaysReadyAgent>());
    IADFacade::instance().Initialize();
  }
  VoManger::instance().appVo->playerDisplayID = c.displayId;
  BlackBoardVo& board = *VoManger::instance().blackBoard;
  // Moves the last video back in time by the wanted gap, so the test need not wait.
  board.lastPlayGainDiamondVideoTime = eng::Time::time() - c.secondsSinceVideo;
  board.CheckIADVideoRewardStatus();
  EXPECT_EQ(board.isCanShowGainDiamondVideoReward, c.expected);
}

// The gap counts from exactly 900 seconds, so 899.9 is too short. The game master, whose display
// id equals the setting, skips the gap but still needs an advert. An empty id is an ordinary
// player.
INSTANTIATE_TEST_SUITE_P(Cases, VideoOfferTest,
                         ::testing::Values(OfferCase{899.9f, true, "7654321", false},
                                           OfferCase{900.0f, true, "7654321", true},
                                           OfferCase{900.0f, false, "7654321", false},
                                           OfferCase{10.0f, true, "1234567", true},
                                           OfferCase{10.0f, false, "1234567", false},
                                           OfferCase{10.0f, true, "", false}));

}  // namespace
