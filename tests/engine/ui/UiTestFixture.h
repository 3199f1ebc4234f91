/*
 * Gives UI tests a runtime in which to build canvases, feed in scripted input and step frame by
 * frame, then check the outcome through recorded log lines, clicks and pixels. SetUp remembers the
 * screen size and resets the process before a test builds anything, and TearDown puts both back.
 * In between, a test makes a canvas, hangs elements or buttons under it, hands over input with
 * Play and advances time with Frame. Pixel checks need UseDevice first, because mDevice is null
 * until then.
 */
#pragma once

#include "engine/app/Screen.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/HeadlessFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace eng {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}  // namespace eng

// A fresh runtime on a 1280 x 720 screen (so one canvas unit is one pixel
// and world y is 720 - screen y), with the log muted but recorded. UseDevice()
// draws into a software surface instead.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mScreenWidth = eng::Screen::width();
    mScreenHeight = eng::Screen::height();
    eng::Screen::SetSize(1280, 720);
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(false);
    // The hook captures this, so TearDown has to remove it before the fixture dies. It is added
    // after the reset, so lines logged by that reset are not in mLines.
    mHook = eng::Log::AddHook([this](const std::string& text, const std::string&, eng::LogType type) {
      mLines.push_back({type, text});
    });
  }

  void TearDown() override {
    // The frame goes before the world is reset, and the hook is removed only after the reset,
    // while mLines is still alive to receive lines.
    mFrame.reset();
    eng::ResetProcess();
    eng::Log::RemoveHook(mHook);
    eng::Log::SetConsoleEnabled(true);
    eng::Screen::SetSize(mScreenWidth, mScreenHeight);
  }

  void UseDevice(int width, int height) {
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(width, height, &error);
    // A failed ASSERT returns from this helper only; the calling test goes on unless it checks
    // HasFatalFailure itself.
    ASSERT_NE(mFrame, nullptr) << error;
    mDevice = &mFrame->device();
  }

  eng::UISystem& ui() { return eng::Runtime::instance().GetSystem<eng::UISystem>(); }

  eng::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* object = eng::GameObject::Create(name);
    auto* canvas = object->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  // An element centred at anchoredPosition on its parent's centre unless anchors say otherwise.
  eng::RectTransform* MakeElement(const std::string& name, eng::Component* parent, eng::Vector2 position,
                                  eng::Vector2 size) {
    auto* object = eng::GameObject::Create(name, &parent->transform());
    auto* rect = object->AddComponent<eng::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  eng::Button* MakeButton(const std::string& name, eng::Component* parent, eng::Vector2 position,
                          eng::Vector2 size = {100, 50}) {
    auto* rect = MakeElement(name, parent, position, size);
    rect->gameObject().AddComponent<eng::Image>();
    auto* button = rect->gameObject().AddComponent<eng::Button>();
    // The listener keeps its own copy of name and appends it per click, so mClicks shows both the
    // order of clicks and repeats.
    button->onClick.AddListener([this, name] { mClicks.push_back(name); });
    return button;
  }

  void Play(const std::string& text) {
    std::string error;
    auto script = eng::InputScript::Parse(text, error);
    // Text that does not parse ends here with the parser's message, and the input system keeps the
    // script it had.
    ASSERT_TRUE(script.has_value()) << error;
    eng::Runtime::instance().GetSystem<eng::InputSystem>().SetScript(
        std::make_unique<eng::InputScript>(std::move(*script)));
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) eng::Runtime::instance().Step(1.0 / 60.0);
  }

  int CountLogged(eng::LogType type) const {
    int n = 0;
    for (const auto& line : mLines) n += line.type == type ? 1 : 0;
    return n;
  }

  static bool Near(eng::Color a, eng::Color b, float tolerance = 0.03f) {
    // Alpha is ignored. With 8-bit channels the default tolerance lets 7 steps pass (7/255 =
    // 0.027) but not 8 (0.031).
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
  }

  // Pixels of colour c in the box [x0, x1) x [y0, y1) of the last frame.
  int CountPixels(int x0, int y0, int x1, int y1, eng::Color c) const {
    int n = 0;
    // The upper bounds are exclusive: (10, 10) to (20, 20) covers 100 pixels, and an empty or
    // reversed box gives 0.
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += Near(mDevice->ReadPixel(x, y), c) ? 1 : 0;
    }
    return n;
  }

  struct Line {
    eng::LogType type;
    std::string text;
  };
  std::vector<Line> mLines;
  std::vector<std::string> mClicks;
  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
  eng::RenderDevice* mDevice = nullptr;  // the frame's, for re-attaching after a runtime reset

 private:
  int mHook = -1;
  // The size found by SetUp, put back by TearDown so that 1280 x 720 does not leak into later
  // tests.
  int mScreenWidth = 1280;
  int mScreenHeight = 720;
};
