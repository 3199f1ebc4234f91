#pragma once

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

#include <memory>
#include <string>

// The headless render fixture plus a way to play an input script from the next frame on.
class InputTest : public HeadlessRenderTest {
 protected:
  eng::InputSystem& input() { return eng::Runtime::instance().GetSystem<eng::InputSystem>(); }

  void Play(const std::string& text) {
    std::string error;
    auto script = eng::InputScript::Parse(text, error);
    ASSERT_TRUE(script.has_value()) << error;
    input().SetScript(std::make_unique<eng::InputScript>(std::move(*script)));
  }
};
