// A brand-new player against the real game-server: the welcome screen's new
// game, the opening film, the loading scene, the tutorial street, the way into
// the tutorial building, a talk on the way, and out by the exit to the world
// map. Touches go in as pointer events on a 1280 by 720 headless screen, and
// screenshots of the way land in the build folder ("screenshots/").

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/scenes/flow/TutorialTalkTrigger.h"
#include "game/scenes/objects/SceneBlackCover.h"
#include "game/scenes/objects/SceneDoorStuff.h"
#include "game/scenes/objects/SceneExitSign.h"
#include "game/worldmap/MapScene.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/ServerNetTest.h"
#include "tests/support/ScreenshotFile.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using e2e::ServerNetTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

constexpr double CAP_SECONDS = 60.0;
// The film and the tutorial opening are sat through at this step.
constexpr double FAST_DT = 0.1;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
// Walking taps go in at this screen height, above the HUD's bars.
constexpr float WALK_Y = 300.0f;

class TutorialPlayTest : public ServerNetTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ServerNetTest::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    mDevice = eng::RenderDevice::CreateHeadless(WIDTH, HEIGHT, &error);
    ASSERT_NE(mDevice, nullptr) << error;
    eng::Runtime::instance().GetSystem<eng::RenderSystem>().SetDevice(mDevice.get());
    eng::Screen::SetSize(WIDTH, HEIGHT);
    GameLayers::Register();
    e2e::BootGame();
    MapScene::Register();
  }
  void TearDown() override {
    if (auto* render = eng::Runtime::instance().FindSystem<eng::RenderSystem>()) render->SetDevice(nullptr);
    ServerNetTest::TearDown();
  }

  static bool InScene(const std::string& name) {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene && scene->name() == name;
  }
  static QFDialogBasic* Shown(const char* asset) {
    QFDialogManger* dialogs = QFDialogManger::instance();
    eng::Transform* found = dialogs ? dialogs->GetDialogRootTrans()->Find(std::string("Wrap_") + asset + "/" + asset) : nullptr;
    if (!found || !found->parent()->gameObject().activeInHierarchy()) return nullptr;
    return found->gameObject().GetComponent<QFDialogBasic>();
  }
  // Steps frames of dt until done, at most `frames` of them.
  static bool StepFastUntil(const std::function<bool()>& done, int frames, double dt = FAST_DT) {
    for (int i = 0; i < frames && !done(); ++i) StepFrames(1, dt);
    return done();
  }
  static eng::GameObject* Player() { return PlayerObjectHolder::self(); }
  static float PlayerX() { return Player() ? Player()->transform().position().x : NAN; }

  // A finger down and up at a screen point, one frame apart.
  static void TapScreen(float x, float y) {
    auto& input = eng::Runtime::instance().GetSystem<eng::InputSystem>();
    input.Enqueue(eng::InputEvent::PointerDown({x, y}));
    StepFrames(1);
    input.Enqueue(eng::InputEvent::PointerUp({x, y}));
    StepFrames(1);
  }
  static void TapWorld(eng::Vector3 world) {
    const eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(world);
    TapScreen(at.x, at.y);
  }
  // Walking: a tap on the floor at world x, at the walking height of the screen.
  static void WalkTo(float x) {
    const eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint({x, 0.0f, 0.0f});
    TapScreen(at.x, WALK_Y);
  }

  template <class T>
  static std::vector<T*> AllInScene() {
    std::vector<T*> found;
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      for (T* each : root->GetComponentsInChildren<T>()) found.push_back(each);
    }
    return found;
  }
  // The door whose world x is nearest to x.
  static SceneDoorStuff* DoorNear(float x) {
    SceneDoorStuff* best = nullptr;
    for (SceneDoorStuff* door : AllInScene<SceneDoorStuff>()) {
      const float gap = std::fabs(door->transform().position().x - x);
      if (!best || gap < std::fabs(best->transform().position().x - x)) best = door;
    }
    return best;
  }
  // The room cover over a world point, if one is still there.
  static bool Covered(float x, float y) {
    for (SceneBlackCover* cover : AllInScene<SceneBlackCover>()) {
      const auto* box = cover->gameObject().GetComponent<eng::Collider2D>();
      if (box && box->bounds().Contains({x, y, 0.0f})) return true;
    }
    return false;
  }
  // Opens the closed door near x by tapping it; the player walks up and opens it.
  bool OpenDoor(float x) {
    SceneDoorStuff* door = DoorNear(x);
    if (!door) return false;
    eng::Handle<eng::GameObject> object(&door->gameObject());
    TapWorld(door->transform().position() + eng::Vector3{0.0f, 1.5f, 0.0f});
    return StepUntil([&] { return !object.get() || door->doorVo()->isOpen; }, CAP_SECONDS) && object.get();
  }

  // The talk areas still waiting, by dialogue id.
  static std::vector<std::string> TalkAreas() {
    std::vector<std::string> keys;
    for (TutorialTalkTrigger* area : AllInScene<TutorialTalkTrigger>()) keys.push_back(area->talkeKey);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  static bool Says(const QFDialogBasic& dialog, const std::string& line) {
    for (const eng::Text* text : dialog.gameObject().GetComponentsInChildren<eng::Text>()) {
      if (text->text() == line) return true;
    }
    return false;
  }

  void Shoot(const std::string& what) {
    zs::test::SaveScreenshot(*mDevice, what + "-" + GetParam() + ".png", 0, &*mLog);
  }

  std::unique_ptr<eng::RenderDevice> mDevice;
};

TEST_P(TutorialPlayTest, ANewPlayerWalksFromTheFilmIntoTheTutorialBuildingPastATalkAndOutToTheMap) {
  ASSERT_TRUE(e2e::EnterWelcome(CAP_SECONDS)) << mLog->Dump() << mServer.ErrorOutput();
  if (QFDialogBasic* warning = Shown(DialogConfig::PREFAB_WARNING_USER_DIALOG)) warning->Close();
  QuillframeFacade::I18N().SwitchLanguage(GetParam());
  VoManger::instance().appVo->SetLanguage(GetParam());
  ASSERT_FALSE(VoManger::instance().appVo->isNotBrandNew);
  StepFrames(2);
  ASSERT_TRUE(eng::GameObject::Find("WelcomeUI/BeginBtn")->GetComponent<eng::Button>()->SimulateClick());

  // The film runs to its end (or its timer), then the loading scene hands over.
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_CG); }, CAP_SECONDS)) << mLog->Dump();
  ASSERT_TRUE(StepFastUntil([] { return InScene(GlobalConfig::SCENE_LOADING); }, 1200)) << mLog->Dump();
  // One building layout for every run of the test.
  eng::Random::InitState(18);
  ASSERT_TRUE(StepFastUntil([] { return InScene(GlobalConfig::SCENE_TUTORIAL); }, 600)) << mLog->Dump();

  // The first talk comes a second in and holds the game's clock; once it is
  // read, the opening goes on to the new-user guide.
  ASSERT_TRUE(StepFastUntil([] { return Shown(DialogConfig::PREFAB_GAMETALK_DIALOG) != nullptr; }, 100))
      << mLog->Dump();
  Shown(DialogConfig::PREFAB_GAMETALK_DIALOG)->Close();
  ASSERT_TRUE(StepFastUntil([] { return Shown(DialogConfig::PREFAB_NEW_USER_GUIDE_DIALOG) != nullptr; }, 200))
      << mLog->Dump();
  ASSERT_NE(Player(), nullptr);
  const float startX = PlayerX();
  ASSERT_LT(startX, 0.0f) << "the player starts in the street";
  SceneDoorStuff* entrance = DoorNear(0.0f);
  ASSERT_NE(entrance, nullptr);
  ASSERT_NEAR(entrance->transform().position().x, 0.234f, 0.01f) << "the street door is the building's left edge";
  EXPECT_TRUE(Covered(7.0f, 2.0f)) << "the first room is dark from the street";
  Shown(DialogConfig::PREFAB_NEW_USER_GUIDE_DIALOG)->Close();
  StepFrames(30);
  Shoot("tutorial-street");

  // Into the building by its street door: the room behind it uncovers.
  ASSERT_TRUE(OpenDoor(0.0f)) << mLog->Dump();
  ASSERT_TRUE(StepUntil([] { return !Covered(7.0f, 2.0f); }, CAP_SECONDS));
  EXPECT_TRUE(Covered(17.5f, 2.0f)) << "the lift room stays dark behind its closed door";
  EXPECT_EQ(TalkAreas(), (std::vector<std::string>{"Dialogue001", "Dialogue002", "Dialogue003", "Dialogue005"}));
  WalkTo(3.5f);
  ASSERT_TRUE(StepUntil([] { return Shown(DialogConfig::PREFAB_GAMETALK_DIALOG) != nullptr; }, CAP_SECONDS))
      << "the first room's talk; the player stands at " << PlayerX() << mLog->Dump();
  EXPECT_GT(PlayerX(), 1.0f) << "the player is inside";
  EXPECT_TRUE(Says(*Shown(DialogConfig::PREFAB_GAMETALK_DIALOG), QuillframeFacade::I18N().GetText("Dialogue001_01")));
  EXPECT_EQ(TalkAreas(), (std::vector<std::string>{"Dialogue002", "Dialogue003", "Dialogue005"}))
      << "the first room's first talk is used up";
  StepFrames(10);
  Shoot("tutorial-talk");
  Shown(DialogConfig::PREFAB_GAMETALK_DIALOG)->Close();
  StepFrames(5);

  // Back out to the street and its exit sign, the way a building is left.
  WalkTo(startX);
  ASSERT_TRUE(StepUntil([&] { return PlayerX() < -1.0f; }, CAP_SECONDS)) << PlayerX();
  const auto signs = AllInScene<SceneExitSign>();
  ASSERT_EQ(signs.size(), 1u);
  TapWorld(signs[0]->transform().position() + eng::Vector3{0.0f, 0.25f, 0.0f});
  ASSERT_TRUE(StepUntil([] { return InScene(SceneExitSign::MAP_SCENE); }, CAP_SECONDS)) << mLog->Dump();
  StepFrames(10);
  Shoot("tutorial-map");
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialPlayTest, ::testing::Values(GlobalConfig::I18N_EN, GlobalConfig::I18N_ZH));

}  // namespace
