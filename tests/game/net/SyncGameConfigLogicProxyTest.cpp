/*
 * Runs the configuration sync from the location request to the finished tables, against the bundle
 * and manifest that StartupTest serves. A test chooses what the server holds, starts a sync and
 * steps frames until the completion has run or the retry dialog is open. The language tables are
 * the most telling state: they hold fallback texts from the start of the sync and are replaced
 * last, so their content shows how far a sync got.
 */
#include "game/net/SyncGameConfigLogicProxy.h"

#include "engine/app/Application.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"
#include "tests/game/net/StartupTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using eng::LogType;
using net_test::RecordingRetryDialog;
using net_test::StartupTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// Records the order in which the sync reads the bundle's texts.
class RecordingSync final : public SyncGameConfigLogicProxy {
 public:
  // Notes the name and then lets the base class answer, so the sync runs as usual. The method is
  // const, which is why the list is mutable.
  std::optional<std::string> GetJson(const std::string& name) const override {
    reads.push_back(name);
    return SyncGameConfigLogicProxy::GetJson(name);
  }
  mutable std::vector<std::string> reads;
};

class SyncGameConfigLogicProxyTest : public StartupTest {
 protected:
  // The content address travels in the reply's version field.
  void ServeContentLocation(const std::string& url) {
    pb::GameConfigVersionResponse reply;
    reply.set_version(url);
    ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  }

  void StartSync(const std::shared_ptr<SyncGameConfigLogicProxy>& sync) {
    // Most callers pass a temporary and keep no reference, so a sync that finishes there has to be
    // kept alive by something other than the test.
    sync->StartSync([this] { ++mFinished; });
  }

  // Changes the current language and leaves it changed, so a check of the language chosen by the
  // sync must come before a call of this.
  static std::string Text(const std::string& language, const std::string& key) {
    QuillframeFacade::I18N().SwitchLanguage(language);
    return QuillframeFacade::I18N().GetText(key);
  }

  static std::string FallbackRetryText(int code) {
    // The dialog text is expected from the fallback table, as ERROR_TEXT is replaced when a sync
    // starts. The 3 is the length of "{0}".
    std::string text = SyncGameConfigLogicProxy::DEFAULT_ERROR_07_TEXT;
    return text.replace(text.find("{0}"), 3, std::to_string(code));
  }

  int mFinished = 0;
};

TEST_F(SyncGameConfigLogicProxyTest, AskForTheLocationThenLoadEveryTableFromTheBundle) {
  ServePackedBundle();
  ServeContentLocation(ContentUrl());
  auto sync = SyncGameConfigLogicProxy::Create();
  StartSync(sync);
  // Also stops at the retry dialog, so a failed sync is reported by the next check and not by a
  // timeout.
  ASSERT_TRUE(StepUntil([this] { return mFinished > 0 || IsRetryDialogOpen(); })) << mLog->Dump();
  ASSERT_EQ(mFinished, 1) << mLog->Dump();

  const GameFrameCodec::Request frame = LastGameRequest();
  EXPECT_EQ(frame.commandId, GameCommandId::GAME_CONFIG_VERSION);
  pb::GameConfigVersionRequest request;
  ASSERT_TRUE(request.ParseFromString(frame.payload));
  EXPECT_EQ(request.channel(), GlobalConfig::CHANNEL_ID());
  EXPECT_EQ(request.platform(), 2u);
  EXPECT_EQ(request.version(), eng::Application::version());
  EXPECT_EQ(sync->URL, ContentUrl());

  EXPECT_TRUE(SyncGameConfigLogicProxy::IsAlreadyInit());
  EXPECT_NE(MetaItemConfig::instance().GetMetaShopItemByID("ShopItem019"), nullptr);
  EXPECT_NE(MetaSkillConfig::instance().GetSkillMeta("Skill02"), nullptr);
  // After both files the current table is the last one installed.
  EXPECT_EQ(QuillframeFacade::I18N().GetText("Title"), "Stay alive");
  EXPECT_EQ(Text(GlobalConfig::I18N_ZH, "Title"), "活下去");
  EXPECT_EQ(Text(GlobalConfig::I18N_ZH, "Error_07"), "连不上服务器 错误码:{0}");

  EXPECT_FALSE(IsBusyIconShown());
  // The icon is counted, so each show needs its hide; equal totals mean that none is left over.
  EXPECT_EQ(showLoadingCount, hideLoadingCount);
  EXPECT_FALSE(IsRetryDialogOpen());
}

TEST_F(SyncGameConfigLogicProxyTest, TablesLoadInTheFixedOrderAndTheLanguagesLast) {
  ServePackedBundle();
  ServeContentLocation(ContentUrl());
  auto sync = std::make_shared<RecordingSync>();
  StartSync(sync);
  ASSERT_TRUE(StepUntil([this] { return mFinished > 0; })) << mLog->Dump();

  // Names are given without the ".json" of the bundle entries. English comes last, which makes it
  // the current language after a sync.
  const std::vector<std::string> expected = {
      "ActorConfig",    "DialogueConfig", "MissionItemConfig", "NpcInfoConfig", "BornMapPool",
      "NormapMapPool",  "TemplatePool",   "PrefabConfig",      "SceneGenerateConfig",
      "WorkshopConfig", "ItemDropConfig", "ItemConfig",        "SkillConfig",   "VaultPowerConfig",
      "VaultRoomConfig", "I18N_ZH_CN", "I18N_EN_US"};
  // Comparing the whole list also catches a table that is read twice or left out.
  EXPECT_EQ(sync->reads, expected);
}

TEST_F(SyncGameConfigLogicProxyTest, BothLanguagesHoldTheFallbackTextsUntilTheBundleArrives) {
  // An entry from an earlier table, there to prove that the fallback does not merge with what it
  // finds.
  QuillframeFacade::I18N().SetTextDic({{"Title", "old"}}, GlobalConfig::I18N_EN);
  ServeContentLocation(ContentUrl());  // nothing served there
  StartSync(SyncGameConfigLogicProxy::Create());

  // No frame has been stepped, so the fallback tables must be in place when StartSync returns.
  // Both languages carry the same fallback texts.
  for (const char* language : {GlobalConfig::I18N_ZH, GlobalConfig::I18N_EN}) {
    EXPECT_EQ(Text(language, "Error_07"), SyncGameConfigLogicProxy::DEFAULT_ERROR_07_TEXT) << language;
    EXPECT_EQ(Text(language, "Button_Retry"), "重试") << language;
    // The whole table is replaced.
    EXPECT_EQ(Text(language, "Title"), "") << language;
  }
}

TEST_F(SyncGameConfigLogicProxyTest, TheLanguageFilesReplaceTheFallbackTablesRatherThanMerge) {
  ServePackedBundle();
  ServeContentLocation(ContentUrl());
  StartSync(SyncGameConfigLogicProxy::Create());
  ASSERT_TRUE(StepUntil([this] { return mFinished > 0; })) << mLog->Dump();
  // The fixture's English file has no "Error_07".
  EXPECT_EQ(Text(GlobalConfig::I18N_EN, "Error_07"), "");
  EXPECT_EQ(Text(GlobalConfig::I18N_EN, "Button_Retry"), "Try again");
}

TEST_F(SyncGameConfigLogicProxyTest, ASecondSyncInTheProcessSendsNothing) {
  ServePackedBundle();
  ServeContentLocation(ContentUrl());
  StartSync(SyncGameConfigLogicProxy::Create());
  ASSERT_TRUE(StepUntil([this] { return mFinished > 0; })) << mLog->Dump();
  const int requests = mServer.totalRequests();
  const int shows = showLoadingCount;

  // The welcome scene entered again: a new proxy of the chain.
  StartSync(SyncGameConfigLogicProxy::Create());
  // Checked without stepping a frame: once the process is initialised, the completion runs inside
  // StartSync. The count is 2 because both syncs share it.
  EXPECT_EQ(mFinished, 2);
  StepFrames(30);
  EXPECT_EQ(mServer.totalRequests(), requests);
  EXPECT_EQ(showLoadingCount, shows);
}

// Every failure after the location reply offers the retry with -102, which
// sets the fetcher up again against the same location without asking for it again.
enum class Breakage { NoManifest, NoBundle, BundleBytesNotListed, TableThatDoesNotLoad, LanguageFileMissing };
// Gives test failures a readable case name. The enum value is the index, so the names must follow
// the order of the enumerators.
void PrintTo(Breakage breakage, std::ostream* out) {
  constexpr const char* NAMES[] = {"no manifest", "no bundle", "bundle bytes not listed", "a table that does not load",
                                   "a language file missing"};
  *out << NAMES[static_cast<int>(breakage)];
}

class SyncFailureTest : public SyncGameConfigLogicProxyTest, public ::testing::WithParamInterface<Breakage> {
 protected:
  void ServeBroken(Breakage breakage) {
    auto entries = ConfigEntries();
    switch (breakage) {
      // Nothing at all is served under the content path, so the first fetch already fails.
      case Breakage::NoManifest:
        break;
      case Breakage::NoBundle:
        ServePackedBundle();
        mServer.Remove(BundlePath());
        break;
      case Breakage::BundleBytesNotListed:
        ServePackedBundle();
        // The manifest still lists hash and size of the packed bundle, which these bytes do not
        // match.
        mServer.Serve(BundlePath(), std::string("ZSAB-not-the-listed-bytes"));
        break;
      case Breakage::TableThatDoesNotLoad:
        for (auto& entry : entries) {
          // The manifest is made after this change, so the download is accepted and the failure
          // comes from parsing the table.
          if (entry.name == "SkillConfig.json") entry.data = "{ not json";
        }
        ServeBundle(entries);
        break;
      case Breakage::LanguageFileMissing:
        // The Chinese file is read before the English one, so its absence stops the sync while the
        // fallback texts still stand.
        std::erase_if(entries, [](const auto& entry) { return entry.name == "I18N_ZH_CN.json"; });
        ServeBundle(entries);
        break;
    }
  }
};

TEST_P(SyncFailureTest, OffersTheRetryWhichFetchesAgain) {
  ServeBroken(GetParam());
  ServeContentLocation(ContentUrl());
  StartSync(SyncGameConfigLogicProxy::Create());
  ASSERT_TRUE(StepUntil([] { return IsRetryDialogOpen(); })) << mLog->Dump();

  EXPECT_EQ(mFinished, 0);
  EXPECT_FALSE(SyncGameConfigLogicProxy::IsAlreadyInit());
  ASSERT_EQ(RecordingRetryDialog::shows.size(), 1u);
  // In every case the sync fails before a language file has replaced the fallback, so the text is
  // the same for all of them.
  EXPECT_EQ(RecordingRetryDialog::shows.back().text, FallbackRetryText(SyncGameConfigLogicProxy::ERROR_SYNC_AB));
  EXPECT_FALSE(IsBusyIconShown());
  EXPECT_TRUE(mLog->Contains(LogType::Error, "Configuration sync failed")) << mLog->Dump();

  // The server is mended; the player retries (tables filled before a failure stay filled).
  ServePackedBundle();
  PressRetry();
  ASSERT_TRUE(StepUntil([this] { return mFinished > 0 || IsRetryDialogOpen(); })) << mLog->Dump();
  EXPECT_EQ(mFinished, 1) << mLog->Dump();
  EXPECT_TRUE(SyncGameConfigLogicProxy::IsAlreadyInit());
  // Only the very first location request is counted; the retry goes to the bundle alone.
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  EXPECT_EQ(Text(GlobalConfig::I18N_ZH, "Title"), "活下去");
  EXPECT_FALSE(IsBusyIconShown());
}

INSTANTIATE_TEST_SUITE_P(Breakages, SyncFailureTest,
                         ::testing::Values(Breakage::NoManifest, Breakage::NoBundle, Breakage::BundleBytesNotListed,
                                           Breakage::TableThatDoesNotLoad, Breakage::LanguageFileMissing));

TEST_F(SyncGameConfigLogicProxyTest, ATableThatFailsKeepsTheLanguageTablesAtTheirFallback) {
  auto entries = ConfigEntries();
  for (auto& entry : entries) {
    // Valid JSON, unlike the broken text in ServeBroken, but still not a table the loader accepts.
    // SkillConfig is read before both language files, so neither of them gets installed.
    if (entry.name == "SkillConfig.json") entry.data = "[]";
  }
  ServeBundle(entries);
  ServeContentLocation(ContentUrl());
  StartSync(SyncGameConfigLogicProxy::Create());
  ASSERT_TRUE(StepUntil([] { return IsRetryDialogOpen(); })) << mLog->Dump();
  // The fallback table has no "Title", so an empty text shows that the bundle's Chinese file was
  // not installed.
  EXPECT_EQ(Text(GlobalConfig::I18N_ZH, "Title"), "");
  EXPECT_EQ(Text(GlobalConfig::I18N_ZH, "Button_Retry"), "重试");
}

TEST_F(SyncGameConfigLogicProxyTest, AThrowingCompletionIsLoggedAndTheSyncStaysDone) {
  ServePackedBundle();
  ServeContentLocation(ContentUrl());
  bool ran = false;
  SyncGameConfigLogicProxy::Create()->StartSync([&ran] {
    // Set before the throw, or the wait below would never end successfully.
    ran = true;
    throw std::runtime_error("next step broke");
  });
  ASSERT_TRUE(StepUntil([&ran] { return ran; })) << mLog->Dump();
  // The exception is caught and logged on the sync's side, so it does not escape through the frame
  // step. The sync still counts as done, because the tables were loaded before the completion ran.
  EXPECT_TRUE(mLog->Contains(LogType::Error, "QFABManger.instance.GetAB: next step broke")) << mLog->Dump();
  EXPECT_TRUE(SyncGameConfigLogicProxy::IsAlreadyInit());
  EXPECT_FALSE(IsBusyIconShown());
}

}  // namespace
