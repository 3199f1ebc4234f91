/*
 * Implements the setup, teardown and helpers shared by the new-run tests. SetUp builds a private
 * data folder, a reset process, the fixture tables, a recording statistics sink, a small scene for
 * dialogs and a running HTTPS server that the game is pointed at. Some helpers write choices
 * straight into the records or prepare the server's answer; others read back the bag, the events
 * and the last request in a form that compares easily. TearDown takes it all apart again, with the
 * process reset first.
 */
#include "tests/game/newrun/NewRunTest.h"

#include "engine/app/Application.h"
#include "engine/runner/EngineComponents.h"
#include "engine/app/Settings.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaMapPoolConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/NetComponents.h"
#include "game/net/NetworkServerVerify.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/platform/GameStatistics.h"
#include "tests/support/StepFrames.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <sstream>

namespace newrun_test {

namespace fs = std::filesystem;

// A file that cannot be opened fails the test but still returns empty text: the fatal ASSERT
// macros need a function returning void, so the caller carries on.
std::string ReadFixture(const std::string& name) {
  const fs::path path = fs::path(ZS_TEST_FIXTURES) / "newrun" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void PrintTo(const BagEntry& entry, std::ostream* out) {
  *out << entry.metaID << " x" << entry.num << " (durability " << entry.durability << ")";
}

void NewRunTest::NewProcess() {
  eng::ResetProcess();
  // The handle is a static of the test's own dialog class and would otherwise carry over into the
  // next test.
  RetryDialog::shown.reset();
}

void NewRunTest::SetUp() {
  mDataWas = eng::Application::persistentDataPath();
  // Process id and test name keep tests that run at the same time out of each other's folders. A
  // parameterised test's name contains a slash, so the path can be more than one level deep.
  mData = fs::temp_directory_path() / ("zs-newrun-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(mData);
  fs::create_directories(mData);
  eng::Application::SetPersistentDataPath(mData);
  NewProcess();
  mLog.emplace();

  MetaItemConfig::instance().Initialize(ReadFixture("ItemConfig.json"));
  MetaSkillConfig::instance().Initialize(ReadFixture("SkillConfig.json"));
  MetaMapPoolConfig::instance().Initialize(ReadFixture("BornMapPool.json"), ReadFixture("NormapMapPool.json"));
  MetaSceneGenerate::instance().Initialize(ReadFixture("SceneGenerateConfig.json"));
  MetaMissionItemConfig::instance().Initialize(ReadFixture("MissionItemConfig.json"));
  // The sink writes through a pointer to a fixture member, so it must not be used after the
  // fixture is gone.
  StatisticsSink::SetCurrent(std::make_unique<RecordingStatisticsSink>(&mEvents));

  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterNetComponents();
  // Component types are registered before the scene loads its prefabs, which refer to them by
  // name.
  eng::ComponentRegistry::Register<RetryDialog>("NewRunTest.RetryDialog");
  eng::Resources::SetRoot(fs::path(ZS_TEST_FIXTURES) / "newrun" / "Resources");
  eng::SceneManager::RegisterScene("NewRunScene", [](eng::Scene&) {
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("DialogRoot"));
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("NetworkLoading"));
  });
  eng::SceneManager::LoadScene("NewRunScene");
  zs::test::StepFrames(1);
  // A fatal failure here ends SetUp and keeps the test body from running, but TearDown still runs.
  ASSERT_NE(QFDialogManger::instance(), nullptr);
  QuillframeFacade::I18N().SetTextDic({{"Error_07", "Network trouble ({0})"}}, GlobalConfig::I18N_EN);

  mServer.Start();
  // The game's HTTPS client has to accept the test server's certificate, so this is set before the
  // first request.
  eng::Settings::Set("caFile", mServer.caFile().string());
  GlobalConfig::SetGameServerUrl(mServer.baseUrl() + PATH);
  VoManger::instance().appVo->playerID = PLAYER;
  // Messages from the setup must not count in tests that expect no warnings or errors.
  mLog->Clear();
}

void NewRunTest::TearDown() {
  NewProcess();
  // Transfers end (above) before the server they talk to.
  mServer.Stop();
  mLog.reset();
  eng::Application::SetPersistentDataPath(mDataWas);
  fs::remove_all(mData);
}

void NewRunTest::Choose(int hero, std::array<std::optional<std::string>, 3> tools) {
  BlackBoardVo& blackBoard = *VoManger::instance().blackBoard;
  blackBoard.choiceHereIndex = hero;
  blackBoard.choiceToolSelectMetaIDs = std::move(tools);
  // Not zero on purpose, so that a test can see the new run put it back to 0.
  blackBoard.choiceToolSelectIndex = 2;
}

// Replaces the whole list of learned skills. No level leaves it empty, while level 0 makes an
// entry that holds 0.
void NewRunTest::ChooseSkill(const std::string& skillID, std::optional<int> level) {
  AppVo& appVo = *VoManger::instance().appVo;
  appVo.choiceSkillMetaID = skillID;
  appVo.skilVoList.clear();
  if (level) appVo.skilVoList.emplace_back(skillID, *level);
}

void NewRunTest::ServeAck() {
  pb::GameBeginResponse reply;
  reply.set_status(0);
  // Success is stated twice, by the frame's own code and by the status in the message; both are 0.
  ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
}

void NewRunTest::ServeReply(const std::string& body, int status) {
  zs::test::TestHttpsServer::Response response;
  response.status = status;
  response.body = body;
  mServer.Serve(PATH, response);
}

NewRunTest::BeginReport NewRunTest::LastBeginReport() {
  BeginReport report;
  const auto frame = GameFrameCodec::DecodeRequest(mServer.LastRequest(PATH).body);
  EXPECT_TRUE(frame.has_value()) << "no request frame reached the server";
  // The failure is already recorded; returning the empty report avoids reading a frame that is not
  // there.
  if (!frame) return report;
  EXPECT_EQ(frame->commandId, GameCommandId::GAME_BEGIN);
  pb::GameBeginRequest request;
  EXPECT_TRUE(request.ParseFromString(frame->payload));
  report.uuid = request.uuid();
  for (const pb::Item& item : request.use()) report.items.emplace_back(item.id(), item.num());
  return report;
}

// Resets less than NewProcess does: the scene, the server, the log capture and the loaded tables
// are not touched, so a test can go on at once. The item sort counter starts over too, as it would
// in a new process.
void NewRunTest::RestartRecords() {
  VoManger::ResetInstance();
  QFUUID::ResetInstance();
  ItemVo::ResetSortIndexForTests();
}

std::string NewRunTest::RecordsText() { return VoManger::instance().ToJsonObject().dump(); }

std::vector<BagEntry> NewRunTest::Bag() {
  std::vector<BagEntry> bag;
  for (const auto& vo : VoManger::instance().playerVo->bagList) bag.push_back({vo->metaID, vo->num, vo->durability});
  return bag;
}

// Keeps the order of delivery, which the tests rely on when they take tracking as the first event
// and analytics as the second.
std::vector<RecordingStatisticsSink::Event> NewRunTest::GameStartEvents() const {
  std::vector<RecordingStatisticsSink::Event> found;
  for (const auto& event : mEvents) {
    if (event.name == "gameStart") found.push_back(event);
  }
  return found;
}

// The fatal check leaves only this helper, not the calling test, so tests wait for
// IsRetryDialogOpen first.
void NewRunTest::PressRetry() {
  RetryDialog* dialog = RetryDialog::shown.get();
  ASSERT_NE(dialog, nullptr) << "no retry dialog is open";
  dialog->OnClickOkBtn();
}

}  // namespace newrun_test
