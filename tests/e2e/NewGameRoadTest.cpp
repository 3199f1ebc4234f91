// The new-game road against the real game-server: a player who has played
// before goes from the welcome screen's begin button through the start
// screen and the hero and tool choice into a run.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameScenes.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/ServerNetTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using e2e::ServerNetTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

constexpr double CAP_SECONDS = 60.0;
constexpr const char* CRATE = "Item6001";  // 150 coins; three beans, three water, two bandages

class NewGameRoadTest : public ServerNetTest {
 protected:
  void SetUp() override {
    ServerNetTest::SetUp();
    if (HasFatalFailure()) return;
    e2e::BootGame();
  }

  static bool InScene(const std::string& name) {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene && scene->name() == name;
  }
  static AppVo& App() { return *VoManger::instance().appVo; }
  static QFDialogBasic* Shown(const char* asset) {
    QFDialogManger* dialogs = QFDialogManger::instance();
    eng::Transform* found = dialogs ? dialogs->GetDialogRootTrans()->Find(std::string("Wrap_") + asset + "/" + asset) : nullptr;
    if (!found || !found->parent()->gameObject().activeSelf()) return nullptr;
    return found->gameObject().GetComponent<QFDialogBasic>();
  }
  static bool Click(eng::GameObject& root, const std::string& path) {
    eng::Transform* found = root.transform().Find(path);
    eng::Button* button = found ? found->gameObject().GetComponent<eng::Button>() : nullptr;
    return button && button->SimulateClick();
  }
  static bool Click(const QFDialogBasic* dialog, const std::string& path) {
    return dialog && Click(dialog->gameObject(), path);
  }
  static eng::GameObject* ToolCell(const QFDialogBasic& tools, int index) {
    return &tools.transform().Find("ToolList/Viewport/Content")->GetChild(index)->gameObject();
  }

  // Loads "Welcome", waits for its buttons and closes the new player's notice.
  bool EnterWelcome() {
    if (!e2e::EnterWelcome(CAP_SECONDS)) return false;
    if (QFDialogBasic* warning = Shown(DialogConfig::PREFAB_WARNING_USER_DIALOG)) Click(warning, "OkBtn");
    StepFrames(2);
    return true;
  }
};

TEST_F(NewGameRoadTest, AToolBoughtWithCoinsIsKeptByTheServerAndGoesIntoTheNewRun) {
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump() << mServer.ErrorOutput();
  EXPECT_EQ(Shown(DialogConfig::PREFAB_WARNING_USER_DIALOG), nullptr);
  App().isNotBrandNew = true;  // played before

  // The first begin opens the start screen with the hero choice above it.
  ASSERT_TRUE(Click(*eng::GameObject::Find("WelcomeUI"), "BeginBtn"));
  QFDialogBasic* start = Shown(DialogConfig::PREFAB_STARTGAME_DIALOG);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(Click(Shown(DialogConfig::PREFAB_CHOICE_HERO_DIALOG), "Hero0/ChoiceBtn"));
  EXPECT_EQ(Shown(DialogConfig::PREFAB_CHOICE_HERO_DIALOG), nullptr);
  EXPECT_TRUE(App().isAlreadyFirstPopChoiceHeroDialog);

  // A crate bought with coins: nothing changes until the server's reply.
  ASSERT_TRUE(Click(start, "ChoiceItemBtn"));
  QFDialogBasic* tools = Shown(DialogConfig::PREFAB_CHOICE_TOOLS_DIALOG);
  ASSERT_NE(tools, nullptr);
  StepFrames(1);
  ASSERT_TRUE(Click(*ToolCell(*tools, 0), "BuyBtn"));
  EXPECT_EQ(App().GetItemVoNum(CRATE), 0);
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS);
  ASSERT_TRUE(StepUntil([] { return App().GetItemVoNum(CRATE) == 1; }, CAP_SECONDS)) << mLog->Dump();
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS - 150);
  EXPECT_FALSE(IsRetryDialogOpen());

  // A new process logs in to the same purchase.
  NewProcess();
  e2e::BootGame();
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump();
  EXPECT_EQ(App().GetItemVoNum(CRATE), 1);
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS - 150);

  // Slotted and taken into a run: the run starts on the server's answer to
  // 1008 and asks for the loading scene; the crate's contents are in the bag.
  App().isNotBrandNew = true;
  ASSERT_TRUE(Click(*eng::GameObject::Find("WelcomeUI"), "BeginBtn"));
  start = Shown(DialogConfig::PREFAB_STARTGAME_DIALOG);
  ASSERT_NE(start, nullptr);
  if (QFDialogBasic* hero = Shown(DialogConfig::PREFAB_CHOICE_HERO_DIALOG)) hero->Close();
  ASSERT_TRUE(Click(start, "ChoiceItemBtn"));
  tools = Shown(DialogConfig::PREFAB_CHOICE_TOOLS_DIALOG);
  StepFrames(1);
  ASSERT_TRUE(Click(*ToolCell(*tools, 0), "EquipBtn"));
  EXPECT_EQ(App().GetItemVoNum(CRATE), 0);
  tools->Close();
  StepFrames(2);
  auto* slotPicture = start->transform().Find("Slot0/Picture");
  ASSERT_NE(slotPicture, nullptr);
  EXPECT_TRUE(slotPicture->gameObject().activeSelf());
  EXPECT_EQ(slotPicture->gameObject().GetComponent<eng::Image>()->spriteName(), std::string("Img/Item/") + CRATE);

  ASSERT_TRUE(Click(start, "StartBtn"));
  ASSERT_TRUE(Click(start, "StartBtn")) << "the button stays, but a second press starts nothing";
  EXPECT_FALSE(InScene(GlobalConfig::SCENE_LOADING));
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_LOADING); }, CAP_SECONDS)) << mLog->Dump();
  int runStarts = 0;
  for (const auto& line : mLog->lines()) runStarts += line.text.find("[WELCOME] new run") != std::string::npos ? 1 : 0;
  EXPECT_EQ(runStarts, 1);
  EXPECT_EQ(VoManger::instance().blackBoard->enterSceneType, BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL);
  int beans = 0;
  for (const auto& stack : VoManger::instance().playerVo->bagList) beans += stack->metaID == "Item5001" ? stack->num : 0;
  EXPECT_EQ(beans, 3);
  EXPECT_FALSE(VoManger::instance().blackBoard->choiceToolSelectMetaIDs[0].has_value());

  // The server took the crate as used: the next login has none.
  NewProcess();
  e2e::BootGame();
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump();
  EXPECT_EQ(App().GetItemVoNum(CRATE), 0);
}

}  // namespace
