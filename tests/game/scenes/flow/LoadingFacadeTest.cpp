/*
 * Checks the loading screen: the picture and matching tip it draws, and the scene it opens after
 * its wait. MakeLoading builds the screen from bare objects, and the tests then compare its
 * picture index with what the label and image show, or step frames until the next scene loads. The
 * target scene is read from the shared blackboard, so tests set it before building the screen.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QFTimeScale.h"
#include "game/scenes/flow/LoadingFacade.h"
#include "tests/game/scenes/flow/FlowTestFixture.h"

#include <string>
#include <vector>

namespace {

using flow_test::FlowTest;
using Type = BlackBoardVo::LOADING_ENTER_MAIN_SCENE;

class LoadingFacadeTest : public FlowTest {
 protected:
  // A loading scene object with a picture, a tip label and these pictures.
  LoadingFacade* MakeLoading(std::vector<std::string> pictures) {
    eng::GameObject* root = eng::GameObject::Create("Loading");
    // Built inactive so that the component starts only when the root is switched on below, with
    // its fields already set.
    root->SetActive(false);
    eng::GameObject* tip = eng::GameObject::Create("Tip", &root->transform());
    mTip = tip->AddComponent<eng::Text>();
    tip->AddComponent<QFTextField>();
    eng::GameObject* picture = eng::GameObject::Create("Picture", &root->transform());
    mImage = picture->AddComponent<eng::Image>();
    // A known path, so a test can tell whether the picture was left untouched.
    mImage->SetSpritePath("Img/Before");
    auto* loading = root->AddComponent<LoadingFacade>();
    loading->loadingImg = mImage;
    loading->loadingTipsTF = tip->GetComponent<QFTextField>();
    loading->loadingImgArray = std::move(pictures);
    root->SetActive(true);
    return loading;
  }

  eng::Text* mTip = nullptr;
  eng::Image* mImage = nullptr;
};

TEST_F(LoadingFacadeTest, EachHandOverValueOpensItsScene) {
  // Values 0 to 4 have a scene of their own; 5, 17 and -1 fall back to StreetScene.
  const struct {
    int value;
    const char* scene;
  } cases[] = {{0, "MainScene"},   {1, "StreetScene"}, {2, "AirportScene"}, {3, "TutorialScene"},
               {4, "VaultScene"},  {5, "StreetScene"}, {17, "StreetScene"}, {-1, "StreetScene"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(LoadingFacade::SceneNameOf(static_cast<Type>(c.value)), c.scene) << c.value;
  }
}

TEST_F(LoadingFacadeTest, TheTipMatchesThePictureDrawn) {
  const std::vector<std::string> pictures{"Img/Loading/A", "Img/Loading/B", "Img/Loading/C"};
  std::vector<bool> seen(pictures.size(), false);
  // With an even draw, the chance that 40 visits miss one of three pictures is about 3 * (2/3)^40,
  // less than one in a million.
  for (int visit = 0; visit < 40; ++visit) {
    LoadingFacade* loading = MakeLoading(pictures);
    const int index = loading->pictureIndex();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    seen[static_cast<size_t>(index)] = true;
    EXPECT_EQ(mTip->text(), Texts().at("LoadingTips_" + std::to_string(index)));
    EXPECT_EQ(mImage->spriteName(), pictures[static_cast<size_t>(index)]);
    eng::Destroy(&loading->gameObject());
    // The frame lets the destroyed screen go before the next one is built.
    Frame();
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "every picture can be drawn";
}

TEST_F(LoadingFacadeTest, OnePictureAlwaysGivesTheFirstTip) {
  for (int visit = 0; visit < 10; ++visit) {
    LoadingFacade* loading = MakeLoading({"Img/Loading/Only"});
    EXPECT_EQ(loading->pictureIndex(), 0);
    EXPECT_EQ(mTip->text(), "tip zero");
    eng::Destroy(&loading->gameObject());
    Frame();
  }
}

TEST_F(LoadingFacadeTest, WithoutPicturesTheFirstTipShowsAndThePictureStays) {
  Vo().blackBoard->enterSceneType = Type::TUTORIAL;
  LoadingFacade* loading = MakeLoading({});
  EXPECT_EQ(loading->pictureIndex(), -1);
  EXPECT_EQ(mTip->text(), "tip zero");
  EXPECT_EQ(mImage->spriteName(), "Img/Before");
  // 200 frames are about 3.3 s, past the three-second wait.
  Frame(200);
  EXPECT_EQ(ActiveScene(), "TutorialScene");
}

TEST_F(LoadingFacadeTest, TheNextSceneLoadsAfterThreeScaledSecondsAndNotWhilePaused) {
  Vo().blackBoard->enterSceneType = Type::FINAL_BOSS;
  MakeLoading({"Img/Loading/Only"});
  Frame(60);  // 1 s
  QFTimeScale::instance().Pause();
  // Ten seconds of real steps that add nothing to the wait while paused.
  Frame(600);
  EXPECT_EQ(ActiveScene(), SCENE) << "a dialog stops the waits";
  QFTimeScale::instance().Resume();
  Frame(114);  // 2.9 s of scaled time in all
  EXPECT_EQ(ActiveScene(), SCENE);
  // 60 + 114 frames made 2.9 s; twelve more bring it to 3.1 s, just past the limit.
  Frame(12);
  EXPECT_EQ(ActiveScene(), "AirportScene");
}

}  // namespace
