// The game's start-up network chain against the real game-server: ping,
// configuration sync from the server's packed bundle, and the login.

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/GamePingProxy.h"
#include "game/net/SyncGameConfigLogicProxy.h"
#include "tests/e2e/ServerNetTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using e2e::ServerNetTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// Generous: the server runs under the sanitizers too.
constexpr double CAP_SECONDS = 60.0;
// Nothing listens there, so a request that was not switched away fails.
constexpr const char* UNREACHABLE_URL = "https://127.0.0.1:1/game";

class SilentPing final : public GamePingProxy::IPing {
 public:
  bool isDone() const override { return false; }
  double time() const override { return -1.0; }
};

class StartupChainTest : public ServerNetTest {
 protected:
  // A new process of the game as the player starts it: ping, sync, login.
  // False when a dialog stopped it or the cap was reached. beforeLogin runs
  // between the sync and the login.
  bool RunChain(const std::function<void()>& beforeLogin = {}) {
    mPinged = mSynced = mLoggedIn = 0;
    GamePingProxy::SetPingStarter([this](const std::string&, int, double) {
      ++mPingsStarted;
      return std::make_unique<SilentPing>();
    });
    eng::GameObject::Create("StartupChain")->AddComponent<GamePingProxy>()->StartPing([this] { ++mPinged; });
    if (!StepUntil([this] { return mPinged > 0 || IsRetryDialogOpen(); }, CAP_SECONDS) || mPinged == 0) return false;
    SyncGameConfigLogicProxy::Create()->StartSync([this] { ++mSynced; });
    if (!StepUntil([this] { return mSynced > 0 || IsRetryDialogOpen(); }, CAP_SECONDS) || mSynced == 0) return false;
    if (beforeLogin) beforeLogin();
    GameLoginLogic::instance().SetLogincFinishCallback([this] { ++mLoggedIn; });
    GameLoginLogic::instance().DoLoginLogic();
    return StepUntil([this] { return mLoggedIn > 0 || IsRetryDialogOpen(); }, CAP_SECONDS) && mLoggedIn > 0;
  }

  void UseFallbackOnly() {
    eng::Settings::Set(GlobalConfig::SETTING_SERVER_ADDRESS, UNREACHABLE_URL);
    eng::Settings::Set(GlobalConfig::SETTING_SERVER_FALLBACK_ADDRESS, mServer.gameUrl());
    GlobalConfig::ResetForTests();
  }

  static std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static MetaConfigLoader::TextTable ContentLanguage(const char* asset) {
    const fs::path file = fs::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / (std::string(asset) + ".json");
    std::string error;
    auto table = MetaConfigLoader::ReadLanguageTable(ReadFile(file), &error);
    EXPECT_TRUE(table) << error;
    return table.value_or(MetaConfigLoader::TextTable{});
  }

  // Every text of the shipped language file, as the game answers it.
  static void ExpectLanguage(const char* language, const char* asset) {
    const MetaConfigLoader::TextTable shipped = ContentLanguage(asset);
    ASSERT_FALSE(shipped.empty()) << asset;
    QuillframeFacade::I18N().SwitchLanguage(language);
    int wrong = 0;
    for (const auto& [key, text] : shipped) {
      if (QuillframeFacade::I18N().GetText(key) != text && ++wrong <= 3) ADD_FAILURE() << language << " " << key;
    }
    EXPECT_EQ(wrong, 0) << language;
  }

  // A save of owner holding values only a save holds, in the game's data folder.
  static void WriteSaveOf(const std::string& owner) {
    GlobalConfig::SetPlayerId(owner);
    VoManger::LoadOrInitNew();
    App().isPlaySound = false;
    App().choiceSkillMetaID = "Skill03";
    App().coins = 999;
    App().isNotBrandNew = true;
    VoManger::instance().Save();
    VoManger::FlushSaves();
    ASSERT_TRUE(fs::exists(eng::Application::persistentDataPath() / VoManger::SAVE_FILE_NAME));
  }

  static AppVo& App() { return *VoManger::instance().appVo; }

  int mPingsStarted = 0;
  int mPinged = 0;
  int mSynced = 0;
  int mLoggedIn = 0;
};

TEST_F(StartupChainTest, TheWholeChainReachesTheServerThroughTheFallbackAndOnlyOncePerProcess) {
  UseFallbackOnly();
  ASSERT_TRUE(RunChain()) << mLog->Dump() << mServer.ErrorOutput();
  EXPECT_EQ(mPingsStarted, 1);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), mServer.gameUrl());
  EXPECT_EQ(RetryShows(), 0) << LastRetryText();

  // Every table, first to last in load order, and both languages whole.
  EXPECT_TRUE(SyncGameConfigLogicProxy::IsAlreadyInit());
  EXPECT_NE(MetaActorConfig::instance().GetActorInfo("B001"), nullptr);
  EXPECT_NE(MetaItemConfig::instance().GetMetaItemByID("Item1001"), nullptr);
  EXPECT_NE(MetaItemConfig::instance().GetMetaShopItemByID("ShopItem001"), nullptr);
  EXPECT_NE(MetaSkillConfig::instance().GetSkillMeta("Skill01"), nullptr);
  ExpectLanguage(GlobalConfig::I18N_ZH, MetaConfigLoader::LANGUAGE_ZH_CN_ASSET);
  ExpectLanguage(GlobalConfig::I18N_EN, MetaConfigLoader::LANGUAGE_EN_US_ASSET);

  // The account is the server's new one for the configured sign-in.
  EXPECT_TRUE(VoManger::instance().blackBoard->isAlreadyLogin);
  const AppVo& app = App();
  EXPECT_FALSE(GlobalConfig::PLAYER_ID().empty());
  EXPECT_EQ(app.playerID, GlobalConfig::PLAYER_ID());
  EXPECT_EQ(app.playerNickName, ACCOUNT_NAME);
  EXPECT_EQ(app.playerDisplayID.size(), 7u) << app.playerDisplayID;
  EXPECT_EQ(app.coins, NEW_ACCOUNT_COINS);
  EXPECT_EQ(app.diamond, NEW_ACCOUNT_DIAMONDS);
  EXPECT_EQ(app.boxNum, NEW_ACCOUNT_BOXES);
  EXPECT_EQ(app.checkInDays, 1);
  EXPECT_FALSE(app.isNotBrandNew);
  EXPECT_FALSE(GameLoginLogic::instance().MetaItems().empty());

  // The welcome scene entered again in the same process: every step goes
  // on at once and the server hears nothing.
  ASSERT_FALSE(mServer.SetFault(R"({"kind": "delay", "delayMs": 0, "count": 1000})"));
  const int pings = mPingsStarted;
  ASSERT_TRUE(RunChain()) << mLog->Dump();
  StepFrames(30);
  EXPECT_EQ(mPingsStarted, pings);
  EXPECT_EQ(mServer.GetFault().count, 1000);
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS);
}

TEST_F(StartupChainTest, ASaveOfAnotherPlayerIsNotApplied) {
  WriteSaveOf("X");
  NewProcess();
  const std::string freshSkill = App().choiceSkillMetaID;
  ASSERT_NE(freshSkill, "Skill03");
  ASSERT_TRUE(RunChain()) << mLog->Dump() << mServer.ErrorOutput();

  EXPECT_NE(GlobalConfig::PLAYER_ID(), "X");
  EXPECT_FALSE(GlobalConfig::PLAYER_ID().empty());
  const AppVo& app = App();
  EXPECT_EQ(app.playerID, GlobalConfig::PLAYER_ID());
  // What only the save holds stays at its defaults.
  EXPECT_TRUE(app.isPlaySound);
  EXPECT_EQ(app.choiceSkillMetaID, freshSkill);
  // What the server owns comes from its reply.
  EXPECT_EQ(app.coins, NEW_ACCOUNT_COINS);
  EXPECT_FALSE(app.isNotBrandNew);
}

// The counterpart, so the test above cannot pass by never reading the save.
TEST_F(StartupChainTest, ASaveOfTheSamePlayerIsApplied) {
  ASSERT_TRUE(RunChain()) << mLog->Dump() << mServer.ErrorOutput();
  const std::string player = GlobalConfig::PLAYER_ID();
  ASSERT_FALSE(player.empty());
  NewProcess();
  WriteSaveOf(player);
  NewProcess();
  ASSERT_TRUE(RunChain()) << mLog->Dump() << mServer.ErrorOutput();

  EXPECT_EQ(GlobalConfig::PLAYER_ID(), player);
  EXPECT_FALSE(App().isPlaySound);
  EXPECT_EQ(App().choiceSkillMetaID, "Skill03");
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS);
}

// The save is read at login and not before: a damaged one lies untouched
// through the ping and the sync, is then kept aside under its own name, and
// the player is offered a new run instead of "continue".
TEST_F(StartupChainTest, ADamagedSaveIsKeptAsideAtLoginAndAFreshRunIsOffered) {
  ASSERT_TRUE(RunChain()) << mLog->Dump() << mServer.ErrorOutput();
  const std::string player = GlobalConfig::PLAYER_ID();
  ASSERT_FALSE(player.empty());
  NewProcess();
  // A run that could be continued, then one byte of the file damaged.
  GlobalConfig::SetPlayerId(player);
  VoManger::LoadOrInitNew();
  VoManger::instance().gameVo->isValidData = true;
  App().choiceSkillMetaID = "Skill03";
  VoManger::instance().Save();
  VoManger::FlushSaves();
  const fs::path data = eng::Application::persistentDataPath();
  const fs::path save = data / VoManger::SAVE_FILE_NAME;
  std::string damaged = ReadFile(save);
  ASSERT_FALSE(damaged.empty());
  damaged.back() = static_cast<char>(damaged.back() ^ 0x5A);
  std::ofstream(save, std::ios::binary | std::ios::trunc) << damaged;
  NewProcess();

  auto keptAside = [&data] {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.path().filename().string().rfind(std::string(VoManger::SAVE_FILE_NAME) + ".corrupt-", 0) == 0) {
        files.push_back(entry.path());
      }
    }
    return files;
  };
  ASSERT_TRUE(RunChain([&] {
    EXPECT_EQ(ReadFile(save), damaged) << "read before the login";
    EXPECT_TRUE(keptAside().empty());
  })) << mLog->Dump() << mServer.ErrorOutput();

  const std::vector<fs::path> aside = keptAside();
  ASSERT_EQ(aside.size(), 1u) << mLog->Dump();
  EXPECT_EQ(ReadFile(aside.front()), damaged);
  EXPECT_FALSE(fs::exists(save));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, aside.front().filename().string())) << mLog->Dump();
  // A fresh start: nothing to continue, the save's own values gone, the
  // server's account still copied in.
  EXPECT_FALSE(VoManger::instance().gameVo->isValidData);
  EXPECT_NE(App().choiceSkillMetaID, "Skill03");
  EXPECT_EQ(App().playerID, player);
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS);
  EXPECT_EQ(RetryShows(), 0) << LastRetryText();

  // The next save point writes a new file and leaves the damaged one be.
  VoManger::instance().Save();
  VoManger::FlushSaves();
  EXPECT_TRUE(fs::exists(save));
  EXPECT_EQ(keptAside(), aside);
  EXPECT_EQ(ReadFile(aside.front()), damaged);
}

}  // namespace
