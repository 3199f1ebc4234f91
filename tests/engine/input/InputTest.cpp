/*
 * Drives the engine frame by frame and checks what the polled input functions report for keys,
 * mouse buttons, script timing, quitting and a reset. Input comes from a script or is queued
 * directly, and takes effect when Frame runs, so each test runs a frame before it reads the state.
 * Down and up hold for a single frame, while held lasts from the press to the release.
 */
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputTestFixture.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class KeyAndMouseTest : public InputTest {
 protected:
  // "D" when down this frame, "H" held, "U" up this frame, "." otherwise; one letter a frame.
  std::string KeyTrace(KeyCode key, int frames) {
    std::string trace;
    for (int i = 0; i < frames; ++i) {
      Frame();
      // Down is tested before up, because a key pressed and released within one frame must show as
      // "d" and not as "U".
      if (Input::GetKeyDown(key)) {
        trace += Input::GetKey(key) ? "D" : "d";  // "d": pressed and released in one frame
      } else if (Input::GetKeyUp(key)) {
        trace += "U";
      } else {
        trace += Input::GetKey(key) ? "H" : ".";
      }
    }
    return trace;
  }
};

}  // namespace

TEST_F(KeyAndMouseTest, EscapeIsDownForExactlyOneFrame) {
  Play("1 keydown Escape\n4 keyup escape\n6 key Back\n");
  // Down on frame 1, held on 2 and 3, up on 4. Back is another name for Escape, so the key action
  // adds a press on frame 6 and a release on 7.
  EXPECT_EQ(KeyTrace(KeyCode::Escape, 9), ".DHHU.DU.");
}

TEST_F(KeyAndMouseTest, PressAndReleaseQueuedForOneFrameAreBothSeen) {
  input().Enqueue(InputEvent::KeyDown(KeyCode::Space));
  input().Enqueue(InputEvent::KeyUp(KeyCode::Space));
  input().Enqueue(InputEvent::KeyUp(KeyCode::A));  // never pressed: ignored
  EXPECT_EQ(KeyTrace(KeyCode::Space, 2), "d.");
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(KeyAndMouseTest, KeysDoNotMixUp) {
  Play("0 keydown A\n0 keydown Alpha1\n0 keydown F12\n");
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::Alpha1));
  EXPECT_TRUE(Input::GetKey(KeyCode::F12));
  // These keys sit next to the pressed ones, so a state stored one place off would show up here.
  EXPECT_FALSE(Input::GetKey(KeyCode::B));
  EXPECT_FALSE(Input::GetKey(KeyCode::Alpha0));
  EXPECT_FALSE(Input::GetKey(KeyCode::F11));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
}

TEST_F(KeyAndMouseTest, MouseButtonsAndPositionFollowPointerEvents) {
  Play("0 move 10 20\n1 down 30 40\n3 up 35 45\n");
  Frame();
  EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The press on frame 1 also moves the pointer, without a separate move event.
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{35, 45, 0}));
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(KeyAndMouseTest, ScriptTimesInSecondsCountFromTheFirstFrame) {
  Play("0.5s keydown Return\n");
  int downFrame = -1;
  // The limit of 40 frames ends the loop if the key does not arrive; downFrame then stays at -1
  // and the check fails.
  for (int frame = 0; frame < 40 && downFrame < 0; ++frame) {
    Frame();
    if (Input::GetKeyDown(KeyCode::Return)) downFrame = frame;
  }
  EXPECT_EQ(downFrame, 30);  // 0.5 s at 60 frames a second
}

TEST_F(KeyAndMouseTest, QuitActionQuitsAtTheEndOfItsFrame) {
  Play("2 quit\n");
  // Two frames cover frames 0 and 1, so the quit on frame 2 is still ahead.
  Frame(2);
  EXPECT_FALSE(Application::isQuitting());
  Frame();
  EXPECT_TRUE(Application::isQuitting());
}

TEST_F(KeyAndMouseTest, ResetDropsHeldKeysAndTheScript) {
  Play("0 keydown Tab\n5 keydown A\n");
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
  Runtime::Reset();
  EXPECT_FALSE(Input::GetKey(KeyCode::Tab));
  // Eight more frames pass frame 5 whether counting goes on or starts again, so a surviving script
  // would have pressed A.
  Frame(8);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}
