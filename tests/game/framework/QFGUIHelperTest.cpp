/*
 * Checks child lookups by slash-separated path, started from an object or a transform, that return
 * a transform, a game object or a component. The fixture builds one small tree per test, and a log
 * capture around the calls shows what they reported. A hit must return the very object in the tree
 * and log nothing. A miss must return null and log a single error made of a prefix and the path as
 * given.
 */
#include "game/framework/QFGUIHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Sits on Button and not on Label, so the same component lookup can succeed on one child and fail
// on its sibling.
class Marker : public eng::Component {};

// Dialog/Panel/Button (Button carries a Marker) and Dialog/Panel/Label.
class QFGUIHelperTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    mDialog = eng::GameObject::Create("Dialog");
    mPanel = eng::GameObject::Create("Panel", &mDialog->transform());
    mButton = eng::GameObject::Create("Button", &mPanel->transform());
    mButton->AddComponent<Marker>();
    eng::GameObject::Create("Label", &mPanel->transform());
  }

  eng::GameObject* mDialog = nullptr;
  eng::GameObject* mPanel = nullptr;
  eng::GameObject* mButton = nullptr;
};

TEST_F(QFGUIHelperTest, ChildrenAreFoundByPathFromObjectOrTransform) {
  zs::test::LogCapture log;
  EXPECT_EQ(QFGUIHelper::QFGetChildTransform(mDialog, "Panel/Button"), &mButton->transform());
  EXPECT_EQ(QFGUIHelper::QFGetChildTransform(&mDialog->transform(), "Panel"), &mPanel->transform());
  EXPECT_EQ(QFGUIHelper::QFGetChildGameObject(mDialog, "Panel/Button"), mButton);
  EXPECT_EQ(QFGUIHelper::QFGetChildGameObject(&mPanel->transform(), "Button"), mButton);
  EXPECT_EQ(QFGUIHelper::QFGetChildComponent<Marker>(mDialog, "Panel/Button"), mButton->GetComponent<Marker>());
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

TEST_F(QFGUIHelperTest, MissesLogTheirOwnErrorWithThePathAndGiveNull) {
  struct Case {
    const char* what;
    std::function<bool()> found;
    std::string error;
  };
  // Paths are followed step by step from the start object, so "Button" misses from Dialog although
  // Panel/Button exists. The component lookup has two prefixes, one for a missing child and one
  // for a child that lacks the component.
  const std::vector<Case> cases{
      {"transform", [&] { return QFGUIHelper::QFGetChildTransform(mDialog, "Panel/Nope") != nullptr; },
       "1EQvxDFw : Panel/Nope"},
      {"object", [&] { return QFGUIHelper::QFGetChildGameObject(mDialog, "Button") != nullptr; },
       "S0jzOwTP : Button"},
      {"component, no child",
       [&] { return QFGUIHelper::QFGetChildComponent<Marker>(mDialog, "Panel/Buton") != nullptr; },
       "9WfeKg9f : Panel/Buton"},
      {"component, child without it",
       [&] { return QFGUIHelper::QFGetChildComponent<Marker>(mDialog, "Panel/Label") != nullptr; },
       "M9r3SzYO : Panel/Label"},
      {"null target",
       [] { return QFGUIHelper::QFGetChildTransform(static_cast<eng::GameObject*>(nullptr), "Panel") != nullptr; },
       "1EQvxDFw : Panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case keeps the count of one line independent of the cases before
    // it.
    zs::test::LogCapture log;
    EXPECT_FALSE(c.found());
    ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
    EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
    EXPECT_EQ(log.lines()[0].text, c.error);
  }
}

}  // namespace
