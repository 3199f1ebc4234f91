/*
 * Builds the world the player tests run in and gives them shortcuts to drive it. SetUp loads
 * content and tables, wires the player record's hooks and lends a headless device to the render
 * system; TearDown takes the device back before freeing it. Heroes come from prefabs, touches go
 * as a script to the input system, and Screenshot saves what the device has drawn. ScreenOf and
 * the camera built in SetUp share one scale and height, so they must be changed together.
 */
#include "tests/game/actors/player/PlayerTestFixture.h"

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/ui/hud/HudComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenshotFile.h"

#include <fstream>
#include <sstream>

namespace {

// Climbs two folders up from the fixtures folder: with root/tests/fixtures, rel is taken from
// root. A file that can't be opened fails the test without stopping it, and the text comes back
// empty.
std::string ReadSource(const std::filesystem::path& rel) {
  std::ifstream in(std::filesystem::path(ZS_TEST_FIXTURES).parent_path().parent_path() / rel, std::ios::binary);
  EXPECT_TRUE(in) << rel;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void PlayerTest::SetUp() {
  ActorTest::SetUp();
  eng::Resources::SetRoot(ContentRoot());
  GameLayers::Register();
  RegisterHudComponents();  // the search bar on the follow node
  // The item table is parsed from the JSON in the source tree, while prefabs and sprites load from
  // the content root set above.
  MetaItemConfig::instance().Initialize(ReadSource("content/bundles/gameconfigs/ItemConfig.json"));
  QuillframeFacade::I18N().SetTextDic({{"Common_Miss", "Miss"}, {"Common_Blood", "Health"},
                                       {"Common_Energy", "Energy"}, {"Common_Hungry", "Hunger"}},
                                      GlobalConfig::I18N_EN);
  VoManger::instance();
  // The first two hooks ask the manager again at each call, so they follow whichever record is
  // current then and keep no pointer to an old one.
  PlayerVo::SetHooks({
      .currentPlayerVo = [] { return VoManger::instance().playerVo.get(); },
      .runClockSecond = [] { return VoManger::instance().gameVo->date.secondFromStart; },
      .recalcuatePlayerBasicProperty = &PlayerVoHanlder::RecalcuatePlayerBasicProperty,
  });
  // Each current value starts at its maximum, so a test that wants to see a gain has to lower it
  // first.
  PlayerProperty& p = player().property;
  p.baseMaxBlood = p.maxBlood = p.currentBlood = GlobalConfig::PLAYER_DEFAULT_BLOOD;
  p.baseMaxEnergy = p.maxEnergy = p.currentEnergy = GlobalConfig::PLAYER_DEFAULT_ENERGY;
  p.baseMaxHungry = p.maxHungry = p.currentHungry = GlobalConfig::PLAYER_DEFAULT_HUNGRY;
  p.baseMaxWeight = p.maxWeight = 1000;

  std::string error;
  mDevice = eng::RenderDevice::CreateHeadless(WIDTH, HEIGHT, &error);
  ASSERT_NE(mDevice, nullptr) << error;
  eng::Runtime::instance().GetSystem<eng::RenderSystem>().SetDevice(mDevice.get());
  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 1.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  // The size is half the view's height in units: 360 / 200 = 1.8, so 3.6 units fill 360 pixels,
  // which is the 100 pixels per unit ScreenOf counts with.
  camera->SetOrthographicSize(HEIGHT / 200.0f);
  camera->SetBackgroundColor(eng::Color::FromBytes(52, 58, 72));
}

void PlayerTest::TearDown() {
  // The render system holds a plain pointer to the device, so it is cleared while the device still
  // exists. The device itself is freed last and so outlives whatever the base class releases.
  if (auto* render = eng::Runtime::instance().FindSystem<eng::RenderSystem>()) render->SetDevice(nullptr);
  ActorTest::TearDown();
  mDevice.reset();
}

PlayerVo& PlayerTest::player() { return *VoManger::instance().playerVo; }

// Each call adds a new stack, even if the bag already holds the same metaID. The bag and the
// caller share the record, so a test sees later changes to num through the returned pointer.
std::shared_ptr<ItemVo> PlayerTest::PutInBag(const std::string& metaID, int num, int durability) {
  auto vo = ItemVo::GetNewOne(metaID);
  vo->num = num;
  vo->durability = durability;
  player().bagList.push_back(vo);
  return vo;
}

eng::GameObject* PlayerTest::Floor() {
  eng::GameObject* floor = eng::GameObject::Create("Floor");
  floor->SetLayer(GameLayers::STATIC_PHYSIC_BLOCK);
  floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor->AddComponent<eng::BoxCollider2D>()->SetSize({40.0f, 1.0f});
  return floor;
}

// A missing prefab fails the test but returns null, because a fatal assertion can't be used in a
// function with a return value. Callers check the pointer.
eng::GameObject* PlayerTest::SpawnPlayer(int number, float x) {
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Player/PlayerCharacter_" + std::to_string(number));
  EXPECT_NE(prefab, nullptr) << mLog->Dump();
  if (!prefab) return nullptr;
  return eng::Instantiate(*prefab, {x, 0.0f, 0.0f}, eng::Vector3::zero());
}

PlayerObjectHolder* PlayerTest::Holder(eng::GameObject* playerObject) {
  return playerObject->GetComponent<PlayerObjectHolder>();
}

// Gives null if the object has no tree, or if the task named Brain is missing or of another type.
PlayerBrainBD* PlayerTest::Brain(eng::GameObject* playerObject) {
  auto* tree = playerObject->GetComponent<eng::bt::BehaviorTree>();
  return tree != nullptr ? dynamic_cast<PlayerBrainBD*>(tree->FindTask("Brain")) : nullptr;
}

// The camera's centre (cameraX, 1) lands on pixel (320, 180), and y is flipped because pixels
// count downwards. World (2, 0.6) with cameraX 0 gives (520, 220).
eng::Vector2 PlayerTest::ScreenOf(eng::Vector3 world, float cameraX) {
  return {WIDTH / 2.0f + (world.x - cameraX) * 100.0f, HEIGHT / 2.0f - (world.y - 1.0f) * 100.0f};
}

void PlayerTest::Play(const std::string& script) {
  std::string error;
  auto parsed = eng::InputScript::Parse(script, error);
  ASSERT_TRUE(parsed.has_value()) << error;
  eng::Runtime::instance().GetSystem<eng::InputSystem>().SetScript(std::make_unique<eng::InputScript>(std::move(*parsed)));
}

// cameraX must be where the camera stands at the time. Cutting to whole pixels moves the point by
// less than 0.01 units.
void PlayerTest::Tap(eng::Vector3 world, float cameraX) {
  const eng::Vector2 at = ScreenOf(world, cameraX);
  Play("0 tap " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) + "\n");
}

void PlayerTest::Screenshot(const std::string& name, float cameraX) {
  // The camera is moved before the frame is drawn, so the picture shows the new place. It stays
  // there, which later taps have to allow for.
  eng::GameObject::Find("Camera")->transform().SetPosition({cameraX, 1.0f, -10.0f});
  Frames(1);
  zs::test::SaveScreenshot(*device(), name + ".png", 3000, mLog.get());
}
