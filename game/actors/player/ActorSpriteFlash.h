#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

// The red flash of a hit actor: every sprite under it goes red to white,
// white to red and red to white, 0.1 s each.
class ActorSpriteFlash : public eng::Component {
 public:
  static constexpr float LEG_SECONDS = 0.1f;
  static constexpr int LEGS = 3;

  // Collects the sprites under the object once.
  void Collect();
  void Play();

  bool isPlaying() const { return mPlaying; }
  const eng::Color& currentColor() const { return mCurrentColor; }
  size_t spriteCount() const { return mAllChildSpArray.size(); }

 protected:
  void Update() override;

 private:
  void Apply(eng::Color colour);

  std::vector<eng::Handle<eng::SpriteRenderer>> mAllChildSpArray;
  eng::Color mCurrentColor = eng::Color::white();
  float mElapsed = 0.0f;
  bool mPlaying = false;
};
