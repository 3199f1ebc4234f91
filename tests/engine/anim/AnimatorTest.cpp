/*
 * Drives an Animator frame by frame on the fixture's small rig and checks its states, parameters,
 * clip events, callbacks and poses. Parameters are set between runs and take effect in the next
 * frame that advances time. Results are read from the state info, from the arm's transform, from
 * the values the receiver collects, and from the journal the state probes write. The rig starts in
 * Rest, which loops; the trigger "go" leads to the 1 s Swing, and "hold" keeps it from leaving.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimTestFixture.h"

using namespace eng;

namespace {

using AnimatorTest = AnimTest;

// Fires "go" and runs one frame of dt, so the swing has played dt seconds.
void StartSwing(Animator& animator, float dt = AnimTest::DT) {
  animator.SetTrigger("go");
  // Total time and step are equal, which makes this exactly one frame.
  AnimTest::Run(dt, dt);
}

}  // namespace

TEST_F(AnimatorTest, StringToHashIsFnv1aAndParametersAnswerToNameAndHash) {
  // Both expected values lie above INT_MAX, so they are cast to compare as the signed ints that
  // hashes are kept in.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));

  Animator& animator = MakeRig();
  animator.SetBool(Animator::StringToHash("hold"), true);
  EXPECT_TRUE(animator.GetBool("hold"));
  animator.SetTrigger(Animator::StringToHash("go"));
  EXPECT_TRUE(animator.GetBool("go"));
  animator.ResetTrigger("go");
  EXPECT_FALSE(animator.GetBool(Animator::StringToHash("go")));

  animator.SetFloat("hold", 2.0f);  // a bool, not a float: warned, nothing changes
  animator.SetFloat("hold", 3.0f);
  animator.SetInteger("missing", 1);
  EXPECT_TRUE(animator.GetBool("hold"));
  // Three bad calls give two warnings: the second SetFloat on "hold" repeats a fault already
  // reported.
  EXPECT_EQ(log.Count(LogType::Warning), 2) << log.Dump();
}

TEST_F(AnimatorTest, TriggerStartsTheSwingAndExitTimeReturnsToRest) {
  Animator& animator = MakeRig();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Rest"));
  Run(0.5f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Rest"));

  StartSwing(animator);
  AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "Swing");
  EXPECT_EQ(info.nameHash, Animator::StringToHash("Swing"));
  EXPECT_FLOAT_EQ(info.normalizedTime, DT);  // the 1 s swing played the whole frame
  EXPECT_FALSE(animator.GetBool("go")) << "the transition consumes its trigger";

  // StartSwing has played one frame and this run stops one frame short of 1 s, so Swing is still
  // current. The next frame lands on the exit time with nothing left over, hence Rest at 0.
  Run(1.0f - 2 * DT);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Swing"));
  Run(DT);
  info = animator.GetCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "Rest");
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ExitTimeWaitsForItsConditionsAndCarriesTheRestOfTheFrame) {
  Animator& animator = MakeRig();
  animator.SetBool("hold", true);
  StartSwing(animator);
  Run(1.5f);
  AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "Swing");
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f + DT) << "a clip that does not loop counts on past 1";

  // The exit time has long passed, so the transition waits for this condition alone and is taken
  // in the next frame.
  animator.SetBool("hold", false);
  Run(DT);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Rest"));

  // One long frame: 0.25 s left of the swing, the rest (0.05 s) goes to Rest.
  StartSwing(animator, 0.25f);
  Run(0.25f, 0.25f);
  Run(0.25f, 0.25f);
  Run(0.3f, 0.3f);
  info = animator.GetCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "Rest");
  EXPECT_NEAR(info.normalizedTime, 0.05f, 1e-5f);
}

TEST_F(AnimatorTest, ClipEventCallsItsMethodOncePerPass) {
  struct Case {
    const char* name;
    float dt;
  };
  for (const Case& c : {Case{"small frames", 1.0f / 64.0f}, Case{"a frame that jumps over it", 0.3f}}) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty runtime, so events of the case before do not count in this
    // one.
    Runtime::Reset();
    Animator& animator = MakeRig();
    StartSwing(animator, c.dt);
    Run(0.3f, c.dt);  // the swing is now past its event at 0.5 s (0.6 s in at the latest)
    Run(0.3f, c.dt);
    // With the long step the swing stands at 0.3, 0.6 and 0.9 s: the second frame steps over the
    // event at 0.5 s and the third must not fire it again. No 1 from Rest's event at 0.25 s
    // appears either, so the frame that takes the trigger is played by Swing alone.
    EXPECT_EQ(receiver->values, (std::vector<int>{3}));
  }
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEachLoopAlsoAcrossTheLoopEnd) {
  MakeRig();
  Run(2.1f, 0.3f);  // frames end at 0.3, 0.6, ... 2.1: passes 0.25, 1.25 (inside 1.2 to 1.5) and 2.25 not yet
  EXPECT_EQ(receiver->values, (std::vector<int>{1, 1}));
  Run(0.3f, 0.3f);
  EXPECT_EQ(receiver->values, (std::vector<int>{1, 1, 1}));
}

TEST_F(AnimatorTest, StateBehavioursSeeEnterAndExitAndGameCodeFindsThemByType) {
  Animator& animator = MakeRig();
  std::vector<AnimTestStateProbe*> probes = animator.GetBehaviours<AnimTestStateProbe>();
  // An ASSERT, because the lines below index both probes.
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->label, "rest");
  EXPECT_EQ(probes[1]->label, "swing");
  float leftAt = -1.0f;
  probes[1]->onExit = [&](Animator& from, const AnimatorStateInfo& info) {
    EXPECT_EQ(&from, &animator);
    leftAt = info.normalizedTime;
  };

  Run(DT);
  StartSwing(animator);
  // Still the starting mark of -1: entering Swing must not call its exit callback.
  EXPECT_FLOAT_EQ(leftAt, -1.0f);
  // One frame of the swing is already played, so it leaves one frame before this run ends and Rest
  // is entered again within it.
  Run(1.0f);
  EXPECT_FLOAT_EQ(leftAt, 1.0f) << "left at its exit time";
  // The old state's exit comes before the new state's enter at each change.
  EXPECT_EQ(AnimTestStateProbe::journal(),
            (std::vector<std::string>{"enter rest Rest", "exit rest Rest", "enter swing Swing", "exit swing Swing",
                                      "enter rest Rest"}));
}

TEST_F(AnimatorTest, NothingAdvancesAtTimeScaleZero) {
  Animator& animator = MakeRig();
  Run(0.5f);
  const float angle = arm->localEulerAngles().z;
  // Rest has already fired its event at 0.25 s, so the check below compares with this count
  // instead of with zero.
  const size_t events = receiver->values.size();
  Time::SetTimeScale(0.0f);
  animator.SetTrigger("go");
  Run(2.0f);
  AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "Rest");
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(arm->localEulerAngles().z, angle);
  EXPECT_EQ(receiver->values.size(), events);
  EXPECT_TRUE(animator.GetBool("go")) << "the trigger waits for time to run again";

  Time::SetTimeScale(1.0f);
  Run(DT);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Swing"));
}

TEST_F(AnimatorTest, ClipPosesThePartMidwayAndLeavesTheUnanimatedRestPose) {
  Animator& animator = MakeRig();
  arm->SetLocalPosition({7.0f, 8.0f, 9.0f});  // Rest does not move the arm; Swing does
  Run(0.25f);
  EXPECT_FLOAT_EQ(arm->localEulerAngles().z, 10.0f);  // a quarter into 0..40
  EXPECT_FLOAT_EQ(arm->localPosition().x, 7.0f);

  StartSwing(animator, 0.25f);
  // Two frames of 0.25 s put the swing at its middle, 0.5 s of 1 s.
  Run(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(arm->localEulerAngles().z, 45.0f);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(arm->localPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(arm->localPosition().z, 9.0f) << "z is not animated";

  // Two more frames end the swing at exactly 1 s. The arm goes back to the 7 and 8 set by code
  // above, not to a position stored when the rig was made.
  Run(0.5f, 0.25f);  // back in Rest: the arm returns to where it stood
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Rest"));
  EXPECT_FLOAT_EQ(arm->localPosition().x, 7.0f);
  EXPECT_FLOAT_EQ(arm->localPosition().y, 8.0f);
}

TEST_F(AnimatorTest, AnimatorStopsWithItsObjectAndGoesOnWhenActiveAgain) {
  Animator& animator = MakeRig();
  Run(0.25f);
  rig->SetActive(false);
  Run(0.5f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
  rig->SetActive(true);
  // The time spent inactive is not made up and the state is not restarted: 0.25 + 0.25 = 0.5,
  // where a restart would give 0.25.
  Run(0.25f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ExitCallbackMayDestroyTheAnimatedObjectAtOnce) {
  Animator& animator = MakeRig();
  // The handle turns false once the object is gone, while rig and the animator reference would
  // dangle. After StartSwing below only the handle may be asked.
  Handle<GameObject> survivor(rig);
  animator.GetBehaviours<AnimTestStateProbe>()[0]->onExit = [this](Animator&, const AnimatorStateInfo&) {
    // This runs in the middle of the animator's own transition, so the animator must not touch its
    // members after the callback returns unless it has checked that it still exists.
    DestroyImmediate(rig);
  };
  StartSwing(animator);
  EXPECT_FALSE(survivor);
  Run(1.0f);  // the other animators and frames go on
  // There is no "enter swing Swing": the transition ends with the exit callback that destroyed its
  // animator.
  EXPECT_EQ(AnimTestStateProbe::journal(), (std::vector<std::string>{"enter rest Rest", "exit rest Rest"}));
}

TEST_F(AnimatorTest, ClipSwapsSpritesStepwiseAndBlendsColour) {
  MakeRig();
  auto* renderer = arm->gameObject().AddComponent<SpriteRenderer>();
  auto* animator = rig->GetComponent<Animator>();
  // Replaces the rig's controller on a live animator; the renderer is already in place for the
  // clip to drive.
  animator->SetController(Resources::Load<AnimatorController>("Test/Blink"));
  Run(0.25f);
  ASSERT_NE(renderer->sprite(), nullptr) << log.Dump();
  EXPECT_EQ(renderer->sprite()->name(), "Img/Open");
  EXPECT_FLOAT_EQ(renderer->color().g, 0.75f);
  // Now at 0.75 s. The sprite has changed whole from Open to Shut, with nothing in between, while
  // the colour channels follow the time.
  Run(0.5f);
  EXPECT_EQ(renderer->sprite()->name(), "Img/Shut");
  EXPECT_FLOAT_EQ(renderer->color().a, 0.25f);
}
