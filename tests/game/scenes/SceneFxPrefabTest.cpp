/*
 * Builds a small scene from JSON text and checks that the registered scene components receive
 * their fields. Registration comes first, then parsing, then instantiation, after which the
 * components are looked up by object path. Besides plain numbers and flags, the test covers fields
 * that name another object and must end up pointing at a component or transform of it.
 */
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/scenes/fx/CameraAdjustSize.h"
#include "game/scenes/fx/ChangeDayNightBtn.h"
#include "game/scenes/fx/QFExplosion2D.h"
#include "game/scenes/fx/QFParallaxTarget.h"
#include "game/scenes/fx/SceneFxComponents.h"
#include "tests/game/scenes/SceneFxTest.h"

namespace {

// Paths in component fields start below the scene's root: "Crate/Point" is written in full even on
// Crate itself. Camera also carries the Light2D that DayNight refers to.
constexpr const char* SCENE = R"({
  "name": "Scene",
  "children": [
    {"name": "Camera", "components": [
      {"type": "Camera", "orthographicSize": 4},
      {"type": "CameraAdjustSize", "adjustType": "LOCK_HEIGHT", "devHeight": 621},
      {"type": "Light2D", "lightType": "Global"}]},
    {"name": "DayNight", "components": [
      {"type": "ChangeDayNightBtn", "lightCamera": "Camera", "dayColor": "#FFFFFF", "nightColor": "#262B36",
       "isDayColor": true}]},
    {"name": "Hills", "components": [
      {"type": "QFParallaxTarget", "enableXDirection": true, "enableYDirection": true, "movePercent": 0.5}]},
    {"name": "Crate", "components": [
      {"type": "QFExplosion2D", "explosionPoint": "Crate/Point", "force": 7.5, "isNotUseObjectPool": true}],
     "children": [{"name": "Point"}]},
    {"name": "Clock", "components": [{"type": "GameSceneTickLogic"}]}
  ]
})";

}  // namespace

TEST_F(SceneFxTest, TheSceneComponentsComeFromObjectTemplates) {
  eng::RegisterRenderComponents();
  RegisterSceneFxComponents();
  EXPECT_TRUE(eng::ComponentRegistry::Has("GameSceneTickLogic"));
  auto prefab = eng::Prefab::Parse(SCENE, "Scene.prefab");
  ASSERT_NE(prefab, nullptr);
  eng::GameObject* scene = eng::Instantiate(*prefab);
  ASSERT_NE(scene, nullptr);
  eng::Transform& root = scene->transform();
  auto* camera = root.Find("Camera")->gameObject().GetComponent<eng::Camera>();
  // The template's size of 4 is already adjusted by the time Instantiate returns; no frame is
  // stepped here.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f) << "4 x 1242 / 621";
  auto* button = root.Find("DayNight")->gameObject().GetComponent<ChangeDayNightBtn>();
  ASSERT_NE(button, nullptr);
  // The field holds the text "Camera", and the reference resolves to the Light2D on that object.
  EXPECT_EQ(button->lightCamera.get(), root.Find("Camera")->gameObject().GetComponent<eng::Light2D>());
  // The template starts with isDayColor true, so one click switches to the night colour, #262B36.
  button->OnClickChangeDayNight();
  EXPECT_EQ(button->lightCamera->color(), eng::Color::FromBytes(0x26, 0x2b, 0x36));
  auto* hills = root.Find("Hills")->gameObject().GetComponent<QFParallaxTarget>();
  EXPECT_TRUE(hills->enableYDirection);
  EXPECT_FLOAT_EQ(hills->movePercent, 0.5f);
  auto* crate = root.Find("Crate")->gameObject().GetComponent<QFExplosion2D>();
  EXPECT_FLOAT_EQ(crate->force, 7.5f);
  EXPECT_TRUE(crate->isNotUseObjectPool);
  EXPECT_EQ(crate->explosionPoint.get(), root.Find("Crate/Point"));
}
