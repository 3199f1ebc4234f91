#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "tests/game/actors/ActorTestFixture.h"

#include <memory>
#include <string>

class ItemVo;
class PlayerBrainBD;
class PlayerObjectHolder;
class PlayerVo;

// The actor fixture with the built content as resources, the game's layers,
// the item table, the texts the player shows, a fresh player record
// (200/300/300) wired as the current one, and a 640 x 360 headless screen
// with a camera showing 100 px per unit around (cameraX, 1).
class PlayerTest : public ActorTest {
 protected:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 360;

  void SetUp() override;
  void TearDown() override;

  static PlayerVo& player();
  // A stack put straight into the bag.
  static std::shared_ptr<ItemVo> PutInBag(const std::string& metaID, int num, int durability = 0);

  // A floor whose top is at y 0 from x -20 to 20.
  static eng::GameObject* Floor();
  // The hero template of number, on the floor at x.
  eng::GameObject* SpawnPlayer(int number = 0, float x = 0.0f);
  static PlayerObjectHolder* Holder(eng::GameObject* playerObject);
  static PlayerBrainBD* Brain(eng::GameObject* playerObject);
  // The screen pixel of a world point.
  static eng::Vector2 ScreenOf(eng::Vector3 world, float cameraX = 0.0f);
  // Plays an input script from the next frame.
  static void Play(const std::string& script);
  // A tap on the screen pixel of a world point, from the next frame.
  static void Tap(eng::Vector3 world, float cameraX = 0.0f);
  // Moves the camera to cameraX, draws a frame and saves it as
  // <build>/screenshots/<name>.png.
  void Screenshot(const std::string& name, float cameraX);
  // Steps until done() or maxFrames; true when done() held.
  template <class F>
  static bool StepUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  eng::RenderDevice* device() const { return mDevice.get(); }

 private:
  std::unique_ptr<eng::RenderDevice> mDevice;
};
