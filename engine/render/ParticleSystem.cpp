/*
 * Simulates particles and draws them as sprites or dots. Update feeds the frame time to Advance,
 * which ages and moves the living particles, removes the expired ones and then adds new ones
 * through Emit, the same path the burst in Play takes. Colour and size are not stored per particle
 * but worked out from its age and the current settings, so changing those settings also changes
 * living particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr int DOT_CORNERS = 12;

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Runs from 0 at birth to 1 at the end of life. A lifetime of zero or less counts as ended, which
// also avoids dividing by zero.
float LifeFraction(const ParticleSystem::Particle& p) {
  return p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

// Restarts the clock and forgets any owed fraction, but leaves living particles alone. The burst
// is emitted here and not in Advance, so looping does not repeat it.
void ParticleSystem::Play() {
  mPlaying = true;
  mPlayTime = 0.0f;
  mEmitDebt = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Stop() { mPlaying = false; }

void ParticleSystem::Clear() { mParticles.clear(); }

void ParticleSystem::Emit(int count) {
  const Vector3 at = transform().position();
  const float deg = std::numbers::pi_v<float> / 180.0f;
  // The cap counts particles already alive. What does not fit is dropped, not owed for later.
  for (int i = 0; i < count && static_cast<int>(mParticles.size()) < maxParticles; ++i) {
    // With angle 90 and spread 60 the direction falls between 60 and 120 degrees.
    const float a = (angle + Random::Range(-spread * 0.5f, spread * 0.5f)) * deg;
    mParticles.push_back({{at.x, at.y}, {std::cos(a) * startSpeed, std::sin(a) * startSpeed}, 0.0f, startLifetime});
  }
}

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

void ParticleSystem::Advance(float dt) {
  if (dt <= 0.0f) return;
  for (Particle& p : mParticles) {
    p.age += dt;
    // Velocity changes before position, so this step's gravity already affects this step's move.
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!mPlaying) return;
  mPlayTime += dt;
  mEmitDebt += emissionRate * dt;
  // Whole particles are emitted and the fraction carries over: at rate 10 with steps of 0.0625 s
  // the debt is 0.625, then 1.25, which emits one and keeps 0.25. New particles come after the
  // move above, so they start at age zero.
  const int due = static_cast<int>(mEmitDebt);
  mEmitDebt -= static_cast<float>(due);
  Emit(due);
  if (mPlayTime >= duration) {
    if (looping) {
      // Keeps the overshoot: 1.25 s into a duration of 1 s goes on from 0.25 s. The lower limit
      // keeps fmod from dividing by zero.
      mPlayTime = std::fmod(mPlayTime, std::max(duration, 1e-3f));
    } else {
      mPlaying = false;
    }
  }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return Lerp(startColor, endColor, LifeFraction(particle));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return startSize + (endSize - startSize) * LifeFraction(particle);
}

Rect ParticleSystem::bounds() const {
  if (mParticles.empty()) {
    const Vector3 at = transform().position();
    return {at.x, at.y, 0.0f, 0.0f};
  }
  float minX = mParticles.front().position.x;
  float maxX = minX;
  float minY = mParticles.front().position.y;
  float maxY = minY;
  float half = 0.0f;
  for (const Particle& p : mParticles) {
    minX = std::min(minX, p.position.x);
    maxX = std::max(maxX, p.position.x);
    minY = std::min(minY, p.position.y);
    maxY = std::max(maxY, p.position.y);
    // The largest half size pads every side, so the box may be looser than needed but covers each
    // particle.
    half = std::max(half, SizeOf(p) * 0.5f);
  }
  return {minX - half, minY - half, maxX - minX + 2.0f * half, maxY - minY + 2.0f * half};
}

void ParticleSystem::Draw(RenderDevice& device, const Camera& camera) {
  const float ppu = camera.pixelsPerUnit();
  for (const Particle& p : mParticles) {
    const Color color = ColorOf(p);
    const float size = SizeOf(p);
    if (size <= 0.0f || color.a <= 0.0f) continue;
    const Vector3 s = camera.WorldToScreenPoint({p.position.x, p.position.y, 0.0f});
    if (sprite && sprite->texture()) {
      // The one size serves as both width and height, so the sprite is drawn square whatever the
      // shape of its rect.
      device.DrawTexture(sprite->texture(), sprite->rect(), {s.x, s.y}, {size * ppu, size * ppu}, 0.0f, false, false,
                         color);
      continue;
    }
    Vector2 dot[DOT_CORNERS];
    const float r = size * ppu * 0.5f;
    for (int i = 0; i < DOT_CORNERS; ++i) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / DOT_CORNERS;
      dot[i] = {s.x + std::cos(a) * r, s.y + std::sin(a) * r};
    }
    device.FillPolygon(dot, color);
  }
}

void ParticleSystem::ReadContentFields(const PrefabFields& fields) {
  duration = fields.GetFloat("duration", duration);
  looping = fields.GetBool("looping", looping);
  playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
  emissionRate = fields.GetFloat("emissionRate", emissionRate);
  burstCount = fields.GetInt("burstCount", burstCount);
  maxParticles = fields.GetInt("maxParticles", maxParticles);
  startLifetime = fields.GetFloat("startLifetime", startLifetime);
  startSpeed = fields.GetFloat("startSpeed", startSpeed);
  angle = fields.GetFloat("angle", angle);
  spread = fields.GetFloat("spread", spread);
  gravity = fields.GetVector2("gravity", gravity);
  startColor = fields.GetColor("startColor", startColor);
  endColor = fields.GetColor("endColor", endColor);
  startSize = fields.GetFloat("startSize", startSize);
  endSize = fields.GetFloat("endSize", endSize);
  const std::string path = fields.GetString("sprite");
  if (path.empty()) return;
  // A path that does not exist leaves an earlier sprite in place; the warning is considered just
  // when there is no sprite at all.
  if (Resources::Exists(path)) sprite = Resources::Load<Sprite>(path);
  if (!sprite && Runtime::instance().GetSystem<RenderSystem>().FirstWarning("sprite:" + path)) {
    Log::Warning(fields.context() + ": no image for particle sprite \"" + path + "\", drawn as dots");
  }
}

}  // namespace eng
