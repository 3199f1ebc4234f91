/*
 * Turns a widget template on disk into a live object tree under a shared canvas, so a test can
 * build a widget, step frames and look up its components by path. SetUp registers the UI and
 * widget components before a test body runs, so Build comes after both registrations. Objects from
 * several Build calls in one test are siblings under the same canvas.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFLog.h"
#include "game/framework/WidgetComponents.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// A framework test whose widgets come from the templates in
// tests/fixtures/widgets/, built under a canvas.
class WidgetTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::RegisterUiComponents();
    RegisterWidgetComponents();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
  }

  // The template tests/fixtures/widgets/<name>.prefab, built and woken (not
  // yet started: Frame() starts it).
  eng::GameObject* Build(const std::string& name) {
    const std::string file = std::string(ZS_TEST_FIXTURES) + "/widgets/" + name + ".prefab";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto prefab = eng::Prefab::Parse(text.str(), name + ".prefab");
    // A missing file also ends here if its empty text does not parse. The test is marked failed,
    // but the caller still gets nullptr.
    if (!prefab) {
      ADD_FAILURE() << "no template " << file;
      return nullptr;
    }
    // The first Build makes the canvas and later ones reuse it.
    if (mCanvas == nullptr) mCanvas = eng::GameObject::Create("Canvas")->AddComponent<eng::Canvas>();
    return eng::Instantiate(*prefab, &mCanvas->transform());
  }

  static void Frame(int count = 1) { zs::test::StepFrames(count); }

  template <class T>
  static T* Find(eng::GameObject* root, const std::string& path) {
    // An empty path means the root itself. A path without a match gives nullptr and no failure, so
    // the caller has to check.
    eng::Transform* child = path.empty() ? &root->transform() : root->transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
  }

 private:
  eng::Canvas* mCanvas = nullptr;
};
