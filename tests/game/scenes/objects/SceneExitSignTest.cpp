#include "game/scenes/objects/SceneExitSign.h"

#include "tests/game/scenes/objects/SceneObjectTest.h"

namespace {

int gQuits = 0;
void OnQuit() { ++gQuits; }

TEST_F(SceneObjectTest, TheExitSignAnnouncesTheQuitBeforeLeavingForTheMap) {
  gQuits = 0;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_SCENE_QUIT, &OnQuit);
  eng::GameObject* object = Spawn("Prefab/Building/ExitSign", {30, 0, 0});
  auto* sign = object->GetComponent<SceneExitSign>();
  ASSERT_NE(sign, nullptr);
  EXPECT_FALSE(sign->IsPlayUseInteractiveItemAnimation());
  sign->Interactive(nullptr);
  EXPECT_EQ(gQuits, 1);
  EXPECT_STREQ(SceneExitSign::MAP_SCENE, "MapScene");
}

}  // namespace
