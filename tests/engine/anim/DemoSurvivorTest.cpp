/*
 * Loads the demo survivor's template from the built game content and checks that its rig,
 * controller and clips work together. SetUp points Resources at that content and registers the
 * component, behaviour and event names it refers to, which has to happen before MakeSurvivor loads
 * the template. The tests then compare a sample of the parts with expected values, or set the
 * triggers game code would set and watch the state, a leg's angle or the hit event.
 */
#include "engine/runner/EngineComponents.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "tests/engine/anim/AnimTestFixture.h"

#include <algorithm>

using namespace eng;

namespace {

// Takes the attack clip's hit event under the name the actors' event proxy uses.
class DemoHitProbe : public Component {
 public:
  void OnReceiveAnimationEvent(int event) { events.push_back(event); }
  std::vector<int> events;
};

// Stand-ins for the game's animation-event forwarding that the demo carries.
class DemoStateEventStandIn : public StateMachineBehaviour {};
class DemoEventProxyStandIn : public Component {};

class DemoSurvivorTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    // Follows the base SetUp so that the built content is the root in force when a test loads the
    // template.
    Resources::SetRoot(std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources");
    RegisterEngineComponents();
    // The content refers to these types by name. Empty classes registered under the names let it
    // load without the game's own code.
    StateMachineBehaviourRegistry::Register<DemoStateEventStandIn>("AnimationStateEventProxy");
    ComponentRegistry::Register<DemoEventProxyStandIn>("BDAnimationEventProxy");
    // Ties the event name to a method of DemoHitProbe. A test that wants the events must still add
    // a probe to the animated object.
    AnimationEventRegistry::Register<DemoHitProbe>("OnReceiveAnimationEvent", &DemoHitProbe::OnReceiveAnimationEvent);
  }

  GameObject* MakeSurvivor() {
    auto prefab = Resources::Load<Prefab>("Prefab/Actor/Demo/DemoSurvivor");
    // An ASSERT cannot be used in a function that returns a value, so a failed load is noted here
    // and returned as null, which each caller must check.
    EXPECT_NE(prefab, nullptr) << log.Dump();
    return prefab ? Instantiate(*prefab) : nullptr;
  }

  // Lowest and highest angle of a part over seconds of 1/64 s frames.
  static std::pair<float, float> AngleRange(Transform& part, float seconds) {
    // Starts from the angle before the first frame, so the range includes where the part stood.
    float low = part.localEulerAngles().z;
    float high = low;
    // The count is cut to whole frames: 0.8 s gives 51.2, so 51 frames run, a little under 0.8 s.
    for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
      Run(1.0f / 64, 1.0f / 64);
      low = std::min(low, part.localEulerAngles().z);
      high = std::max(high, part.localEulerAngles().z);
    }
    return {low, high};
  }
};

}  // namespace

TEST_F(DemoSurvivorTest, TemplateBuildsTheRigOfTheSurvivor) {
  GameObject* survivor = MakeSurvivor();
  ASSERT_NE(survivor, nullptr);
  struct Part {
    const char* path;
    float x, y;
    int order;  // -1: no picture
  };
  // A sample of the rig, not all of it. Paths lead from the survivor's root, and x and y are
  // relative to the parent part.
  const Part parts[] = {
      {"Hips", 0, 0.95f, -1},
      {"Hips/Torso", 0, -0.03f, 4},
      {"Hips/Torso/Head", 0.02f, 0.54f, 6},
      {"Hips/Torso/UpperArmBack/LowerArmBack/HandBack", 0, -0.25f, 1},
      {"Hips/UpperLegBack/LowerLegBack/FootBack", 0, -0.40f, 2},
      {"Hips/UpperLegFront", 0.05f, 0.02f, 5},
      {"Hips/Torso/UpperArmFront", 0.06f, 0.50f, 8},
      {"Hips/Torso/UpperArmFront/LowerArmFront/HandFront/WeaponSocket", 0, -0.06f, -1},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.path);
    Transform* part = survivor->transform().Find(p.path);
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(part->localPosition().x, p.x);
    EXPECT_FLOAT_EQ(part->localPosition().y, p.y);
    auto* renderer = part->gameObject().GetComponent<SpriteRenderer>();
    // Joints and the weapon socket only carry other parts, so a renderer on them would be a
    // mistake in the template.
    if (p.order < 0) {
      EXPECT_EQ(renderer, nullptr);
    } else {
      ASSERT_NE(renderer, nullptr);
      EXPECT_EQ(renderer->sortingOrder(), p.order);
      ASSERT_NE(renderer->sprite(), nullptr);
      // The picture is tied to the part's name: HandBack must show Img/Actor/Survivor/HandBack.
      EXPECT_EQ(renderer->sprite()->name(), std::string("Img/Actor/Survivor/") + part->gameObject().name());
    }
  }
  auto* animator = survivor->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  // These names must match the controller letter for letter, "playIdelTrigger" included.
  for (const char* trigger : {"playIdelTrigger", "playWalkTrigger", "playAttackTrigger"}) {
    SCOPED_TRACE(trigger);
    const int index = animator->controller()->FindParameter(Animator::StringToHash(trigger));
    // A negative index means that the name is not found, so stop before it is used on the
    // parameter list.
    ASSERT_GE(index, 0);
    EXPECT_EQ(animator->parameters()[index].type, AnimatorControllerParameterType::Trigger);
  }
}

TEST_F(DemoSurvivorTest, SurvivorWalksOnTheWalkTriggerAndStopsOnTheIdleTrigger) {
  GameObject* survivor = MakeSurvivor();
  ASSERT_NE(survivor, nullptr);
  auto* animator = survivor->GetComponent<Animator>();
  Transform& leg = *survivor->transform().Find("Hips/UpperLegFront");
  Run(0.25f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

  animator->SetTrigger("playWalkTrigger");
  // AngleRange runs the frames itself, so this call takes the trigger as well as measuring the
  // walk.
  auto [low, high] = AngleRange(leg, 0.8f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Walk"));
  EXPECT_GT(high - low, 40.0f) << "the front leg swings through a stride";

  animator->SetTrigger("playIdelTrigger");
  Run(DT);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FLOAT_EQ(leg.localEulerAngles().z, 0.0f) << "idle does not move the leg: it stands straight again";
}

TEST_F(DemoSurvivorTest, AttackRaisesItsHitEventOnceAndReturnsToIdle) {
  GameObject* survivor = MakeSurvivor();
  ASSERT_NE(survivor, nullptr);
  // Sits on the same object as the Animator, where the clip's event looks for its method.
  auto* probe = survivor->AddComponent<DemoHitProbe>();
  auto* animator = survivor->GetComponent<Animator>();
  Run(DT);
  animator->SetTrigger("playAttackTrigger");
  Run(DT);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
  // The attack has to end within this half second and the one frame before it. A second 7 in the
  // list would mean that the event fired twice.
  Run(0.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_EQ(probe->events, (std::vector<int>{7})) << "TRIGERR_ATTACK at the hit frame";
}
