/*
 * Checks two components that wait about a second, show a dialog and then remove themselves from
 * their object. Each test creates the object, steps frames by hand and counts what RecordingDialog
 * recorded. The talk also leaves a history entry and a switch in the game record, and these
 * outlive the object.
 */
#include "engine/core/GameObject.h"
#include "game/scenes/flow/TutorialPopNewUserGuideDialog.h"
#include "game/scenes/flow/WaitAndShowTutorialTalk.h"
#include "tests/game/scenes/flow/FlowTestFixture.h"

#include <memory>
#include <string>

namespace {

using flow_test::FlowTest;
using flow_test::RecordingDialog;

class TutorialTalkTest : public FlowTest {
 protected:
  // The tutorial building entered: its first-talk object becomes active.
  static eng::GameObject* EnterTutorial() {
    eng::GameObject* go = eng::GameObject::Create("TutorialTalk");
    go->AddComponent<WaitAndShowTutorialTalk>();
    return go;
  }
};

TEST_F(TutorialTalkTest, TheFirstTalkShowsOneSecondInAndOncePerRun) {
  eng::GameObject* talk = EnterTutorial();
  // No talk after 54 frames but one after 64 places the end of the delay between those two points.
  Frame(54);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 0);
  Frame(10);
  ASSERT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 1);
  const auto& args = RecordingDialog::shows.back().args;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "Dialogue004");
  EXPECT_TRUE(std::any_cast<bool>(args[1]));
  EXPECT_TRUE(Game().IsHaveTalkHistory("Dialogue004"));
  EXPECT_TRUE(Game().switchVo.HasSwitch(GlobalConfig::SWITCH_TUTORIAL_GAME_TALK));
  EXPECT_EQ(talk->GetComponent<WaitAndShowTutorialTalk>(), nullptr);

  // The building entered again in the same run.
  ASSERT_TRUE(QFDialogManger::instance()->ReBack());
  // Empties the recorded shows, since the first talk would otherwise still count as 1 after the
  // second entry.
  RecordingDialog::shows.clear();
  EnterTutorial();
  Frame(120);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 0);

  // A new run shows it again.
  Vo().gameVo = std::make_shared<GameVo>();
  EnterTutorial();
  Frame(70);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 1);
}

TEST_F(TutorialTalkTest, TheNewUserGuideOpensOneSecondInAndOnce) {
  eng::GameObject* go = eng::GameObject::Create("Guide");
  go->AddComponent<TutorialPopNewUserGuideDialog>();
  Frame(54);
  EXPECT_EQ(RecordingDialog::CountOf("NewUserGuideDialog"), 0);
  // Far past the delay, 174 frames in all, so a guide that opened repeatedly would be counted more
  // than once.
  Frame(120);
  EXPECT_EQ(RecordingDialog::CountOf("NewUserGuideDialog"), 1);
  EXPECT_EQ(go->GetComponent<TutorialPopNewUserGuideDialog>(), nullptr);
}

}  // namespace
