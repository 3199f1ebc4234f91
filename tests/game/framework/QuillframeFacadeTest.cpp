/*
 * Runs the whole framework life cycle in small scenes: boot, scene changes, quit, and loss of the
 * facade's object. Test mediators and scene objects listen to one event and write what they see
 * into a shared Record. A scene change wipes the notification bus, after which the mediators
 * register again and the new scene's objects add their own listeners as they wake. Most checks
 * therefore compare who hears a broadcast, and in which order, with a computed list. Scenes,
 * factories and resources have to be set up before the first Load.
 */
#include "game/framework/QuillframeFacade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/QFMediatorBasic.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/framework/QuillframeNotifyDummyWrap.h"
#include "game/framework/QuillframeOnSceneDestoryHandler.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/game/framework/TempResourceFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* HEARD = "TestHeard";  // one int argument
// Used for the factories as well as the expected lists, so that both change together.
constexpr int MEDIATOR_COUNT = 12;

// What the test mediators and scene objects saw, kept by the fixture.
struct Record {
  int made = 0;                     // mediators constructed
  std::vector<int> registerCalls;   // mediator index per RegisterEvent call
  std::vector<std::string> heard;   // who got HEARD, in delivery order
};

class RecordingMediator : public QFMediatorBasic {
 public:
  // Counts constructions, which lets a test tell a mediator that was made again from one that only
  // registered again.
  RecordingMediator(int index, Record& record) : mIndex(index), mRecord(record) { ++mRecord.made; }
  // Runs once at boot and again after each scene change, because the wipe has removed the listener
  // by then. The index is noted before AddListener, so the call is on record whatever the bus does
  // with it.
  void RegisterEvent() override {
    mRecord.registerCalls.push_back(mIndex);
    QuillframeFacade::NOTIFY().AddListener(HEARD, this, &RecordingMediator::OnHeard);
  }
  // Mediator 3 hearing the value 1 gives "M3:1".
  void OnHeard(int value) { mRecord.heard.push_back("M" + std::to_string(mIndex) + ":" + std::to_string(value)); }

 private:
  int mIndex;
  Record& mRecord;
};

// Listens from its wake on and never removes its listener: only the
// scene-change wipe takes it away.
class SceneListener : public eng::Component {
 public:
  SceneListener(std::string label, Record& record) : mLabel(std::move(label)), mRecord(record) {}
  void OnHeard(int value) { mRecord.heard.push_back(mLabel + ":" + std::to_string(value)); }

 protected:
  // Awake runs once per object, so after a wipe nothing adds this listener again.
  void Awake() override { QuillframeFacade::NOTIFY().AddListener(HEARD, this, &SceneListener::OnHeard); }

 private:
  std::string mLabel;
  Record& mRecord;
};

// Announces a change as it is destroyed with its scene.
class AnnouncesWhenDestroyed : public eng::Component {
 protected:
  // The value 7 sets this delivery apart from the probe in WhoHears, which sends 1.
  void OnDestroy() override { QuillframeFacade::NOTIFY().LaterBroadcast(HEARD, 7); }
};

// Stands in for the program's start-up and offers helpers that probe the bus and compute the
// expected results.
class QuillframeFacadeTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    StartProcess();
  }
  void TearDown() override {
    mResources.reset();
    FrameworkTest::TearDown();
  }

  // What main does at start-up: scenes, mediator factories, resources.
  void StartProcess() {
    mRecord = Record{};
    mResources.emplace();
    // The object's name must match the one the tests pass to GameObject::Find.
    mResources->Write("Prefab/Sound/SoundManger.prefab", R"({"name": "SoundManger"})");
    std::vector<QuillframeInitHelper::MediatorFactory> factories;
    for (int i = 0; i < MEDIATOR_COUNT; ++i) {
      // The index is captured by value because the factories run later, during the boot, when the
      // loop variable is gone.
      factories.push_back([this, i] { return std::make_unique<RecordingMediator>(i, mRecord); });
    }
    QuillframeInitHelper::SetMediatorFactories(std::move(factories));

    // Boot is created before the listener, so the mediators register first and the scene's label
    // comes last in the expected lists. Each load of this scene creates a new boot object, which
    // is what the once-per-process tests rely on.
    eng::SceneManager::RegisterScene("Welcome", [this](eng::Scene&) {
      eng::GameObject::Create("Boot")->AddComponent<QuillframeInitHelper>();
      eng::GameObject::Create("WelcomeListener")->AddComponent<SceneListener>("Welcome", mRecord);
    });
    eng::SceneManager::RegisterScene("MainScene", [this](eng::Scene&) {
      eng::GameObject::Create("MainListener")->AddComponent<SceneListener>("Main", mRecord);
      eng::GameObject::Create("Announcer")->AddComponent<AnnouncesWhenDestroyed>();
    });
    eng::SceneManager::RegisterScene("StreetScene", [this](eng::Scene&) {
      eng::GameObject::Create("StreetListener")->AddComponent<SceneListener>("Street", mRecord);
    });
  }

  // Requests the scene and steps one frame, after which the new scene is up and its objects have
  // woken.
  static void Load(const char* scene) {
    eng::SceneManager::LoadScene(scene);
    zs::test::StepFrames(1);
  }

  // Who hears a broadcast of HEARD now.
  std::vector<std::string> WhoHears() {
    mRecord.heard.clear();
    QuillframeFacade::NOTIFY().Broadcast(HEARD, 1);
    std::vector<std::string> heard = mRecord.heard;
    mRecord.heard.clear();
    return heard;
  }

  // MediatorsThen("Street", 7) gives "M0:7" to "M11:7" and then "Street:7". With an empty label
  // only the mediators are listed.
  static std::vector<std::string> MediatorsThen(const std::string& sceneLabel, int value = 1) {
    std::vector<std::string> out;
    for (int i = 0; i < MEDIATOR_COUNT; ++i) out.push_back("M" + std::to_string(i) + ":" + std::to_string(value));
    if (!sceneLabel.empty()) out.push_back(sceneLabel + ":" + std::to_string(value));
    return out;
  }

  // One round is 0 to 11, so BootOrder(2) is that run twice, 24 entries.
  static std::vector<int> BootOrder(int rounds) {
    std::vector<int> out;
    for (int r = 0; r < rounds; ++r) {
      for (int i = 0; i < MEDIATOR_COUNT; ++i) out.push_back(i);
    }
    return out;
  }

  Record mRecord;
  std::optional<TempResourceFolder> mResources;
};

TEST_F(QuillframeFacadeTest, TouchingAnyAccessorBeforeTheBootMakesTheFacadeAndTheBootStillRunsOnce) {
  const std::vector<std::pair<const char*, std::function<void()>>> accessors{
      {"NOTIFY", [] { QuillframeFacade::NOTIFY(); }},
      {"I18N", [] { QuillframeFacade::I18N(); }},
      {"RES", [] { QuillframeFacade::RES(); }},
      {"MEDIATOR_HOLDER", [] { QuillframeFacade::MEDIATOR_HOLDER(); }},
  };
  for (const auto& [name, touch] : accessors) {
    SCOPED_TRACE(name);
    mResources.reset();
    // Each accessor has to be the first one touched, so every pass starts again with no facade and
    // a fresh set of scenes, factories and resources.
    QuillframeFacade::ResetForTests();
    StartProcess();

    EXPECT_FALSE(QuillframeFacade::DEV_IS_ALREADY_INIT);
    touch();
    EXPECT_TRUE(QuillframeFacade::DEV_IS_ALREADY_INIT);
    eng::GameObject* holder = eng::GameObject::Find("QuillframeHolder");
    ASSERT_NE(holder, nullptr);
    // The engine's persistent scene, so the holder is not destroyed along with the scene that was
    // current when it was made.
    EXPECT_EQ(holder->scene()->name(), "DontDestroyOnLoad");

    // The first scene's templates touch the framework while they are read,
    // before the boot wakes; the boot must run all the same.
    mRecord = Record{};
    Load("Welcome");
    EXPECT_EQ(mRecord.made, MEDIATOR_COUNT);
    EXPECT_EQ(QuillframeFacade::MEDIATOR_HOLDER().GetAllSubMediatorList().size(), size_t{MEDIATOR_COUNT});
    EXPECT_NE(eng::GameObject::Find("SoundManger"), nullptr);
    EXPECT_EQ(WhoHears(), MediatorsThen("Welcome"));

    Load("Welcome");
    // The reload wakes a second boot object, but the count stays at 12 because no factory runs
    // again.
    EXPECT_EQ(mRecord.made, MEDIATOR_COUNT);
  }
}

TEST_F(QuillframeFacadeTest, BootMakesSoundManagerAndTwelveMediatorsInOrderOncePerProcess) {
  Load("Welcome");
  EXPECT_TRUE(QuillframeFacade::DEV_IS_ALREADY_INIT);
  EXPECT_NE(eng::GameObject::Find("SoundManger"), nullptr);
  EXPECT_EQ(mRecord.made, MEDIATOR_COUNT);
  EXPECT_EQ(mRecord.registerCalls, BootOrder(1));
  EXPECT_EQ(QuillframeFacade::MEDIATOR_HOLDER().GetAllSubMediatorList().size(), size_t{MEDIATOR_COUNT});
  EXPECT_EQ(WhoHears(), MediatorsThen("Welcome"));

  // Coming back to the first scene boots nothing again.
  Load("MainScene");
  Load("Welcome");
  EXPECT_EQ(mRecord.made, MEDIATOR_COUNT);
  EXPECT_EQ(QuillframeFacade::MEDIATOR_HOLDER().GetAllSubMediatorList().size(), size_t{MEDIATOR_COUNT});
  // The object made at boot went with its scene, so finding one here would mean that the template
  // had been instantiated a second time.
  EXPECT_EQ(eng::GameObject::Find("SoundManger"), nullptr) << "the sound manager template is instantiated once";
}

TEST_F(QuillframeFacadeTest, EachSceneGetsAGuardInItself) {
  Load("Welcome");
  eng::GameObject* guard = eng::GameObject::Find("QuillframeOnSceneDesotryHolder");
  ASSERT_NE(guard, nullptr);
  // The guard has to belong to the scene itself, because it is the guard's destruction with that
  // scene that wipes the bus.
  EXPECT_EQ(guard->scene()->name(), "Welcome");
  EXPECT_NE(guard->GetComponent<QuillframeOnSceneDestoryHandler>(), nullptr);

  Load("StreetScene");
  guard = eng::GameObject::Find("QuillframeOnSceneDesotryHolder");
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->scene()->name(), "StreetScene");
}

// Goes through three scene changes and checks after each that no listener is lost, doubled or left
// over from the old scene.
TEST_F(QuillframeFacadeTest, SceneChangesKeepEveryMediatorListenerOnceAndOnlyTheNewSceneObjectsListeners) {
  Load("Welcome");
  ASSERT_EQ(WhoHears(), MediatorsThen("Welcome"));

  // Each new scene's listener is added while it wakes, after the old scene's
  // guard has wiped the bus, and survives that wipe.
  const std::vector<std::pair<const char*, const char*>> visits{
      {"MainScene", "Main"}, {"Welcome", "Welcome"}, {"StreetScene", "Street"}};
  int rounds = 1;
  for (const auto& [scene, label] : visits) {
    SCOPED_TRACE(scene);
    Load(scene);
    ++rounds;
    // Twelve mediators and one scene object make 13. A missed wipe would leave more, a missed
    // registration fewer.
    EXPECT_EQ(QuillframeFacade::NOTIFY().GetListenerCount(HEARD), MEDIATOR_COUNT + 1);
    EXPECT_EQ(WhoHears(), MediatorsThen(label));
    // One round comes from the boot and one from each change, so the record ends with 4 rounds, 48
    // entries.
    EXPECT_EQ(mRecord.registerCalls, BootOrder(rounds)) << "all twelve again, in boot order";
  }
  EXPECT_EQ(mRecord.made, MEDIATOR_COUNT);
}

// A persistent object outlives the scene but is not woken again, and the wipe spares no one. Only
// mediators are asked to register anew, so other persistent objects have to add their listeners
// themselves after a change.
TEST_F(QuillframeFacadeTest, ListenerOfAPersistentObjectThatIsNoMediatorDoesNotSurviveASceneChange) {
  Load("Welcome");
  eng::GameObject* keeper = eng::GameObject::Create("Keeper");
  eng::DontDestroyOnLoad(keeper);
  keeper->AddComponent<SceneListener>("Keeper", mRecord);
  // The keeper's listener was added last, so it is heard last; this proves it was on the bus
  // before the change.
  ASSERT_EQ(WhoHears().back(), "Keeper:1");

  Load("StreetScene");
  EXPECT_EQ(WhoHears(), MediatorsThen("Street"));
}

// A delayed broadcast has to outlast the wipe that removes the listeners. It goes to whoever is
// listening at delivery, not to those present when it was asked for.
TEST_F(QuillframeFacadeTest, LaterBroadcastAskedForAsASceneEndsIsDeliveredInTheNextSceneToItsListeners) {
  Load("Welcome");
  Load("MainScene");
  mRecord.heard.clear();

  // The announcer of MainScene asks for the delivery while it is destroyed.
  eng::SceneManager::LoadScene("StreetScene");
  // This frame changes the scene and leaves the broadcast pending; the following one delivers it.
  // Stepping both at once would hide the difference.
  zs::test::StepFrames(1);
  EXPECT_TRUE(QuillframeFacade::NOTIFY().IsLaterBroadcastPending(HEARD));
  EXPECT_TRUE(mRecord.heard.empty());

  zs::test::StepFrames(1);
  // All carry the 7 that the announcer sent, and "Main" is missing because its listener went with
  // the old scene.
  EXPECT_EQ(mRecord.heard, MediatorsThen("Street", 7));
  EXPECT_FALSE(QuillframeFacade::NOTIFY().IsLaterBroadcastPending(HEARD));

  mRecord.heard.clear();
  zs::test::StepFrames(2);
  EXPECT_TRUE(mRecord.heard.empty()) << "delivered once";
}

// Objects torn down during quit may still use the framework, so the accessors must go on returning
// something usable without creating a new facade.
TEST_F(QuillframeFacadeTest, AfterQuitTheBusAndTextsDoNothingAndNothingIsMadeOrReRegistered) {
  Load("Welcome");
  QuillframeFacade::I18N().SetTextDic({{"Msg_Exit", "Quit the game?"}}, "EN_US");
  ASSERT_EQ(QuillframeFacade::I18N().GetText("Msg_Exit"), "Quit the game?");
  ASSERT_NE(QuillframeFacade::instance(), nullptr);

  eng::Runtime::instance().RequestQuit();
  // The quit is carried out by the frame, so the state is checked only after this step.
  zs::test::StepFrames(1);
  ASSERT_TRUE(eng::Runtime::instance().isQuitting());

  EXPECT_TRUE(QuillframeFacade::IsDuringQuit());
  EXPECT_EQ(QuillframeFacade::instance(), nullptr);
  EXPECT_FALSE(QuillframeFacade::IsCreated());
  EXPECT_EQ(mRecord.registerCalls, BootOrder(1)) << "the guard torn down at quit re-registers nothing";

  QFNotification& bus = QuillframeFacade::NOTIFY();
  EXPECT_NE(dynamic_cast<QuillframeNotifyDummyWrap*>(&bus), nullptr);
  struct Counter {
    int calls = 0;
    void OnHeard(int) { ++calls; }
  } counter;
  bus.AddListener(HEARD, &counter, &Counter::OnHeard);
  bus.Broadcast(HEARD, 1);
  EXPECT_EQ(counter.calls, 0);
  EXPECT_EQ(bus.GetListenerCount(HEARD), 0);
  EXPECT_EQ(QuillframeFacade::I18N().GetText("Msg_Exit"), "");
  EXPECT_EQ(QuillframeFacade::instance(), nullptr) << "asking again makes nothing";
}

// Here no facade existed before the quit, so asking for the bus or a text is what could create
// one. The flag staying false shows that neither did.
TEST_F(QuillframeFacadeTest, WorldThatQuitsWithoutAFacadeNeverMakesOne) {
  eng::Runtime::instance().RequestQuit();
  zs::test::StepFrames(1);

  EXPECT_EQ(QuillframeFacade::instance(), nullptr);
  EXPECT_NE(dynamic_cast<QuillframeNotifyDummyWrap*>(&QuillframeFacade::NOTIFY()), nullptr);
  EXPECT_EQ(QuillframeFacade::I18N().GetText("Anything"), "");
  EXPECT_FALSE(QuillframeFacade::DEV_IS_ALREADY_INIT);
}

TEST_F(QuillframeFacadeTest, FacadeWhoseHolderWasDestroyedCountsAsMissingAndIsMadeAgain) {
  QuillframeFacade* first = QuillframeFacade::instance();
  ASSERT_NE(first, nullptr);
  // The unary plus turns the lambda into a plain function pointer.
  QuillframeFacade::NOTIFY().AddListener(HEARD, +[](int) {});
  // Destroys the facade's object without telling the facade class, so IsCreated has to notice for
  // itself that the instance is gone.
  eng::DestroyImmediate(eng::GameObject::Find("QuillframeHolder"));
  EXPECT_FALSE(QuillframeFacade::IsCreated());

  QuillframeFacade* second = QuillframeFacade::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(QuillframeFacade::IsCreated());
  // Compares the objects and not the two facade pointers, since a new facade could be given the
  // address of the old one.
  EXPECT_EQ(&second->gameObject(), eng::GameObject::Find("QuillframeHolder"));
  EXPECT_EQ(QuillframeFacade::NOTIFY().GetListenerCount(HEARD), 0) << "a new facade has a new bus";
}

TEST_F(QuillframeFacadeTest, MissingSoundManagerTemplateIsLoggedAndTheBootGoesOn) {
  // Replaces the folder that StartProcess filled, which removes the sound manager template before
  // the boot looks for it.
  mResources.emplace();  // an empty resources folder
  zs::test::LogCapture log;
  Load("Welcome");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't load res in Resource folder with path: Prefab/Sound/SoundManger"))
      << log.Dump();
  // All twelve are registered although the sound manager could not be loaded.
  EXPECT_EQ(mRecord.registerCalls, BootOrder(1));
}

// The first three mediators register HEARD with an int, and the fourth asks for the same event
// with a string. The bus refuses the mismatch, and the error ends the boot at that point.
TEST_F(QuillframeFacadeTest, MediatorRegisteringAnInconsistentSignatureStopsTheBootThere) {
  struct TextMediator : QFMediatorBasic {
    void RegisterEvent() override { QuillframeFacade::NOTIFY().AddListener(HEARD, this, &TextMediator::OnText); }
    void OnText(const std::string&) {}
  };
  std::vector<QuillframeInitHelper::MediatorFactory> factories;
  for (int i = 0; i < 3; ++i) factories.push_back([this, i] { return std::make_unique<RecordingMediator>(i, mRecord); });
  factories.push_back([] { return std::make_unique<TextMediator>(); });
  factories.push_back([this] { return std::make_unique<RecordingMediator>(4, mRecord); });
  // Replaces the twelve factories set by StartProcess; this works because no scene has been loaded
  // yet.
  QuillframeInitHelper::SetMediatorFactories(std::move(factories));

  zs::test::LogCapture log;
  Load("Welcome");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "inconsistent signature")) << log.Dump();
  EXPECT_EQ(mRecord.registerCalls, (std::vector<int>{0, 1, 2}));
  // TextMediator does not count itself, so 3 means that the last factory was not called. Mediators
  // are thus made and registered one by one, not all made first.
  EXPECT_EQ(mRecord.made, 3) << "no mediator is made after the failing one";
}

TEST_F(QuillframeFacadeTest, BootCarriedByAnObjectTemplateRunsWhenItsObjectWakes) {
  // The template names its component by a string, so the type has to be registered before the
  // template is used.
  RegisterFrameworkComponents();
  auto boot = eng::Prefab::Parse(R"({"name": "Boot", "components": [{"type": "QuillframeInitHelper"}]})", "Boot.prefab");
  ASSERT_NE(boot, nullptr);
  // Takes the place of the Welcome scene from StartProcess, so the only boot helper is the one in
  // the template.
  eng::SceneManager::RegisterScene("Welcome", [boot](eng::Scene&) { eng::Instantiate(*boot); });

  Load("Welcome");
  EXPECT_EQ(mRecord.registerCalls, BootOrder(1));
  EXPECT_NE(eng::GameObject::Find("QuillframeOnSceneDesotryHolder"), nullptr);
}

}  // namespace
