/*
 * Tests QFDialogManger by opening small fixture scenes and popping recorder dialogs in them. Each
 * recorder dialog and its parts append what is called on them to one shared journal, which the
 * tests read back per dialog to check calls and their order. Other tests look at the covers under
 * the dialog root, the show stack, the pause locks and the time scale. SetUp must register the
 * components and scenes before Open can load a dialog root, and it empties the journal so that
 * tests do not see each other's lines.
 */
#include "game/framework/QFDialogManger.h"

#include "engine/runner/EngineComponents.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/DialogCloseButton.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogComponent.h"
#include "game/framework/QFDialogWrap.h"
#include "game/framework/QFTimeScale.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What every test dialog and part did, in order: "<dialog name>:<what>".
std::vector<std::string> gJournal;

// A record handed to dialogs by reference, as the game's records are.
struct TestRecord {
  int id = 0;
};

std::string Describe(const std::any& arg) {
  // The pointer form of any_cast gives null unless the stored type is exactly the one asked for.
  // The label therefore proves how the manager stored an argument: "str:" means std::string and
  // not const char*.
  if (const int* v = std::any_cast<int>(&arg)) return "int:" + std::to_string(*v);
  if (const bool* v = std::any_cast<bool>(&arg)) return std::string("bool:") + (*v ? "true" : "false");
  if (const std::string* v = std::any_cast<std::string>(&arg)) return "str:" + *v;
  if (const auto* v = std::any_cast<std::shared_ptr<TestRecord>>(&arg)) return "record:" + std::to_string((*v)->id);
  if (std::any_cast<std::function<void()>>(&arg)) return "callback";
  if (const auto* v = std::any_cast<std::vector<int>>(&arg)) return "list:" + std::to_string(v->size());
  // An unexpected type shows up as "?" and its type name, so the comparison fails with a readable
  // message.
  return std::string("?") + arg.type().name();
}

class RecorderDialog;

class RecorderPart final : public QFDialogComponent {
 public:
  explicit RecorderPart(int index) : mIndex(index) {}
  void DoInitialize() override { Note("DoInitialize"); }
  void OnShow() override { Note("OnShow"); }
  void OnHide() override { Note("OnHide"); }

 private:
  void Note(const std::string& what);
  int mIndex;
};

// A dialog that writes every operation the manager calls into the journal;
// "partCount" in its template gives it that many parts.
class RecorderDialog final : public QFDialogBasic {
 public:
  int initializeCount = 0;

  // The count of parts must have been read from the template by now. The line is noted before the
  // parts are added, so the dialog's entry comes ahead of their DoInitialize entries.
  void Initialize() override {
    ++initializeCount;
    Note("Initialize");
    for (int i = 0; i < mPartCount; ++i) AddSubComponent(std::make_unique<RecorderPart>(i));
  }
  // Each overload notes its own number of arguments, so the journal tells which one the manager
  // chose.
  void OnShow() override { Note("OnShow0"); }
  void OnShow(const std::any& a1) override { Note("OnShow1(" + Describe(a1) + ")"); }
  void OnShow(const std::any& a1, const std::any& a2) override {
    Note("OnShow2(" + Describe(a1) + "," + Describe(a2) + ")");
  }
  void OnShow(const std::any& a1, const std::any& a2, const std::any& a3) override {
    Note("OnShow3(" + Describe(a1) + "," + Describe(a2) + "," + Describe(a3) + ")");
  }
  void OnHide() override { Note("OnHide"); }

  void Note(const std::string& what) { gJournal.push_back(gameObject().name() + ":" + what); }

 protected:
  // A template without "partCount" gives a dialog without parts.
  void ReadDialogFields(const eng::PrefabFields& fields) override { mPartCount = fields.GetInt("partCount", 0); }

 private:
  int mPartCount = 0;
};

// Goes through mDialog for the name, so a part must be attached to its dialog before DoInitialize
// is called on it.
void RecorderPart::Note(const std::string& what) {
  gJournal.push_back(mDialog->gameObject().name() + ":part" + std::to_string(mIndex) + ":" + what);
}

// The caller must pass a RecorderDialog; another type or null would make the cast null and the
// dereference invalid.
RecorderDialog& Recorder(QFDialogBasic* dialog) { return *dynamic_cast<RecorderDialog*>(dialog); }

// Each test runs in a scene whose dialog root is made from a fixture template.
class QFDialogMangerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The component types have to be known before a scene below creates objects from a template
    // that names them.
    eng::RegisterEngineComponents();
    RegisterFrameworkComponents();
    eng::ComponentRegistry::Register<RecorderDialog>("DialogTest.Recorder");
    eng::Resources::SetRoot(std::filesystem::path(ZS_TEST_FIXTURES) / "dialogs" / "Resources");
    gJournal.clear();
    for (const char* root : {"DialogRoot", "DevDialogRoot"}) {
      // The template is loaded when the scene is, not here. root can be captured as a pointer
      // because it points to a string literal.
      eng::SceneManager::RegisterScene(root, [root](eng::Scene&) {
        eng::Instantiate(*eng::Resources::Load<eng::Prefab>(root));
      });
    }
    eng::SceneManager::RegisterScene("EmptyScene", [](eng::Scene&) {});
  }
  void TearDown() override {
    FrameworkTest::TearDown();
  }

  // Loads a scene made of that dialog root template and returns its manager.
  static QFDialogManger& Open(const char* root = "DialogRoot") {
    eng::SceneManager::LoadScene(root);
    // The manager is looked up after a frame has run, so that the new scene and its dialog root
    // are in place.
    zs::test::StepFrames(1);
    QFDialogManger* manager = QFDialogManger::instance();
    EXPECT_NE(manager, nullptr);
    return *manager;
  }

  static int Pauses() { return QFTimeScale::instance().GetPauseLockNum(); }
  // Follows the dialog's link to its cover, so it can be used only while both still exist.
  static eng::GameObject& CoverOf(QFDialogBasic* dialog) { return dialog->dialogWrap->gameObject(); }

  // Covers under the root named like that.
  static int CoversNamed(QFDialogManger& manager, const std::string& name) {
    // Counts by name, so two open instances of one non-cached dialog give 2.
    const auto& children = manager.GetDialogRootTrans()->children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [&](const eng::Transform* child) {
      return child->gameObject().name() == name;
    }));
  }
  static int Covers(QFDialogManger& manager) {
    int n = 0;
    for (const eng::Transform* child : manager.GetDialogRootTrans()->children()) {
      // Counts by component and not by child count, because the DialogRoot template already has a
      // child of its own, EditedDialog.
      n += child->gameObject().GetComponent<QFDialogWrap>() ? 1 : 0;
    }
    return n;
  }

  static std::vector<std::string> JournalOf(const std::string& dialogName) {
    std::vector<std::string> out;
    for (const std::string& line : gJournal) {
      // The colon is part of the match, so a dialog whose name merely begins the same is left out.
      // "PlainDialog:OnHide" comes back as "OnHide".
      if (line.starts_with(dialogName + ":")) out.push_back(line.substr(dialogName.size() + 1));
    }
    return out;
  }
};

// --- Arguments reach exactly the show of their number -----------------------

struct ArityCase {
  const char* name;
  std::function<QFDialogBasic*(QFDialogManger&)> pop;
  const char* shown;  // the only show the dialog may see
};

// GoogleTest prints a parameter through this function; without it the struct would be shown as raw
// bytes.
void PrintTo(const ArityCase& c, std::ostream* os) { *os << c.name; }

class QFDialogMangerArity : public QFDialogMangerTest, public ::testing::WithParamInterface<ArityCase> {};

TEST_P(QFDialogMangerArity, OnlyTheShowOfTheSameNumberOfArgumentsRuns) {
  const ArityCase& c = GetParam();
  QFDialogManger& manager = Open();
  ASSERT_NE(c.pop(manager), nullptr);
  // The dialog's own show first, then its parts' in the order they were added.
  EXPECT_EQ(JournalOf("PlainDialog"),
            (std::vector<std::string>{"Initialize", "part0:DoInitialize", "part1:DoInitialize", c.shown, "part0:OnShow",
                                      "part1:OnShow"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QFDialogMangerArity,
    ::testing::Values(
        ArityCase{"NoArgument", [](QFDialogManger& m) { return m.PopDialog("PlainDialog"); }, "OnShow0"},
        ArityCase{"OneInt", [](QFDialogManger& m) { return m.PopDialog("PlainDialog", 5); }, "OnShow1(int:5)"},
        ArityCase{"TwoInts", [](QFDialogManger& m) { return m.PopDialog("PlainDialog", 3, 12); },
                  "OnShow2(int:3,int:12)"},
        ArityCase{"BoolAndRecord",
                  [](QFDialogManger& m) {
                    return m.PopDialog("PlainDialog", true, std::make_shared<TestRecord>(TestRecord{7}));
                  },
                  "OnShow2(bool:true,record:7)"},
        ArityCase{"RecordAndBool",
                  [](QFDialogManger& m) {
                    auto record = std::make_shared<TestRecord>(TestRecord{8});
                    return m.PopDialog("PlainDialog", record, false);
                  },
                  "OnShow2(record:8,bool:false)"},
        ArityCase{"StringLiteralArrivesAsString",
                  [](QFDialogManger& m) { return m.PopDialog("PlainDialog", true, "zuanshi"); },
                  "OnShow2(bool:true,str:zuanshi)"},
        ArityCase{"ThreeReferences",
                  [](QFDialogManger& m) {
                    // Declared as std::function and not as auto, because Describe recognises a
                    // callback by that exact type and a bare lambda has a type of its own.
                    const std::function<void()> onConfirm = [] {};
                    return m.PopDialog("PlainDialog", std::make_shared<TestRecord>(TestRecord{1}), onConfirm,
                                       std::vector<int>{4, 5});
                  },
                  "OnShow3(record:1,callback,list:2)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pauses -------------------------------------------------------------------

TEST_F(QFDialogMangerTest, EveryShowHoldsAPauseAndEveryCloseReleasesOne) {
  QFDialogManger& manager = Open();
  QFDialogBasic* dialog = manager.PopDialog("PlainDialog");
  EXPECT_EQ(manager.PopDialog("PlainDialog"), dialog);
  // The dialog was shown twice and so holds two pauses. The first close leaves 1 and the game
  // stays stopped; time runs again after the second.
  dialog->Close();
  EXPECT_EQ(Pauses(), 1);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);

  dialog->Close();
  EXPECT_EQ(Pauses(), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

// --- Cached and non-cached dialogs ------------------------------------------

TEST_F(QFDialogMangerTest, CachedDialogIsHiddenOnCloseAndReusedWithoutInitialize) {
  QFDialogManger& manager = Open();
  QFDialogBasic* first = manager.PopDialog("PlainDialog");
  ASSERT_NE(first, nullptr);
  first->Close();
  // Gives a deferred destroy time to happen, so a handle that is still valid afterwards shows the
  // dialog was kept.
  zs::test::StepFrames(1);
  ASSERT_TRUE(eng::Handle<QFDialogBasic>(first));
  EXPECT_FALSE(CoverOf(first).activeSelf());

  QFDialogBasic* again = manager.PopDialog("PlainDialog");
  EXPECT_EQ(again, first);
  EXPECT_TRUE(CoverOf(again).activeSelf());
  // The second show went to the same instance without another Initialize, so setup done there must
  // still hold when a dialog is shown again.
  EXPECT_EQ(Recorder(again).initializeCount, 1);
  EXPECT_EQ(CoversNamed(manager, "Wrap_PlainDialog"), 1);
  // The dialog is still a child of the same cover, so a cached dialog and its cover are reused as
  // a pair.
  EXPECT_EQ(again->transform().parent(), &CoverOf(again).transform());
}

TEST_F(QFDialogMangerTest, NonCachedDialogIsANewInstanceEveryTimeAndDestroyedOnClose) {
  QFDialogManger& manager = Open();
  QFDialogBasic* one = manager.PopDialog("FreshDialog");
  QFDialogBasic* two = manager.PopDialog("FreshDialog");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);
  EXPECT_EQ(CoversNamed(manager, "Wrap_FreshDialog"), 2);
  EXPECT_EQ(Recorder(one).initializeCount, 1);
  EXPECT_EQ(Recorder(two).initializeCount, 1);

  // Taken before the close, because the raw pointers must not be used once the objects are
  // destroyed, while a handle turns false.
  const eng::Handle<QFDialogBasic> closed = one;
  const eng::Handle<QFDialogWrap> closedCover = one->dialogWrap;
  one->Close();
  // A second close before the destroy comes through changes nothing.
  one->Close();
  // Two shows held two pauses. One was released, although Close was called twice on the same
  // dialog.
  EXPECT_EQ(Pauses(), 1);
  zs::test::StepFrames(1);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(closedCover);
  EXPECT_EQ(CoversNamed(manager, "Wrap_FreshDialog"), 1);
  ASSERT_EQ(manager.GetShowDialogStack().size(), 1u);
  // Only the entry of the closed instance left the stack; the other one has the same template and
  // must stay.
  EXPECT_EQ(manager.GetShowDialogStack()[0], two);
}

struct CloseCase {
  const char* dialog;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.dialog; }

class QFDialogMangerClose : public QFDialogMangerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(QFDialogMangerClose, HidesTheDialogThenItsPartsInOrder) {
  QFDialogManger& manager = Open();
  QFDialogBasic* dialog = manager.PopDialog(GetParam().dialog);
  ASSERT_NE(dialog, nullptr);
  // Drops the entries from the show, leaving the close calls for the comparison.
  gJournal.clear();
  dialog->Close();
  // The dialog's own OnHide runs before those of its parts, and the order is the same whether the
  // dialog is kept or destroyed.
  EXPECT_EQ(JournalOf(GetParam().dialog), (std::vector<std::string>{"OnHide", "part0:OnHide", "part1:OnHide"}));
}

INSTANTIATE_TEST_SUITE_P(CachedOrNot, QFDialogMangerClose,
                         ::testing::Values(CloseCase{"PlainDialog"}, CloseCase{"FreshDialog"}),
                         [](const auto& info) { return std::string(info.param.dialog); });

// --- Back key -----------------------------------------------------------------

TEST_F(QFDialogMangerTest, BackKeyClosesInFirstShowOrderWhateverIsDrawnOnTop) {
  QFDialogManger& manager = Open();
  QFDialogBasic* a = manager.PopDialog("DialogA");
  QFDialogBasic* b = manager.PopDialog("DialogB");
  ASSERT_EQ(manager.PopDialog("DialogA"), a);
  eng::Transform* root = manager.GetDialogRootTrans();
  // The last child is drawn on top, so showing A again raised its cover above B.
  EXPECT_EQ(root->GetChild(root->childCount() - 1), &CoverOf(a).transform());

  // A was first shown before B, and the repeated show did not move it in that order. The back key
  // therefore closes B first, although A is on top, and then A.
  EXPECT_TRUE(manager.ReBack());
  EXPECT_FALSE(CoverOf(b).activeSelf());
  EXPECT_TRUE(CoverOf(a).activeSelf());
  EXPECT_TRUE(manager.ReBack());
  EXPECT_FALSE(CoverOf(a).activeSelf());
  EXPECT_FALSE(manager.ReBack());
}

TEST_F(QFDialogMangerTest, BackKeyNeverClosesADialogWithoutCloseButton) {
  QFDialogManger& manager = Open();
  QFDialogBasic* closable = manager.PopDialog("DialogA");
  QFDialogBasic* plain = manager.PopDialog("PlainDialog");

  // PlainDialog was shown last but has no close button, so the key passes over it and closes
  // DialogA beneath it. The next press finds nothing to close and returns false.
  EXPECT_TRUE(manager.ReBack());
  EXPECT_FALSE(CoverOf(closable).activeSelf());
  EXPECT_FALSE(manager.ReBack());
  EXPECT_TRUE(CoverOf(plain).activeSelf());
  // The pause that remains belongs to PlainDialog, which is still open.
  EXPECT_EQ(Pauses(), 1);
}

// --- Show animation -------------------------------------------------------------

TEST_F(QFDialogMangerTest, ScaleInPlaysOnRealTimeWhileGameTimeIsPaused) {
  QFDialogManger& manager = Open();
  QFDialogBasic* dialog = manager.PopDialog("PlainDialog");
  ASSERT_NE(dialog, nullptr);
  const eng::Transform& transform = dialog->transform();
  EXPECT_FLOAT_EQ(transform.localScale().x, 0.7f);
  // The open dialog has stopped game time, so a tween running on game time would stay at 0.7.
  ASSERT_EQ(eng::Time::timeScale(), 0.0f);

  const float gameTime = eng::Time::time();
  float peak = 0.0f;
  // 20 frames take 1/3 s, that is 1/60 s a frame, and the animation has to be finished within
  // them.
  for (int frame = 0; frame < 20; ++frame) {  // 1/3 s
    zs::test::StepFrames(1);
    // Sampled after every frame, because the scale is above 1 only for part of the animation and
    // the end value does not show it.
    peak = std::max(peak, transform.localScale().x);
  }
  EXPECT_GT(peak, 1.0f) << "the back-out ease overshoots before it settles";
  EXPECT_EQ(transform.localScale(), eng::Vector3::one());
  EXPECT_EQ(eng::Time::time(), gameTime);
}

TEST_F(QFDialogMangerTest, ShowingAgainWhileScalingInStartsOneFreshScaleIn) {
  QFDialogManger& manager = Open();
  QFDialogBasic* dialog = manager.PopDialog("PlainDialog");
  // 9 frames are 0.15 s, which stops in the middle of the animation.
  zs::test::StepFrames(9);
  manager.PopDialog("PlainDialog");
  EXPECT_FLOAT_EQ(dialog->transform().localScale().x, 0.7f);
  // The count of 1 shows that the first tween was removed; two tweens would write the same scale
  // against each other.
  EXPECT_EQ(eng::Runtime::instance().GetSystem<eng::TweenSystem>().activeCount(), 1);
  zs::test::StepFrames(20);
  EXPECT_EQ(dialog->transform().localScale(), eng::Vector3::one());
}

TEST_F(QFDialogMangerTest, DialogWithoutShowAnimationAppearsAtFullSize) {
  QFDialogManger& manager = Open();
  QFDialogBasic* dialog = manager.PopDialog("StillDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->transform().localScale(), eng::Vector3::one());
  // Checking the scale alone would miss a tween that had been started and not yet moved, so the
  // active count is checked too.
  EXPECT_EQ(eng::Runtime::instance().GetSystem<eng::TweenSystem>().activeCount(), 0);
}

// --- Cover ----------------------------------------------------------------------

struct CoverCase {
  const char* dialog;
  eng::Color color;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.dialog; }

class QFDialogMangerCover : public QFDialogMangerTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(QFDialogMangerCover, CoverColourFollowsTheDialog) {
  QFDialogManger& manager = Open();
  QFDialogBasic* dialog = manager.PopDialog(GetParam().dialog);
  ASSERT_NE(dialog, nullptr);
  const auto* image = CoverOf(dialog).GetComponent<eng::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color(), GetParam().color);
  // The links go both ways: the dialog knows its cover, and the cover's target is the dialog.
  EXPECT_EQ(dialog->dialogWrap->target, dialog);
  EXPECT_EQ(CoverOf(dialog).name(), std::string("Wrap_") + GetParam().dialog);
}

// ClearDialog gets a fully transparent white cover and PlainDialog a half transparent black one.
INSTANTIATE_TEST_SUITE_P(Table, QFDialogMangerCover,
                         ::testing::Values(CoverCase{"ClearDialog", {1, 1, 1, 0}},
                                           CoverCase{"PlainDialog", {0, 0, 0, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.dialog); });

TEST_F(QFDialogMangerTest, ShippedCoverTemplateBuildsACover) {
  // Replaces the fixture folder with the built game content for this test; SetUp sets the fixture
  // folder again for the next one.
  eng::Resources::SetRoot(std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources");
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/UI/DialogWrap");
  ASSERT_NE(prefab, nullptr);
  eng::GameObject* cover = eng::Instantiate(*prefab);
  ASSERT_NE(cover, nullptr);
  EXPECT_NE(cover->GetComponent<QFDialogWrap>(), nullptr);
  const auto* image = cover->GetComponent<eng::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_GT(image->color().a, 0.0f);
  EXPECT_LT(image->color().a, 1.0f) << "the scene stays visible through the cover";
}

// --- Dialog root --------------------------------------------------------------

TEST_F(QFDialogMangerTest, DevModeClearsWhatWasLeftUnderTheRoot) {
  QFDialogManger& dev = Open("DevDialogRoot");
  // One more frame before counting, so that children whose removal is still pending are gone.
  zs::test::StepFrames(1);
  EXPECT_EQ(dev.GetDialogRootTrans()->childCount(), 0);
  ASSERT_NE(dev.PopDialog("PlainDialog"), nullptr);
  // The root was empty, so the one child is the cover; the dialog itself sits beneath its cover.
  EXPECT_EQ(dev.GetDialogRootTrans()->childCount(), 1);

  QFDialogManger& plain = Open("DialogRoot");
  zs::test::StepFrames(1);
  ASSERT_EQ(plain.GetDialogRootTrans()->childCount(), 1);
  // Without dev mode the child that the template came with stays under the root.
  EXPECT_EQ(plain.GetDialogRootTrans()->GetChild(0)->gameObject().name(), "EditedDialog");
}

TEST_F(QFDialogMangerTest, SceneChangeWithADialogOpenRestoresGameTime) {
  QFDialogManger& manager = Open();
  manager.PopDialog("DialogA");
  manager.PopDialog("PlainDialog");
  ASSERT_EQ(eng::Time::timeScale(), 0.0f);

  // Neither dialog was closed, so two pauses are still held. If the scene change did not release
  // them, the next scene would start with time stopped.
  eng::SceneManager::LoadScene("EmptyScene");
  zs::test::StepFrames(1);
  EXPECT_EQ(Pauses(), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  // The old manager went with its scene, so the reference from Open must not be used after this
  // point.
  EXPECT_EQ(QFDialogManger::instance(), nullptr);
}

// --- Close button ---------------------------------------------------------------

TEST_F(QFDialogMangerTest, CloseButtonClosesItsDialog) {
  QFDialogManger& manager = Open();
  QFDialogBasic* dialog = manager.PopDialog("ButtonDialog");
  ASSERT_NE(dialog, nullptr);
  eng::Transform* buttonObject = dialog->transform().Find("Frame/CloseBtn");
  ASSERT_NE(buttonObject, nullptr);
  // The test did not set this link, so it was made while the dialog was being created.
  EXPECT_EQ(buttonObject->gameObject().GetComponent<DialogCloseButton>()->dialog, dialog);

  EXPECT_TRUE(buttonObject->gameObject().GetComponent<eng::Button>()->SimulateClick());
  // The click takes the same path as a close from code: the cover is hidden, the pause released
  // and the stack entry removed.
  EXPECT_FALSE(CoverOf(dialog).activeSelf());
  EXPECT_EQ(Pauses(), 0);
  EXPECT_TRUE(manager.GetShowDialogStack().empty());
}

TEST_F(QFDialogMangerTest, CloseButtonOfADestroyedDialogDoesNothing) {
  QFDialogManger& manager = Open();
  QFDialogBasic* open = manager.PopDialog("DialogA");
  QFDialogBasic* fresh = manager.PopDialog("FreshDialog");
  auto* button = eng::GameObject::Create("LooseCloseButton")->AddComponent<DialogCloseButton>();
  // Linked by hand, so that the button is outside the dialog and survives its destruction.
  button->dialog = fresh;
  fresh->Close();
  zs::test::StepFrames(1);
  // The handle has to be empty here, or the click below would not test the case of a dialog that
  // is gone.
  ASSERT_FALSE(button->dialog);

  button->OnClickBtn();
  // DialogA still holds its pause, so the click did not fall back to closing whatever dialog was
  // open.
  EXPECT_EQ(Pauses(), 1);
  EXPECT_TRUE(CoverOf(open).activeSelf());
  EXPECT_EQ(manager.GetShowDialogStack().size(), 1u);
}

// --- Missing dialogs --------------------------------------------------------------

struct MissingCase {
  const char* dialog;
  const char* logged;  // part of the error line
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.dialog; }

class QFDialogMangerMissing : public QFDialogMangerTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(QFDialogMangerMissing, GivesNullWithoutPausingOrLeavingACover) {
  QFDialogManger& manager = Open();
  // Created after Open, so lines logged while the scene loaded cannot satisfy the check below.
  zs::test::LogCapture log;
  EXPECT_EQ(manager.PopDialog(GetParam().dialog, 1), nullptr);
  EXPECT_EQ(manager.GetOrCreateDialogByPrefabName(GetParam().dialog), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, GetParam().logged)) << log.Dump();
  // There is no dialog whose Close could release a pause, so a failed show must not take one, or
  // the game would stay stopped.
  EXPECT_EQ(Pauses(), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  // The count is taken after a frame, so a cover that was created and then destroyed on failure
  // has had time to go.
  zs::test::StepFrames(1);
  EXPECT_EQ(Covers(manager), 0);
  EXPECT_TRUE(manager.GetShowDialogStack().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, QFDialogMangerMissing,
                         ::testing::Values(MissingCase{"NoSuchDialog", "Dialogs/NoSuchDialog"},
                                           MissingCase{"NotADialog", "Dialogs/NotADialog"}),
                         [](const auto& info) { return std::string(info.param.dialog); });

}  // namespace
