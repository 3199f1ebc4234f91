/*
 * Gives render tests a runtime whose frames can be read back pixel by pixel, without a window.
 * SetUp clears the process state, hooks the log, makes a temporary folder and creates the surface;
 * a test then builds its objects with the Make helpers, advances time with Frame and looks at the
 * result through Pixel or the recorded log lines. TearDown takes these down again so that the next
 * test starts from nothing.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/res/Resources.h"
#include "tests/support/HeadlessFrame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace eng {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color.
// Failed comparisons then print channel values instead of raw bytes.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace eng

// A fresh runtime drawing into a 200 x 100 software surface, a temporary
// folder, and the log muted but recorded. Cameras made by MakeCamera show 100
// pixels per world unit, so world (0, 0) is pixel (100, 50) and world
// (0.5, 0.25) is pixel (150, 25).
class HeadlessRenderTest : public ::testing::Test {
 protected:
  static constexpr int WIDTH = 200;
  static constexpr int HEIGHT = 100;
  static constexpr eng::Color BACKGROUND = eng::Color::FromBytes(10, 20, 30);

  void SetUp() override {
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(false);
    // The hook captures this, so it must be removed before the fixture object goes away; TearDown
    // does so with the stored id.
    mHook = eng::Log::AddHook([this](const std::string& text, const std::string&, eng::LogType type) {
      mLines.push_back({type, text});
    });
    // The counter tells apart the tests of one process and the process id tells apart test
    // programs running at the same time, so no two share a folder.
    static std::atomic<int> counter{0};
    mTemp = std::filesystem::temp_directory_path() /
            ("zs-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(mTemp);
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(WIDTH, HEIGHT, &error);
    ASSERT_NE(mFrame, nullptr) << error;
    mDevice = &mFrame->device();
  }

  void TearDown() override {
    mFrame.reset();
    eng::ResetProcess();
    eng::Log::RemoveHook(mHook);
    eng::Log::SetConsoleEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(mTemp, ec);
  }

  // The size is half the view height in world units, so pixels per unit are the surface height
  // divided by twice the size: 100 / (2 * 0.5) = 100. The tag makes this camera the main one even
  // when untagged cameras exist, and z = -10 places it in front of objects at z = 0.
  eng::Camera* MakeCamera(eng::Vector2 at = {}, float orthographicSize = 0.5f, eng::Color background = BACKGROUND) {
    auto* object = eng::GameObject::Create("Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({at.x, at.y, -10.0f});
    auto* camera = object->AddComponent<eng::Camera>();
    camera->SetOrthographicSize(orthographicSize);
    camera->SetBackgroundColor(background);
    return camera;
  }

  // A solid square sprite, pixels x pixels at 100 pixels per unit.
  static std::shared_ptr<eng::Sprite> SolidSprite(eng::Color color, int pixels = 20, eng::Vector2 pivot = {0.5f, 0.5f}) {
    return eng::Sprite::Create(eng::Texture::Solid(pixels, pixels, color), {}, pivot);
  }

  // Left half `left`, right half `right`; or top and bottom when vertical.
  static std::shared_ptr<eng::Texture> SplitTexture(eng::Color left, eng::Color right, int w = 20, int h = 20,
                                                    bool vertical = false) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // With an odd size the middle column or row falls to the second colour: for w = 5, w / 2
        // is 2, so two columns are left and three right.
        const bool first = vertical ? y < h / 2 : x < w / 2;
        const eng::Color c = first ? left : right;
        // Rounding instead of cutting off turns 0.5 into 128 rather than 127. Nothing clamps here,
        // so channels must lie in 0 to 1.
        for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(std::lround(v * 255.0f)));
      }
    }
    return eng::Texture::FromRgba(w, h, rgba);
  }

  eng::SpriteRenderer* MakeSprite(std::string name, std::shared_ptr<eng::Sprite> sprite, eng::Vector3 at = {}) {
    auto* object = eng::GameObject::Create(std::move(name));
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    return renderer;
  }

  // Steps have a fixed length that does not depend on the real clock, so tests can count time in
  // frames: 30 frames are half a second.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) eng::Runtime::instance().Step(1.0 / 60.0);
  }

  // Pixel (0, 0) is the top-left one and y grows downward, opposite to world y.
  eng::Color Pixel(int x, int y) const { return mDevice->ReadPixel(x, y); }

  // Alpha is left out of the comparison. The default tolerance of 0.02 is about 5 steps of 255,
  // enough to absorb rounding in blending.
  static bool Near(eng::Color a, eng::Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
  }

  // Pixels in the box [x0, x1) x [y0, y1) that differ from the background.
  int CountNotBackground(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += Near(Pixel(x, y), BACKGROUND) ? 0 : 1;
    }
    return n;
  }

  // Counts the lines logged since SetUp that have exactly this type and contain the text anywhere.
  int CountLogged(eng::LogType type, std::string_view part) const {
    int n = 0;
    for (const auto& line : mLines) n += line.type == type && line.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  struct Line {
    eng::LogType type;
    std::string text;
  };
  std::vector<Line> mLines;
  std::filesystem::path mTemp;
  // Owns the device that mDevice points to, so mDevice may not be used once TearDown has released
  // this.
  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
  eng::RenderDevice* mDevice = nullptr;  // the frame's, for re-attaching after a runtime reset

 private:
  int mHook = -1;
};
