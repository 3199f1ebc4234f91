/*
 * Joins the game client and a real game server in one process for the vault's dialog tests. SetUp
 * starts the server on an empty store, points the client at it and logs in, which yields the
 * account id that the seeds and the stored-row readers use. A test then seeds rows straight into
 * the store, calls OpenVault to load them through the snapshot, opens and clicks dialogs, and
 * waits for replies. Afterwards it compares the client's objects with the rows the server stored.
 * Seeding after OpenVault changes only the server's side.
 */
#include "tests/game/vault/VaultDialogTest.h"

#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFonts.h"
#include "game/GameComponents.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFDialogWrap.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultRoomManager.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/VaultWorkerAI.h"
#include "server/app/GameServer.h"
#include "server/store/GameStore.h"
#include "server/store/VaultStore.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace vault_test {

namespace fs = std::filesystem;

namespace {

// Room ids run from 1 to this number. It cannot drop below 3, because BuildVaultRoot names the
// first three rooms.
constexpr int ROOM_COUNT = 10;
// Limit for each wait on the server, so a reply that never comes fails the test instead of hanging
// it.
constexpr double CAP_SECONDS = 30.0;

fs::path BuiltContent() { return fs::path(ZS_BINARY_DIR) / "content"; }

// A file that cannot be opened gives an empty string, not an error; for a text table this surfaces
// as a parse exception in ShippedTable.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Throws when the I18N object is absent or one of its values is not a string, so a broken table
// stops the test at once.
QFI18NManger::TextTable ShippedTable(const std::string& language) {
  const nlohmann::json json =
      nlohmann::json::parse(ReadFile(BuiltContent() / "bundles" / "gameconfigs" / ("I18N_" + language + ".json")));
  QFI18NManger::TextTable out;
  for (const auto& [key, text] : json.at("I18N").items()) out[key] = text.get<std::string>();
  return out;
}

// Parsed on first use and kept for the whole process. English() compares iterators of two calls,
// which works because both calls return the same map.
const QFI18NManger::TextTable& EnglishTable() {
  static const QFI18NManger::TextTable table = ShippedTable(GlobalConfig::I18N_EN);
  return table;
}

eng::GameObject* Child(eng::GameObject& parent, const std::string& name) {
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  return object;
}

// The manager and its ten rooms, built as the scene's template would: rooms
// with a countdown label each, the power, rest and safe rooms named.
void BuildVaultRoot() {
  eng::GameObject* root = eng::GameObject::Create("CodeRoot");
  // The root stays inactive until the references below are set and is switched on as the last
  // step, so the manager does not come alive with empty fields.
  root->SetActive(false);
  auto* manager = root->AddComponent<VaultSceneManager>();
  eng::GameObject* shelter = Child(*root, "Shelter");
  manager->SceneObj = shelter;
  manager->SceneSubObj = Child(*shelter, "Characters");
  manager->BeginPosObj = Child(*shelter, "Begin");
  manager->EnterPosObj = Child(*shelter, "Enter");
  manager->outPosObj = Child(*shelter, "Out");
  manager->Vault_Data = Child(*root, "Counters")->AddComponent<VaultData>();
  auto* rooms = Child(*shelter, "Rooms")->AddComponent<VaultRoomManager>();
  // Ids start at 1 and list positions at 0: room 5 sits at Rooms[4].
  for (int id = 1; id <= ROOM_COUNT; ++id) {
    eng::GameObject* object = Child(rooms->gameObject(), "Room" + std::to_string(id));
    object->transform().SetLocalPosition({static_cast<float>(id), 11.72f + 2.11f, 0.0f});
    auto* room = object->AddComponent<VaultRoom>();
    room->RoomID = id;
    room->MovePositions = {{0.0f, 0.0f, 0.0f}};
    eng::GameObject* label = Child(*object, "Countdown");
    label->SetActive(false);  // shown while a job runs
    // Count and text share one object, so hiding the label hides both. Room and countdown also
    // point at each other, and both links must be set.
    auto* countdown = label->AddComponent<Countdown>();
    countdown->text_countdown = label->AddComponent<eng::TextRenderer>();
    countdown->room = room;
    room->countdown = countdown;
    rooms->Rooms.emplace_back(room);
  }
  manager->RoomManager = rooms;
  // By position these are the rooms with ids 1, 2 and 3.
  manager->PowerRoom = rooms->Rooms[0];
  manager->RestRoom = rooms->Rooms[1];
  manager->SafeBoxRoom = rooms->Rooms[2];
  root->SetActive(true);
}

}  // namespace

// Listener for the error and fly messages, writing into the test's own lists. A fly message with a
// delay other than 0 gets the suffix " (delayed)", so a test can tell the two kinds apart by text
// alone.
struct VaultDialogTest::Recorder {
  VaultDialogTest* test = nullptr;
  void OnError(const std::string& text) { test->mErrors.push_back(text); }
  void OnFly(const std::string& text, float delay) {
    test->mFly.push_back(text + (delay == 0.0f ? "" : " (delayed)"));
  }
};

// Defined here and not in the header, because the unique_ptr members need the full types of
// Recorder and GameServer to be destroyed.
VaultDialogTest::VaultDialogTest() = default;
VaultDialogTest::~VaultDialogTest() = default;

void VaultDialogTest::SetUp() {
  eng::ResetProcess();
  VaultGlobal::ResetForTests();
  mLog.emplace();
  std::string pattern = (fs::temp_directory_path() / "zs-vault-dialogs-XXXXXX").string();
  // mkdtemp replaces the X letters inside pattern itself, so mTemp can be set only after the call.
  // Each test thus gets a directory of its own.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  mTemp = pattern;

  gs::GameServerDef def;
  // Port 0 lets the system choose a free port; the real address is read from gameUrl() once the
  // server has started.
  def.port = 0;
  def.dataDir = mTemp / "server";
  def.contentDir = BuiltContent();
  // The server works with several threads while the test may move the time, hence the atomic.
  def.clock = [this] { return mNow.load(); };
  def.threads = 4;
  mServer = std::make_unique<gs::GameServer>(def);
  ASSERT_NO_THROW(mServer->Start());

  RegisterGameComponents();
  eng::Resources::SetRoot(BuiltContent() / "Resources");
  eng::Settings::Set("caFile", mServer->certificate().certFile.string());
  GlobalConfig::SetGameServerUrl(mServer->gameUrl());
  // The server in this process has read the shipped tables already.
  const fs::path tables = BuiltContent() / "bundles" / "gameconfigs";
  // The config singletons outlive a single test, so a table is loaded only while it is still
  // empty.
  if (VaultPowerConfig::instance().powerTable.empty()) {
    VaultPowerConfig::instance().Initialize(ReadFile(tables / "VaultPowerConfig.json"));
  }
  if (VaultRoomConfig::instance().roomList.empty()) {
    VaultRoomConfig::instance().Initialize(ReadFile(tables / "VaultRoomConfig.json"));
  }
  // Login writes the player id into this record, so it has to exist first.
  if (!VoManger::instance().appVo) VoManger::instance().appVo = std::make_shared<AppVo>();
  Login();
}

void VaultDialogTest::TearDown() {
  // Transfers end before the server they talk to.
  eng::ResetProcess();
  // The listeners were registered with a raw pointer to the recorder, so it is freed only after
  // the reset.
  mRecorder.reset();
  if (mServer) mServer->Stop();
  mServer.reset();
  mLog.reset();
  std::error_code ignored;
  // The server has stopped by now and no longer uses the directory. The error_code form keeps a
  // failed removal from throwing out of TearDown.
  fs::remove_all(mTemp, ignored);
}

void VaultDialogTest::Login() {
  eng::SceneManager::RegisterScene("VaultLoginScene", [](eng::Scene&) {});
  eng::SceneManager::LoadScene("VaultLoginScene");
  zs::test::StepFrames(1);
  pb::GameLoginRequest request;
  request.set_channel("Google");
  request.set_data(R"({"id":"vault-tester","name":"Tester"})");
  request.set_version("0.1.0");
  request.set_device("device-vault-tester");
  std::string uuid;
  auto proxy = GameHttpRequestProxy::Create();
  // The reply arrives during later frames and fills uuid; a non-empty value is the sign that the
  // login went through.
  proxy->SendRequest<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, request,
                                            [&uuid](const pb::GameLoginResponse& reply) { uuid = reply.uuid(); });
  ASSERT_TRUE(zs::test::StepUntil([&] { return !uuid.empty(); }, CAP_SECONDS)) << mLog->Dump();
  mUuid = uuid;
  VoManger::instance().appVo->playerID = uuid;
  // The client knows only the uuid, while the vault rows are keyed by the account's numeric id, so
  // the id is taken from the server's store.
  const auto account = mServer->store().accounts().FindByUuid(uuid);
  ASSERT_TRUE(account.has_value());
  mAccountId = account->id;
}

// Writes the row whether or not the account has one: an existing row is changed, otherwise a new
// one is inserted. SeedVault(1, 149, 14) leaves level 1, 149 power, 14 hearts and box 0, because
// omitted arguments overwrite with 0.
void VaultDialogTest::SeedVault(std::int64_t level, std::int64_t electric, std::int64_t heart, std::int64_t box) {
  gs::VaultStore vault(mServer->store().db());
  gs::VaultRow row = vault.Find(mAccountId).value_or(gs::VaultRow{mAccountId, 1, 0, 0, 0, 0, mNow.load()});
  row.level = level;
  row.electric = electric;
  row.heart = heart;
  row.box = box;
  // Set to the test clock's present, so no time has run up on the row when the snapshot is taken.
  row.powerSince = mNow.load();
  if (vault.Find(mAccountId)) {
    vault.Update(row);
  } else {
    vault.Insert(row);
  }
}

void VaultDialogTest::SeedItem(const std::string& id, std::int64_t num) {
  gs::VaultStore(mServer->store().db()).AddItem(mAccountId, id, num);
}

// The row's existence is what StoredRoomOpen takes as open; the empty worker and the 0 stand for
// no job.
void VaultDialogTest::SeedOpenRoom(std::int64_t roomId) {
  gs::VaultStore(mServer->store().db()).PutRoom(mAccountId, gs::VaultRoomRow{roomId, "", 0});
}

// Its ASSERTs leave only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
// test as well.
void VaultDialogTest::OpenVault() {
  eng::SceneManager::RegisterScene("VaultDialogScene", [](eng::Scene&) {
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("Prefab/UI/DialogRoot"));
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("Prefab/UI/NetworkLoading"));
    BuildVaultRoot();
  });
  eng::SceneManager::LoadScene("VaultDialogScene");
  zs::test::StepFrames(2);  // replaced at the end of the first frame, started in the second
  ASSERT_NE(QFDialogManger::instance(), nullptr);
  ASSERT_NE(VaultSceneManager::instance(), nullptr);
  QuillframeFacade::I18N().SetTextDic(EnglishTable(), GlobalConfig::I18N_EN);
  // Listening starts before the wait below, so an error raised while the snapshot arrives is
  // recorded too.
  mRecorder = std::make_unique<Recorder>();
  mRecorder->test = this;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, mRecorder.get(), &Recorder::OnError);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, mRecorder.get(),
                                         &Recorder::OnFly);
  ASSERT_TRUE(WaitForReplies()) << mLog->Dump();
  zs::test::StepFrames(3);  // the snapshot's routine waits for the end of a frame
  // An empty request list does not prove success; the data in the scene does.
  ASSERT_TRUE(Scene().serverData != nullptr) << mLog->Dump();
}

// Valid only after OpenVault, since it dereferences the scene's manager without a check. Room()
// relies on it too.
VaultSceneManager& VaultDialogTest::Scene() { return *VaultSceneManager::instance(); }

VaultRoom& VaultDialogTest::Room(int id) { return *Scene().RoomManager->GetRoom(id); }

// Does nothing when the scene already has a free character. Otherwise it adds one whose goAwait
// command makes GetNoWork return it, which the last line confirms.
void VaultDialogTest::EnsureFreeWorker() {
  if (Scene().GetNoWork() != nullptr) return;
  eng::GameObject* object = Child(*Scene().SceneSubObj, "Player01");
  auto* worker = object->AddComponent<VaultWorkerAI>();
  worker->Type = 1;
  // The same id is the key in RoleList, and the tests compare it with the worker name the server
  // stores for a room.
  worker->WorkerID = "Player01";
  worker->Command = WorkerCommand::goAwait;
  Scene().RoleList.emplace_back("Player01", worker);
  ASSERT_EQ(Scene().GetNoWork(), worker);
}

// The frame after opening lets the dialog set itself up before the test reads it.
QFDialogBasic* VaultDialogTest::Pop(const std::string& name) {
  QFDialogBasic* dialog = QFDialogManger::instance()->PopDialog(name);
  zs::test::StepFrames(1);
  return dialog;
}

// Kept apart from the form above, which passes the dialog no argument at all rather than a room 0.
QFDialogBasic* VaultDialogTest::Pop(const std::string& name, int roomId) {
  QFDialogBasic* dialog = QFDialogManger::instance()->PopDialog(name, roomId);
  zs::test::StepFrames(1);
  return dialog;
}

// Looks at the wrap's own active flag. A null dialog or one without a wrap counts as not shown, so
// results of Pop can be passed in unchecked.
bool VaultDialogTest::IsShown(const QFDialogBasic* dialog) {
  return dialog && dialog->dialogWrap && dialog->dialogWrap->gameObject().activeSelf();
}

// The path is relative to the dialog's root. A miss is recorded as a failure and gives null, so
// callers must still check the result; TextAt and Click do, and add a message of their own.
eng::GameObject* VaultDialogTest::ObjectAt(const QFDialogBasic& dialog, const std::string& path) {
  eng::Transform* found = dialog.transform().Find(path);
  EXPECT_NE(found, nullptr) << "nothing at " << path;
  return found ? &found->gameObject() : nullptr;
}

eng::Text* VaultDialogTest::TextAt(const QFDialogBasic& dialog, const std::string& path) {
  eng::GameObject* object = ObjectAt(dialog, path);
  eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
  EXPECT_NE(text, nullptr) << "no label at " << path;
  return text;
}

bool VaultDialogTest::Click(const QFDialogBasic& dialog, const std::string& path) {
  eng::GameObject* object = ObjectAt(dialog, path);
  eng::Button* button = object ? object->GetComponent<eng::Button>() : nullptr;
  EXPECT_NE(button, nullptr) << "no button at " << path;
  return button && button->SimulateClick();
}

// An unknown key fails the test and gives an empty string.
std::string VaultDialogTest::English(const std::string& key) {
  const auto it = EnglishTable().find(key);
  EXPECT_NE(it, EnglishTable().end()) << key << " is not a shipped text";
  return it == EnglishTable().end() ? std::string() : it->second;
}

// Texts, language setting and fonts are three separate states and have to change together, or a
// dialog would mix them.
void VaultDialogTest::UseLanguage(const std::string& language) {
  QuillframeFacade::I18N().SetTextDic(ShippedTable(language), language);
  I18NLanguage::Set(language);
  eng::UIFonts::SetLanguage(language);
}

bool VaultDialogTest::RequestsPending() { return !GameHttpRequestProxy::GetAllRequestHolderList().empty(); }

// Returns false when requests are still open after 30 seconds. The extra frame lets what the
// replies set off, such as a dialog closing, take effect before the test looks.
bool VaultDialogTest::WaitForReplies() {
  const bool done = zs::test::StepUntil([] { return !RequestsPending(); }, CAP_SECONDS);
  zs::test::StepFrames(1);
  return done;
}

// Sends only the notification, so the client looks busy while RequestsPending() stays false.
void VaultDialogTest::SetBusy(bool busy) {
  QuillframeFacade::NOTIFY().Broadcast(busy ? NotifyConfig::SHOW_NETWORK_LOADING : NotifyConfig::HIDE_NETWORK_LOADING);
}

// Reads the store, not the client's copy. A missing row fails the test and gives zeros.
VaultDialogTest::ServerVault VaultDialogTest::StoredVault() {
  const auto row = gs::VaultStore(mServer->store().db()).Find(mAccountId);
  EXPECT_TRUE(row.has_value());
  return row ? ServerVault{row->level, row->electric, row->heart, row->box} : ServerVault{};
}

bool VaultDialogTest::StoredRoomOpen(std::int64_t roomId) {
  return gs::VaultStore(mServer->store().db()).Room(mAccountId, roomId).has_value();
}

// An idle room and a closed one both give an empty string; StoredRoomOpen tells them apart.
std::string VaultDialogTest::StoredRoomNpc(std::int64_t roomId) {
  const auto room = gs::VaultStore(mServer->store().db()).Room(mAccountId, roomId);
  return room ? room->npc : std::string();
}

}  // namespace vault_test
