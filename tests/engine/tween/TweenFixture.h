#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

// A component with plain values to tween, standing in for a widget's fill
// amount and colour.
class TweenGauge : public eng::Component {
 public:
  float fill = 0.0f;
  eng::Color tint = eng::Color::white();
};

// A clean runtime per test, the log muted and its errors kept.
class TweenFixture : public ::testing::Test {
 public:
  // A power of two, so that sums of frames land exactly on the times checked.
  static constexpr float DT = 0.125f;

  // Frames of dt until seconds have passed (seconds a multiple of dt).
  static void Run(float seconds, float dt = DT) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) eng::Runtime::instance().Step(dt);
  }

  static eng::Transform& MakeTransform(const char* name = "Tweened") {
    return eng::GameObject::Create(name)->transform();
  }

  static int ActiveTweens() { return eng::Runtime::instance().GetSystem<eng::TweenSystem>().activeCount(); }

 protected:
  void SetUp() override {
    eng::Runtime::Reset();
    eng::Log::SetConsoleEnabled(false);
    mHook = eng::Log::AddHook([this](const std::string& text, const std::string&, eng::LogType type) {
      if (type == eng::LogType::Error) errors.push_back(text);
    });
  }

  void TearDown() override {
    eng::Log::RemoveHook(mHook);
    eng::Runtime::Reset();
    eng::Log::SetConsoleEnabled(true);
  }

  std::vector<std::string> errors;

 private:
  int mHook = -1;
};

// Component by component, within 1e-4.
#define EXPECT_VEC3_NEAR(actual, ex, ey, ez) \
  do {                                       \
    const eng::Vector3 v_ = (actual);        \
    EXPECT_NEAR(v_.x, (ex), 1e-4f) << "x";   \
    EXPECT_NEAR(v_.y, (ey), 1e-4f) << "y";   \
    EXPECT_NEAR(v_.z, (ez), 1e-4f) << "z";   \
  } while (0)
