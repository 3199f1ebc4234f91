#pragma once

#include "engine/anim/AnimationComponents.h"
#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Takes clip events named "OnProbeEvent" and keeps their values.
class AnimTestReceiver : public eng::Component {
 public:
  void OnProbeEvent(int value) { values.push_back(value); }
  std::vector<int> values;
};

// A state behaviour that writes "enter <label>" and "exit <label>" to a shared
// journal; game code would hook onExit the way this test does.
class AnimTestStateProbe : public eng::StateMachineBehaviour {
 public:
  static std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
  }

  void ReadFields(const eng::PrefabFields& fields) override { label = fields.GetString("label"); }
  void OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo& info) override {
    journal().push_back("enter " + label + " " + info.name);
  }
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& info) override {
    journal().push_back("exit " + label + " " + info.name);
    if (onExit) onExit(animator, info);
  }

  std::string label;
  std::function<void(eng::Animator&, const eng::AnimatorStateInfo&)> onExit;
};

// A clean runtime with the animation types registered and the test rig's
// resources as root; the log is recorded.
class AnimTest : public ::testing::Test {
 public:
  // A power of two, so frame sums land exactly on clip times.
  static constexpr float DT = 0.125f;

  static std::filesystem::path FixtureRoot() {
    return std::filesystem::path(ZS_TEST_FIXTURES).parent_path() / "engine" / "anim" / "fixtures" / "Resources";
  }

  static void Run(float seconds, float dt = DT) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) eng::Runtime::instance().Step(dt);
  }

  // A root "Rig" with a child "Arm", an Animator on the root playing Test/Rig
  // and an AnimTestReceiver beside it.
  eng::Animator& MakeRig() {
    rig = eng::GameObject::Create("Rig");
    arm = &eng::GameObject::Create("Arm", &rig->transform())->transform();
    receiver = rig->AddComponent<AnimTestReceiver>();
    auto* animator = rig->AddComponent<eng::Animator>();
    auto controller = eng::Resources::Load<eng::AnimatorController>("Test/Rig");
    EXPECT_NE(controller, nullptr) << log.Dump();
    animator->SetController(controller);
    return *animator;
  }

 protected:
  void SetUp() override {
    eng::Runtime::Reset();
    eng::Resources::Reset();
    eng::Resources::SetRoot(FixtureRoot());
    eng::RegisterAnimationComponents();
    eng::StateMachineBehaviourRegistry::Register<AnimTestStateProbe>("AnimTestStateProbe");
    eng::AnimationEventRegistry::Register<AnimTestReceiver>("OnProbeEvent", &AnimTestReceiver::OnProbeEvent);
    AnimTestStateProbe::journal().clear();
  }

  void TearDown() override {
    eng::Runtime::Reset();
    eng::Resources::Reset();
  }

  zs::test::LogCapture log;
  eng::GameObject* rig = nullptr;
  eng::Transform* arm = nullptr;
  AnimTestReceiver* receiver = nullptr;
};
