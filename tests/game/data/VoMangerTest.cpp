#include "game/data/records/VoManger.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveContainer.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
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

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class VoMangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
    mDataWas = eng::Application::persistentDataPath();
    mData = fs::temp_directory_path() / ("zs-vomanger-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mData);
    fs::create_directories(mData);
    eng::Application::SetPersistentDataPath(mData);
    NewProcess();
    ASSERT_FALSE(MetaConfigLoader::LoadTables(
        MetaConfigLoader::FromFolder(eng::Application::contentPath() / "bundles" / "gameconfigs")));
  }
  void TearDown() override {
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
    GlobalConfig::SetPlayerId(playerId);
    VoManger::LoadOrInitNew();
  }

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
    VoManger::FlushSaves();
    std::ifstream in(SaveFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int FilesAside() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(mData)) {
      n += entry.path().filename().string().rfind("save.data.", 0) == 0 ? 1 : 0;
    }
    return n;
  }

  fs::path mData;
  fs::path mDataWas;
  bool mConsoleWas = true;
};

TEST_F(VoMangerTest, NoSaveFileLeavesDefaultsAndReadsOncePerProcess) {
  const std::string fresh = VoManger::instance().ToJsonObject().dump();
  Login("player-A");
  EXPECT_TRUE(VoManger::IS_ALREADY_INIT);
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);

  // Someone else's file appearing later is not read in this process.
  PlayALittle();
  VoManger::instance().Save();
  VoManger::instance().appVo->AddCoins(1);
  VoManger::LoadOrInitNew();
  EXPECT_NE(VoManger::instance().ToJsonObject().dump().find("251"), std::string::npos);
}

TEST_F(VoMangerTest, RootKeysAreWrittenAccountRunMapPlayer) {
  const nlohmann::ordered_json root = VoManger::instance().ToJsonObject();
  std::vector<std::string> keys;
  for (const auto& [key, value] : root.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"c", "a", "b", "d"}));
}

TEST_F(VoMangerTest, SameAccountGetsItsRecordsBackAnotherGetsDefaults) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();
  const std::string saved = VoManger::instance().ToJsonObject().dump();

  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);

  NewProcess();
  const std::string fresh = VoManger::instance().ToJsonObject().dump();
  Login("player-B");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);
  VoManger::instance().Save();  // B's save replaces A's

  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);
}

TEST_F(VoMangerTest, TheFileShowsNoIdOrJson) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();
  const std::string bytes = FileBytes();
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
  zs::test::LogCapture log;
  VoManger::instance().Save();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "Save skipped"));

  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);
}

TEST_F(VoMangerTest, AnUnclaimedSaveIsWrittenWhenNoPlayerOwnsTheFile) {
  Login("");
  PlayALittle();
  VoManger::instance().Save();
  VoManger::FlushSaves();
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
  VoManger::FlushSaves();
  GetParam().apply(SaveFile());

  NewProcess();
  const std::string fresh = VoManger::instance().ToJsonObject().dump();
  zs::test::LogCapture log;
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), fresh);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Save file does not read")) << log.Dump();
  EXPECT_EQ(FilesAside(), 1);

  // The next save starts a new file and leaves the one kept aside alone.
  VoManger::instance().Save();
  EXPECT_EQ(FilesAside(), 1);
}

void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }
void FlipByte(const fs::path& file) {
  std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
  io.seekg(60);
  char c = 0;
  io.read(&c, 1);
  io.seekp(60);
  c = static_cast<char>(c ^ 0x5a);
  io.write(&c, 1);
}
void WrongPassPhrase(const fs::path&) { eng::Settings::Set(VoManger::SETTING_PASS_PHRASE, "another-phrase-21char"); }

INSTANTIATE_TEST_SUITE_P(Cases, VoMangerDamageTest,
                         ::testing::Values(Damage{"Truncated", Truncate}, Damage{"FlippedByte", FlipByte}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VoMangerTest, AWrongPassPhraseReadsAsDamage) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();

  NewProcess();
  WrongPassPhrase(SaveFile());
  zs::test::LogCapture log;
  Login("player-A");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Save file does not read"));
  EXPECT_EQ(FilesAside(), 1);
}

TEST_F(VoMangerTest, AStoreFailureIsLoggedAndTheGameGoesOn) {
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
  const nlohmann::ordered_json wrap = {{"version", 1}, {"json", saved}, {"playerID", "player-A"}};
  std::string sealed;
  ASSERT_TRUE(eng::SaveCipher::Seal(eng::SaveContainer::Encode({{VoManger::SAVE_DATA_KEY_NAME, wrap.dump()}}),
                                    VoManger::GetEncryptionKey(), 1000, sealed, 1));
  { std::ofstream(SaveFile(), std::ios::binary) << sealed; }

  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);
  VoManger::instance().Save();
  EXPECT_EQ(static_cast<int>(FileBytes()[eng::SaveCipher::VERSION_OFFSET]), eng::SaveCipher::FORMAT_VERSION);

  NewProcess();
  Login("player-A");
  EXPECT_EQ(VoManger::instance().ToJsonObject().dump(), saved);
}

TEST(VoSaveWrapTest, TheNewFormRoundTripsAnyBytesAndTheOldFormStillReads) {
  VoSaveWrap wrap;
  wrap.playerID = "player-7";
  wrap.records = std::string("\x82\xa1" "a\n\0{\"json\":1}", 14);
  const std::optional<VoSaveWrap> back = VoSaveWrap::FromText(wrap.ToText());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->version, 2);
  EXPECT_TRUE(back->recordsArePacked());
  EXPECT_EQ(back->records, wrap.records);
  EXPECT_EQ(back->playerID, "player-7");

  const std::optional<VoSaveWrap> old = VoSaveWrap::FromText(R"({"version":1,"json":"{\"a\":{}}","playerID":"p"})");
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->recordsArePacked());
  EXPECT_EQ(old->records, "{\"a\":{}}");
  EXPECT_EQ(old->playerID, "p");

  for (const char* bad : {"", "not json", "{}", R"({"version":1,"json":"x"})", R"({"json":"x","playerID":3})",
                          "{\"version\":1,\"playerID\":\"p\"}\nrecords", "{\"playerID\":\"p\"}\nrecords",
                          "[1]\nrecords"}) {
    EXPECT_FALSE(VoSaveWrap::FromText(bad)) << bad;
  }
}

TEST_F(VoMangerTest, ItemIdsAfterAReloadNeverCollide) {
  Login("player-A");
  PlayALittle();
  VoManger::instance().Save();

  NewProcess();
  Login("player-A");
  std::vector<int> uids;
  for (const auto& item : VoManger::instance().playerVo->bagList) uids.push_back(item->uid);
  VoManger::instance().playerVo->AddItemVoNumInBag("Item4002", 1, 40);  // weapons never stack
  const int fresh = VoManger::instance().playerVo->bagList.back()->uid;
  for (int uid : uids) EXPECT_NE(uid, fresh);
}

class AlwaysReadyAgent : public IIADAgent {
 public:
  void Initialize() override {}
  bool IsHaveAD() override { return true; }
  void PlayAD(FinishCallback callback) override { callback(true); }
};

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
    IADFacade::instance().SetAgentForTests(std::make_unique<AlwaysReadyAgent>());
    IADFacade::instance().Initialize();
  }
  VoManger::instance().appVo->playerDisplayID = c.displayId;
  BlackBoardVo& board = *VoManger::instance().blackBoard;
  board.lastPlayGainDiamondVideoTime = eng::Time::time() - c.secondsSinceVideo;
  board.CheckIADVideoRewardStatus();
  EXPECT_EQ(board.isCanShowGainDiamondVideoReward, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoOfferTest,
                         ::testing::Values(OfferCase{899.9f, true, "7654321", false},
                                           OfferCase{900.0f, true, "7654321", true},
                                           OfferCase{900.0f, false, "7654321", false},
                                           OfferCase{10.0f, true, "1234567", true},
                                           OfferCase{10.0f, false, "1234567", false},
                                           OfferCase{10.0f, true, "", false}));

}  // namespace
