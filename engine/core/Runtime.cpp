/*
 * Owns the one world of the process and ticks it in a fixed order of passes, handing the work
 * itself to RuntimeState. A frame ends with deferred destruction, then pending scene work, then a
 * requested quit. Reset replaces the whole state and is refused while any operation on the old one
 * is open.
 */
#include "engine/core/Runtime.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/RuntimeState.h"

namespace eng {
namespace {

ProcessResetHook gProcessReset(&Runtime::Reset);

}  // namespace

Runtime& Runtime::instance() {
  // Never destroyed: objects still alive at exit must not run hooks against
  // services that static destruction has already taken down.
  static Runtime* runtime = new Runtime();
  // Armed on every access, since ResetProcess() disarms the hook while the instance lives on.
  gProcessReset.Arm();
  return *runtime;
}

Runtime::Runtime() : mState(std::make_unique<RuntimeState>()) {}

Runtime::~Runtime() = default;

void Runtime::Reset() {
  Runtime& runtime = instance();
  // An open scope still refers to the current state, so replacing it here would leave that
  // reference dangling.
  if (runtime.mState->opDepth() > 0) {
    Log::Error("Runtime::Reset cannot run inside a frame or a hook; ignored");
    return;
  }
  // The old state stays current during teardown, because hooks that run there reach the world
  // through mState.
  runtime.mState->Teardown();
  runtime.mState = std::make_unique<RuntimeState>();
  LayerMask::ResetNames();
}

void Runtime::Step(double realDeltaSeconds) {
  RuntimeState& w = *mState;
  if (w.isQuitting()) return;
  if (w.inStep()) {
    Log::Error("Runtime::Step cannot run inside a frame; ignored");
    return;
  }
  RuntimeState::OpScope op(w);
  RuntimeState::FramePasses& passes = w.passes();
  w.SetInStep(true);
  passes.BeginFrame(realDeltaSeconds);
  passes.RunPendingStarts();
  passes.RunSystems(&FrameSystem::OnInput);
  passes.RunFixedSteps();
  // Repeated so that objects made by input handlers or fixed steps get Start before their first
  // Update.
  passes.RunPendingStarts();
  passes.RunPass(Hook::Update);
  w.routines().RunFrameSlot();
  passes.RunPass(Hook::LateUpdate);
  passes.RunSystems(&FrameSystem::OnTweens);
  passes.RunSystems(&FrameSystem::OnAnimators);
  passes.RunSystems(&FrameSystem::OnRender);
  w.routines().RunEndOfFrameSlot();
  passes.RunSystems(&FrameSystem::OnEndOfFrame);
  w.destruction().ProcessDeferredDestroys();
  w.scenes().ProcessPending(w);
  if (w.quitRequested()) w.Quit();
  w.SetInStep(false);
}

void Runtime::RequestQuit() { mState->RequestQuit(); }

bool Runtime::quitRequested() const { return mState->quitRequested(); }

bool Runtime::isQuitting() const { return mState->isQuitting(); }

void Runtime::Shutdown() {
  mState->RequestQuit();
  mState->Quit();
}

void Runtime::NotifyPause(bool paused) { mState->passes().SendPause(paused); }

FrameSystem* Runtime::FindSystem(std::type_index type) { return mState->FindSystem(type); }

void Runtime::AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system) {
  mState->AddSystem(type, std::move(system));
}

}  // namespace eng
