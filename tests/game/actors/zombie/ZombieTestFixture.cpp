/*
 * Prepares a world in which zombie prefabs can be loaded and run, and provides the helpers that
 * fill it. SetUp registers layers and components, loads the config tables and puts an empty
 * building record in place; TearDown takes back the hooks, the random source and the records. The
 * helpers then create simple colliders, a player that records its hits, or actors from prefabs.
 * Random draws can be scripted, so that a test knows which choices the actors make.
 */
#include "tests/game/actors/zombie/ZombieTestFixture.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/ZombieSceneServices.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/fx/SceneFxComponents.h"
#include "game/scenes/generation/SceneGenComponents.h"
#include "game/scenes/objects/SceneObjectComponents.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/ui/dialogs/TalkDialogComponents.h"

#include <deque>

namespace zombie_test {

namespace {

// Hands out the scripted values in order and then the minimum of each range. Whole numbers and
// floats have separate queues, so a float draw uses up no int. The upper bound is ignored and a
// scripted value is not clamped: after ScriptDraws({50}) the first int draw gives 50 whatever its
// range, and the second gives its minimum.
class ScriptedSource final : public eng::RandomSource {
 public:
  ScriptedSource(std::vector<int> ints, std::vector<float> floats)
      : mInts(ints.begin(), ints.end()), mFloats(floats.begin(), floats.end()) {}
  int Range(int min, int) override {
    if (mInts.empty()) return min;
    const int v = mInts.front();
    mInts.pop_front();
    return v;
  }
  float Range(float min, float) override {
    if (mFloats.empty()) return min;
    const float v = mFloats.front();
    mFloats.pop_front();
    return v;
  }

 private:
  std::deque<int> mInts;
  std::deque<float> mFloats;
};

}  // namespace

// Each hit is recorded, but only a positive value takes blood, so a negative one cannot heal. With
// a blood of 16, two hits of 8 bring it to 0 and the object is destroyed if destroyWhenDead is
// set.
void HitTarget::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  received.push_back(hit->attackValue);
  attackers.push_back(hit->attacker.get());
  if (hit->attackValue > 0) blood -= hit->attackValue;
  if (blood <= 0 && destroyWhenDead) eng::Destroy(&gameObject());
}

// Replaces the random source for the whole engine until TearDown resets it. Two empty lists make
// each draw its minimum.
void ScriptDraws(std::vector<int> ints, std::vector<float> floats) {
  eng::Random::SetSource(std::make_unique<ScriptedSource>(std::move(ints), std::move(floats)));
}

void ZombieTest::SetUp() {
  ActorTest::SetUp();
  GameLayers::Register();
  RegisterSoundComponents();
  RegisterSceneFxComponents();
  RegisterSceneGenComponents();
  RegisterSceneObjectComponents();
  RegisterTalkDialogComponents();  // the NPCs' button bar
  InstallZombieSceneServices();
  // Actors pass through each other, so a zombie and the player can overlap without physics pushing
  // them apart.
  eng::Physics2D::IgnoreLayerCollision(GameLayers::ACTOR, GameLayers::ACTOR);
  {
    zs::test::LogCapture quiet;
    const auto folder = std::filesystem::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs";
    const std::optional<std::string> error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(folder));
    // A failed load returns from SetUp here, and the test body is then not run.
    ASSERT_FALSE(error) << *error;
  }
  VoManger& vos = VoManger::instance();
  if (!vos.gameVo) vos.gameVo = std::make_shared<GameVo>();
  if (!vos.mapVo) vos.mapVo = std::make_shared<MapVo>();
  // The building record is new for each test, while the game and map records are only made when
  // absent. Both creation lists thus start without entries from another test.
  vos.mapVo->currentEnterBuildVo = std::make_shared<BuildingVo>();
  eng::Resources::SetRoot(ContentRoot());
}

// The hooks go first, since they may hold pointers to objects of the test; the base class tears
// down last, after the things this fixture added.
void ZombieTest::TearDown() {
  ZombieSceneHooks::Reset();
  eng::Random::ResetSource();
  VoManger::ResetInstance();
  ActorTest::TearDown();
}

// The reference belongs to the record that SetUp made and is valid only until TearDown drops it.
BuildingVo& ZombieTest::building() const { return *VoManger::instance().mapVo->currentEnterBuildVo; }

// The position is the middle of the box: a ground at y -0.1 with height 0.2 has its top at 0. The
// block gets no rigid body, so it stays where it is put.
eng::GameObject* ZombieTest::Block(const char* name, const char* tag, const char* layer, float x, float y, float w,
                                   float h, bool trigger) {
  eng::GameObject* block = eng::GameObject::Create(name);
  block->SetTag(tag);
  block->SetLayer(eng::LayerMask::NameToLayer(layer));
  block->transform().SetPosition({x, y, 0});
  auto* box = block->AddComponent<eng::BoxCollider2D>();
  box->SetSize({w, h});
  box->SetIsTrigger(trigger);
  return block;
}

eng::GameObject* ZombieTest::Player(float x, float y, HitTarget** hits) {
  eng::GameObject* player = eng::GameObject::Create("Player");
  player->SetTag("GoodGuy");
  player->SetLayer(eng::LayerMask::NameToLayer("Actor"));
  player->transform().SetPosition({x, y, 0});
  auto* box = player->AddComponent<eng::BoxCollider2D>();
  box->SetSize({0.5f, 1.7f});
  // Here y is the height of the feet, unlike in Block: the box is 1.7 high and shifted up by half
  // of that, so it reaches from y to y + 1.7.
  box->SetOffset({0.0f, 0.85f});
  HitTarget* target = player->AddComponent<HitTarget>();
  if (hits != nullptr) *hits = target;
  return player;
}

eng::GameObject* ZombieTest::Spawn(const std::string& path, float x, float y) const {
  auto prefab = eng::Resources::Load<eng::Prefab>(path);
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. The caller gets
  // null when the prefab is missing.
  EXPECT_NE(prefab, nullptr) << mLog->Dump();
  if (!prefab) return nullptr;
  return eng::Instantiate(*prefab, {x, y, 0}, {});
}

void ZombieTest::SideCamera(float y, float size, eng::Color background) {
  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, y, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(size);
  camera->SetBackgroundColor(background);
}

void ZombieTest::Line(float x0, float y0, float x1, float y1, float width, eng::Color colour) {
  auto* object = eng::GameObject::Create("Line");
  auto* line = object->AddComponent<eng::LineRenderer>();
  // The end points are given in world coordinates, so the object's own position plays no part.
  line->SetUseWorldSpace(true);
  line->SetPositions({{x0, y0, 0}, {x1, y1, 0}});
  line->SetWidth(width);
  line->SetColor(colour);
}

ZombieObjectHolder* ZombieTest::Holder(eng::GameObject* actor) {
  return actor != nullptr ? actor->GetComponent<ZombieObjectHolder>() : nullptr;
}

// Gives -1 when the actor, its holder or its command is missing, so a test can call this each
// frame without checking first.
int ZombieTest::CommandOf(eng::GameObject* actor) {
  ZombieObjectHolder* holder = Holder(actor);
  auto command = holder != nullptr ? holder->CurrentCommand() : nullptr;
  return command ? static_cast<int>(command->commandType) : -1;
}

}  // namespace zombie_test
