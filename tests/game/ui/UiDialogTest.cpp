/*
 * Gives each dialog test a freshly reset engine with one scene, a dialog manager and a local HTTPS
 * server in place of the game server. SetUp resets the engine, starts the log capture, registers
 * components, loads the scene and then points the game at the server; TearDown undoes this with
 * the server and the log last. The remaining helpers find dialogs and widgets by their path in the
 * object tree, and script or read the traffic with the server.
 */
#include "tests/game/ui/UiDialogTest.h"

#include "engine/runner/EngineComponents.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/VoManger.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFDialogWrap.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/NetComponents.h"
#include "game/net/NetworkServerVerify.h"
#include "game/ui/dialogs/AnnounceDialog.h"
#include "game/ui/dialogs/GameDialogComponents.h"
#include "tests/support/StepFrames.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ui_test {

namespace {

// Parsed once on first use and kept for the whole test program, so resetting the engine between
// tests does not cost another read. The file comes from the build folder; if it is missing or
// malformed, the JSON parser throws.
const QFI18NManger::TextTable& EnglishTable() {
  static const QFI18NManger::TextTable table = [] {
    std::ifstream in(std::filesystem::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" /
                     "I18N_EN_US.json");
    const nlohmann::json json = nlohmann::json::parse(in);
    QFI18NManger::TextTable out;
    for (const auto& [key, text] : json.at("I18N").items()) out[key] = text.get<std::string>();
    return out;
  }();
  return table;
}

}  // namespace

// Called at both ends of a test, so a test neither inherits objects from the one before it nor
// leaves its own behind.
void UiDialogTest::NewProcess() {
  // First, so that tearing the old world down neither wipes the bus nor makes a new facade.
  eng::ResetProcess();
}

void UiDialogTest::SetUp() {
  NewProcess();
  // Started after the reset but before everything else, so errors logged during the rest of SetUp
  // count in tests that expect none.
  mLog.emplace();
  // The component types are registered before the scene is loaded, because the scene and the
  // prefabs it fetches are built from them.
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterNetComponents();
  RegisterGameDialogComponents();
  eng::Resources::SetRoot(std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources");
  // This only stores the builder; the objects are made when the scene is loaded below.
  eng::SceneManager::RegisterScene("UiScene", [](eng::Scene&) {
    eng::GameObject* root = eng::GameObject::Create("DialogRoot");
    root->AddComponent<eng::Canvas>();
    QFDialogManger* manager = root->AddComponent<QFDialogManger>();
    manager->dialogPrefabPathPR = DIALOG_FOLDER;
    manager->dialogWrap = QuillframeFacade::RES().GetRes<eng::Prefab>(COVER);
  });
  eng::SceneManager::LoadScene("UiScene");
  zs::test::StepFrames(1);
  // Manager() dereferences the instance without a check, so a missing manager has to stop the test
  // here.
  ASSERT_NE(QFDialogManger::instance(), nullptr);
  ASSERT_NE(QFDialogManger::instance()->dialogWrap, nullptr) << "the shipped cover loads";
  // The game gets the same table that EnglishText reads, so expected and displayed texts come from
  // one source.
  QuillframeFacade::I18N().SetTextDic(EnglishTable(), GlobalConfig::I18N_EN);

  // The server is started before its certificate file and base address are asked for, and both are
  // set before a test body can send a request.
  mServer.Start();
  eng::Settings::Set("caFile", mServer.caFile().string());
  GlobalConfig::SetGameServerUrl(mServer.baseUrl() + PATH);
}

void UiDialogTest::TearDown() {
  NewProcess();
  // Transfers end (above) before the server they talk to.
  mServer.Stop();
  // The capture goes last, so whatever is logged while the world and the server shut down still
  // lands in it.
  mLog.reset();
}

QFDialogManger& UiDialogTest::Manager() { return *QFDialogManger::instance(); }

// An unknown key fails the test without ending it and returns an empty string.
std::string UiDialogTest::EnglishText(const std::string& key) {
  const auto it = EnglishTable().find(key);
  EXPECT_NE(it, EnglishTable().end()) << key << " is not a shipped text";
  return it == EnglishTable().end() ? std::string() : it->second;
}

eng::GameObject& UiDialogTest::CoverOf(const QFDialogBasic& dialog) { return dialog.dialogWrap->gameObject(); }

bool UiDialogTest::IsShown(const QFDialogBasic* dialog) {
  // A null dialog and a dialog without a cover both count as not shown, so callers may pass the
  // result of a failed lookup.
  return dialog && dialog->dialogWrap && CoverOf(*dialog).activeSelf();
}

QFDialogBasic* UiDialogTest::FindShown(const std::string& asset) {
  // The dialog is a child of its cover, and both are named after the asset: for "X" the path is
  // "Wrap_X/X" below the dialog root.
  eng::Transform* dialog = Manager().GetDialogRootTrans()->Find("Wrap_" + asset + "/" + asset);
  QFDialogBasic* found = dialog ? dialog->gameObject().GetComponent<QFDialogBasic>() : nullptr;
  return IsShown(found) ? found : nullptr;
}

eng::Button* UiDialogTest::ButtonAt(const QFDialogBasic& dialog, const std::string& path) {
  eng::Transform* found = dialog.transform().Find(path);
  // A path that leads nowhere and a node without a button end the same way, with null and a failed
  // test.
  eng::Button* button = found ? found->gameObject().GetComponent<eng::Button>() : nullptr;
  EXPECT_NE(button, nullptr) << "no button at " << path;
  return button;
}

eng::Text* UiDialogTest::TextAt(const QFDialogBasic& dialog, const std::string& path) {
  eng::Transform* found = dialog.transform().Find(path);
  eng::Text* text = found ? found->gameObject().GetComponent<eng::Text>() : nullptr;
  EXPECT_NE(text, nullptr) << "no label at " << path;
  return text;
}

bool UiDialogTest::Click(const QFDialogBasic& dialog, const std::string& path) {
  eng::Button* button = ButtonAt(dialog, path);
  // When the button is missing, ButtonAt has already failed the test, and the short circuit avoids
  // the null call.
  return button && button->SimulateClick();
}

// Sets the answer for the one path the game address points to, so it has to be called before the
// request it should answer.
void UiDialogTest::ServeReply(const std::string& body, double delaySeconds) {
  zs::test::TestHttpsServer::Response response;
  response.body = body;
  response.delaySeconds = delaySeconds;
  mServer.Serve(PATH, response);
}

GameFrameCodec::Request UiDialogTest::LastFrame() const {
  const auto frame = GameFrameCodec::DecodeRequest(mServer.LastRequest(PATH).body);
  EXPECT_TRUE(frame.has_value()) << "the server saw no request frame";
  // If the body cannot be decoded, the test is marked as failed and gets a default request, so the
  // caller can still read its fields.
  return frame.value_or(GameFrameCodec::Request{});
}

}  // namespace ui_test
