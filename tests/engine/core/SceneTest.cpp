/*
 * Loads and unloads scenes and checks, mostly from the recorded hook order, what is destroyed,
 * built and woken, and when. A request takes effect at the end of a frame, so the tests make it,
 * step a frame and then look. Builders and listeners are registered with the static SceneManager,
 * and every fixture test begins with "One" loaded and running.
 */
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <stdexcept>

namespace zs::test::core {
namespace {

using eng::GameObject;
using eng::LoadSceneMode;
using eng::SceneManager;

// "One" holds X (with a child Xc) and Y; "Two" holds Z; "Keep" is made
// persistent by One's builder.
class SceneTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SceneManager::RegisterScene("One", [](eng::Scene&) {
      Probe* x = MakeProbe("X");
      MakeProbe("Xc", &x->transform());
      MakeProbe("Y");
      // Called while One is still being built, so Keep has left the scene before any later load
      // can destroy it.
      eng::DontDestroyOnLoad(&MakeProbe("Keep")->gameObject());
    });
    SceneManager::RegisterScene("Two", [](eng::Scene&) {
      Events().push_back("build:Two");
      MakeProbe("Z");
    });
    SceneManager::AddSceneLoadedListener([](eng::Scene& s, LoadSceneMode) { Events().push_back("loaded:" + s.name()); });
    SceneManager::LoadScene("One");
    // The first frame ends with the load; the second lets the new objects run their first frame.
    // Later events then start with plain Update lines, and the clear below drops what the setup
    // itself recorded.
    StepFrames(2);
    Events().clear();
  }
};

// The old scene still gets its Update in the frame of the request. Then each root is finished in
// turn, with the whole tree disabled before any of it is destroyed: X and Xc first, then Y. Only
// after that does the builder run, Z wake and the listener hear of it. Z gets no Update in this
// frame.
TEST_F(SceneTest, SingleLoadDestroysTheOldSceneBeforeTheNewOneWakes) {
  SceneManager::LoadScene("Two");
  EXPECT_NE(GameObject::Find("X"), nullptr);  // nothing happens before the frame ends
  StepFrames(1);
  EXPECT_EQ(JoinedEvents(),
            "X:Update Xc:Update Y:Update Keep:Update "
            "X:OnDisable Xc:OnDisable X:OnDestroy Xc:OnDestroy Y:OnDisable Y:OnDestroy "
            "build:Two Z:Awake Z:OnEnable loaded:Two");
  EXPECT_EQ(GameObject::Find("X"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
  // The scene that holds Keep exists as well but is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, DontDestroyOnLoadObjectsSurvive) {
  GameObject* keep = GameObject::Find("Keep");
  ASSERT_NE(keep, nullptr);
  EXPECT_EQ(keep->scene()->name(), "DontDestroyOnLoad");
  SceneManager::LoadScene("Two");
  StepFrames(1);
  EXPECT_EQ(GameObject::Find("Keep"), keep);
  EXPECT_EQ(SceneManager::GetSceneByName("DontDestroyOnLoad"), keep->scene());
}

TEST_F(SceneTest, DontDestroyOnLoadMovesTheWholeRoot) {
  GameObject* xc = GameObject::Find("X/Xc");
  ASSERT_NE(xc, nullptr);
  // The argument is a child, yet its root X moves with it. Finding the full path after the load
  // shows that the parent survived and the link is intact.
  eng::DontDestroyOnLoad(xc);
  SceneManager::LoadScene("Two");
  StepFrames(1);
  EXPECT_NE(GameObject::Find("X/Xc"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheOldScene) {
  SceneManager::LoadScene("Two", LoadSceneMode::Additive);
  StepFrames(1);
  EXPECT_NE(GameObject::Find("X"), nullptr);
  EXPECT_NE(GameObject::Find("Z"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load does not change the active scene.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
  EXPECT_EQ(GameObject::Find("Z")->scene()->name(), "Two");
}

TEST_F(SceneTest, UnloadDestroysThatScenesObjectsAtFrameEnd) {
  SceneManager::LoadScene("Two", LoadSceneMode::Additive);
  StepFrames(1);
  auto op = SceneManager::UnloadSceneAsync("Two");
  ASSERT_NE(op, nullptr);
  // The request alone destroys nothing; Z is still there until the frame ends.
  EXPECT_NE(GameObject::Find("Z"), nullptr);
  StepFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(GameObject::Find("Z"), nullptr);
  EXPECT_NE(GameObject::Find("X"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // Two is no longer loaded, so there is no operation to return; callers must check for null.
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Two"), nullptr);
}

// Loading and activation are separate steps. Progress climbs over several frames and halts at 0.9,
// with the old scene untouched, until activation is allowed. One more frame then swaps the scenes
// and brings it to 1.0.
TEST_F(SceneTest, AsyncLoadWaitsAtNinetyPercentUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync("Two");
  ASSERT_NE(op, nullptr);
  op->SetAllowSceneActivation(false);
  // Set before the first step, so that the operation cannot finish without it. It also records
  // whether isDone was already true when it was called.
  op->completed = [](eng::AsyncOperation& done) {
    Events().push_back(done.isDone() ? "completed" : "completed-too-early");
  };
  StepFrames(1);
  EXPECT_GT(op->progress(), 0.0f);
  EXPECT_LT(op->progress(), 0.9f);
  StepFrames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("Z"), nullptr);

  Events().clear();
  op->SetAllowSceneActivation(true);
  StepFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(GameObject::Find("Z"), nullptr);
  EXPECT_EQ(GameObject::Find("X"), nullptr);
  // The completion callback comes last, after the new objects have woken and the loaded listeners
  // have run.
  EXPECT_NE(JoinedEvents().find("Z:Awake Z:OnEnable loaded:Two completed"), std::string::npos) << JoinedEvents();
}

// The plain load reports failure only through the log, the async one also by returning null.
// Either way One stays loaded and active.
TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  LogCapture log;
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  StepFrames(1);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Nowhere")) << log.Dump();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
  EXPECT_NE(GameObject::Find("X"), nullptr);
}

TEST_F(SceneTest, ObjectsMadeByAListenerWakeAtOnce) {
  // Added after the setup's listener and called after it, so W's lines follow "loaded:Two". They
  // come from within MakeProbe, in the same frame.
  SceneManager::AddSceneLoadedListener([](eng::Scene&, LoadSceneMode) { MakeProbe("W"); });
  SceneManager::LoadScene("Two");
  StepFrames(1);
  EXPECT_NE(JoinedEvents().find("loaded:Two W:Awake W:OnEnable"), std::string::npos) << JoinedEvents();
}

TEST_F(SceneTest, RemovedListenerIsNotCalled) {
  int id = SceneManager::AddSceneLoadedListener([](eng::Scene&, LoadSceneMode) { Events().push_back("removed"); });
  SceneManager::RemoveSceneLoadedListener(id);
  SceneManager::LoadScene("Two");
  StepFrames(1);
  EXPECT_EQ(JoinedEvents().find("removed"), std::string::npos);
}

// A failing builder does not undo the load: the object it made before the throw wakes, and the
// listeners are still told. The setup's listener runs ahead of the throwing one, so its line is
// recorded.
TEST_F(SceneTest, AThrowingBuilderIsLoggedAndWhatItMadeStillWakes) {
  LogCapture log;
  SceneManager::RegisterScene("Broken", [](eng::Scene&) {
    MakeProbe("Before");
    throw std::runtime_error("bad scene data");
  });
  SceneManager::AddSceneLoadedListener([](eng::Scene&, LoadSceneMode) { throw std::runtime_error("bad listener"); });
  SceneManager::LoadScene("Broken");
  StepFrames(1);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "bad scene data")) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "bad listener")) << log.Dump();
  EXPECT_NE(JoinedEvents().find("Before:Awake Before:OnEnable loaded:Broken"), std::string::npos) << JoinedEvents();
}

TEST_F(SceneTest, ReparentingMovesToTheParentsSceneAndUnparentingKeepsIt) {
  SceneManager::LoadScene("Two", LoadSceneMode::Additive);
  StepFrames(1);
  GameObject* z = GameObject::Find("Z");
  GameObject* y = GameObject::Find("Y");
  // Y lives in One, so Z leaves Two, the scene it was built in.
  z->transform().SetParent(&y->transform());
  EXPECT_EQ(z->scene(), y->scene());
  // Without a parent Z becomes a root of One; it does not go back to Two.
  z->transform().SetParent(nullptr);
  EXPECT_EQ(z->scene()->name(), "One");
  auto roots = y->scene()->GetRootGameObjects();
  EXPECT_EQ(roots.back(), z);  // roots in creation order: Z was made last
}

// There is no fixture here, so the test resets the process itself: first to drop scenes left by
// earlier tests, last to keep its own object from reaching the next one.
TEST(SceneWithoutRegistration, ObjectsGoToADefaultScene) {
  eng::ResetProcess();
  GameObject* a = GameObject::Create("A");
  ASSERT_NE(a->scene(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), a->scene());
  EXPECT_EQ(a->scene()->GetRootGameObjects().size(), 1u);
  eng::ResetProcess();
}

}  // namespace
}  // namespace zs::test::core
