// Draws building fixtures and the safe house into PNGs in the build folder
// (screenshots/), for a look by eye; the test checks only that they draw
// without placeholders.
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SceneDoorStuff.h"
#include "game/scenes/objects/SceneLightSwith.h"
#include "game/scenes/objects/SceneZombieDiedChest.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <memory>
#include <string>

namespace {

// Each test sets up a camera, spawns its fixtures, lets them start, sends notices of opened doors
// and saves the picture. No generator runs here, so Room and Door give their objects the records
// they need.
class BuildingObjectsScreenshotTest : public SceneObjectTest {
 protected:
  void SetUp() override {
    SceneObjectTest::SetUp();
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(1280, 720, &error);
    // A fatal failure here keeps the test body from running, so the tests can use mFrame without
    // asking. TearDown still runs, and reset on an empty pointer does nothing.
    ASSERT_NE(mFrame, nullptr) << error;
    SceneLightSwith::SetLightWorkingPercentSource([] { return 100; });
  }
  void TearDown() override {
    mFrame.reset();
    // The source belongs to the class and not to one light, so it would outlast this test if it
    // were not replaced by an empty one.
    SceneLightSwith::SetLightWorkingPercentSource({});
    SceneObjectTest::TearDown();
  }
  void Camera(eng::Vector3 at, float size) {
    auto* object = eng::GameObject::Create("Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({at.x, at.y, -10.0f});
    auto* camera = object->AddComponent<eng::Camera>();
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(eng::Color::FromBytes(0x1a, 0x1d, 0x24));
  }
  eng::GameObject* Room(const std::string& path, eng::Vector3 at, const std::string& uid) {
    eng::GameObject* room = Spawn(path, at);
    auto vo = std::make_shared<BuildingStuffVoBasic>();
    vo->UID = uid;
    // The UID must differ from room to room. The same lift prefab is used twice in the safe house,
    // and with one UID the parts in both copies would end up sharing records.
    room->GetComponent<SceneActiveCreateStuffBasic>()->ReCreateByVo(vo);
    return room;
  }
  SceneDoorStuff* Door(eng::Vector3 at) {
    auto* door = Spawn("Prefab/Building/DoorLeft", at)->GetComponent<SceneDoorStuff>();
    // The door gets its record here, before a caller opens or breaks it, because the open state is
    // kept in that record.
    door->FirstTimeCreate();
    return door;
  }
  // Sends the notice for a door opened at that point without touching a door, so a test can choose
  // the place freely.
  static void Open(eng::Vector3 at) { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::OPEN_ROOM_DOOR, at); }
  static void Break(SceneDoorStuff* door) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attackValue = 100;
    door->OnReceiveHitInfo(hit);
  }
  void Save(const std::string& name) {
    zs::test::SaveScreenshot(mFrame->device(), name, 1000);
    // Asked after the picture is drawn, so that a placeholder logged while drawing counts too.
    EXPECT_FALSE(Logged("placeholder"));
  }
  // Two floors: storage, lift and workshop below; garden, lift and bedroom above.
  void SafeHouseBuilding() {
    Room("Prefab/Room/SafeStorage/Room_SafeStorage_1_A", {0, 0, 0}, "r0");
    Room("Prefab/Room/Lift/Room_Lift_1_A", {7, 0, 0}, "r1");
    Room("Prefab/Room/SafeWorkshop/Room_SafeWorkshop_2_A", {14, 0, 0}, "r2");
    Room("Prefab/Room/SafeGarden/Room_SafeGarden_1_A", {0, 4.73f, 0}, "r3");
    Room("Prefab/Room/Lift/Room_Lift_1_A", {7, 4.73f, 0}, "r4");
    Room("Prefab/Room/SafeBedroom/Room_SafeBedroom_2_A", {14, 4.73f, 0}, "r5");
    // Doors stand 0.234 to the right of the x at which a room is placed: 0, 7 and 14. The one at
    // 28.234 lies two steps of 7 beyond the workshop. Some are opened, one is broken and the rest
    // stay as created, so the picture shows all three states.
    Door({0.234f, 0, 0});
    Door({7.234f, 0, 0})->Interactive(nullptr);
    Break(Door({14.234f, 0, 0}));
    Door({28.234f, 0, 0});
    Door({7.234f, 4.73f, 0})->Interactive(nullptr);
    Door({14.234f, 4.73f, 0});
  }

  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
};

TEST_F(BuildingObjectsScreenshotTest, DoorsLiftAndChests) {
  Camera({5.8f, 2.4f, 0}, 2.9f);
  Room("Prefab/Room/Lift/Room_Lift_1_A", {0, 0, 0}, "liftA");
  Room("Prefab/Room/Lift/Room_Lift_1_A", {7, 0, 0}, "liftB");
  Door({1.0f, 0.2f, 0});
  Door({1.8f, 0.2f, 0})->Interactive(nullptr);
  Break(Door({2.5f, 0.2f, 0}));
  float x = 4.9f;
  for (const char* chest : {"Chest_Box2", "Chest_MedicalBox1", "Chest_TrashCan", "Chest_WeaponBox3"}) {
    Spawn(std::string("Prefab/Chest/") + chest, {x, 0.2f, 0});
    // Comparing with a std::string compares the text and not the pointers. The first box gets a
    // wider gap, so the chests stand at x = 4.9, 5.95, 6.75 and 7.55.
    x += chest == std::string("Chest_Box2") ? 1.05f : 0.8f;
  }
  auto* dead = Spawn("Prefab/Chest/ZombieChest_Drop1", {8.7f, 0.2f, 0})->GetComponent<SceneZombieDiedChest>();
  dead->FirstTimeCreate();
  Spawn("Prefab/Building/ExitSign", {5.9f, 3.2f, 0});
  // One frame for the rooms to start before the notices are sent; the second that follows gives
  // the covers time to go.
  Frame();
  Open({3.5f, 1.0f, 0});
  Open({10.5f, 1.0f, 0});
  Seconds(1.0f);
  Save("building-doors-lift-chests.png");
}

TEST_F(BuildingObjectsScreenshotTest, BuildingBeforeItIsTheSafeHouse) {
  Camera({14.0f, 4.73f, 0}, 7.9f);
  SafeHouseBuilding();
  Frame();
  // One notice for each floor, close to the opened doors at x = 7.234: y = 0.5 is on the lower
  // floor, and 5.2 is just above 4.73, where the upper one begins.
  Open({7.5f, 0.5f, 0});
  Open({7.5f, 5.2f, 0});
  Seconds(1.0f);
  Save("safehouse-before.png");
}

TEST_F(BuildingObjectsScreenshotTest, TheSafeHouse) {
  // This flag, the workshop levels and the garden plots are set before anything is spawned, so
  // that the fixtures find them when they start.
  Building().isSetAsSafeHouse = true;
  GameVo& game = *VoManger::instance().gameVo;
  game.SetWorkshopLevelByType("Tool", 3);
  game.SetWorkshopLevelByType("Food", 1);
  game.SetWorkshopLevelByType("Bed", 4);
  auto plot = game.GetOrCreateGardenVo(0);
  plot->isAlreadyFixed = true;
  plot->isDuringUse = true;
  plot->finishTime = 0;
  plot->fruitMetaID = "Item5017";
  game.GetOrCreateGardenVo(1)->isAlreadyFixed = true;
  Camera({14.0f, 4.73f, 0}, 7.9f);
  SafeHouseBuilding();
  Frame();
  // The search takes in all untagged objects, and those without a light switch are passed over.
  for (auto* light : eng::GameObject::FindGameObjectsWithTag("Untagged")) {
    if (auto* sw = light->GetComponent<SceneLightSwith>()) sw->Interactive(nullptr);
  }
  // Three places on each of two floors give six notices, one for each room, each 0.5 to the right
  // of the room's x.
  for (float y : {0.5f, 5.2f}) {
    for (float xx : {0.5f, 7.5f, 14.5f}) Open({xx, y, 0});
  }
  Seconds(1.0f);
  Save("safehouse-after.png");
}

}  // namespace
