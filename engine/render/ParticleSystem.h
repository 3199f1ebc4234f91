#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace eng {

class Sprite;

// A simple emitter of particles kept in world space. While playing it emits
// emissionRate particles per scaled second for duration seconds (again and
// again when looping), plus burstCount at once when it starts. Each particle
// leaves the object's position in a random direction within spread degrees
// around angle (degrees, counter-clockwise from +x), at startSpeed, falls by
// gravity, and over its lifetime blends from startColor/startSize to
// endColor/endSize. It is drawn as its sprite (scaled to the size) or, with
// none, as a round dot.
//
// Template fields: "duration", "looping", "playOnAwake", "emissionRate",
// "burstCount", "maxParticles", "startLifetime", "startSpeed", "angle",
// "spread", "gravity" [x, y], "startColor", "endColor", "startSize",
// "endSize", "sprite".
class ParticleSystem final : public Renderer {
 public:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
  };

  void Play();
  // Stops emitting; living particles finish their lives.
  void Stop();
  // Removes every living particle.
  void Clear();
  // Emits count particles now (up to maxParticles).
  void Emit(int count);
  bool isPlaying() const { return mPlaying; }
  int particleCount() const { return static_cast<int>(mParticles.size()); }
  const std::vector<Particle>& particles() const { return mParticles; }
  // A particle's colour and size at its age.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  float duration = 1.0f;
  bool looping = true;
  bool playOnAwake = true;
  float emissionRate = 10.0f;
  int burstCount = 0;
  int maxParticles = 1000;
  float startLifetime = 1.0f;
  float startSpeed = 1.0f;
  float angle = 90.0f;
  float spread = 360.0f;
  Vector2 gravity;
  Color startColor = Color::white();
  Color endColor = Color::white();
  float startSize = 0.1f;
  float endSize = 0.1f;
  std::shared_ptr<Sprite> sprite;

  Rect bounds() const override;

 protected:
  void Start() override;
  void Update() override;
  void ReadContentFields(const PrefabFields& fields) override;
  void Draw(RenderDevice& device, const Camera& camera) override;

 private:
  void Advance(float dt);

  std::vector<Particle> mParticles;
  bool mPlaying = false;
  float mPlayTime = 0.0f;
  float mEmitDebt = 0.0f;  // fractional particles owed by the rate
};

}  // namespace eng
