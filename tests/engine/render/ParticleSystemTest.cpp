/*
 * Runs a particle system with fixed settings and compares counts, motion and colours with values
 * worked out from the elapsed time. Particles enter through Play, which starts the burst and the
 * steady rate, or through Emit, which adds a given number directly; Frame then ages and moves
 * them.
 */
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

class ParticleSystemTest : public HeadlessRenderTest {
 protected:
  // Switches off both automatic sources, so particles come only from what a test sets or calls.
  ParticleSystem* MakeSystem() {
    auto* system = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->emissionRate = 0.0f;
    return system;
  }
};

}  // namespace

TEST_F(ParticleSystemTest, ABurstEmitsAtOnceAndTheRateAddsOverTime) {
  ParticleSystem* system = MakeSystem();
  system->burstCount = 12;
  system->emissionRate = 30.0f;
  system->startLifetime = 10.0f;
  system->duration = 5.0f;
  system->Play();
  // No frame has run yet, so the burst must happen inside Play itself.
  EXPECT_EQ(system->particleCount(), 12);
  Frame(60);
  // One second at 30 per second adds 30; the margin of 1 allows for rounding in the summed frame
  // times. The 10 s lifetime keeps any from dying during the test.
  EXPECT_NEAR(system->particleCount(), 12 + 30, 1);
  system->Stop();
  Frame(60);
  EXPECT_NEAR(system->particleCount(), 12 + 30, 1) << "stopped: the living stay, none is added";
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndNeverPassTheMaximum) {
  ParticleSystem* system = MakeSystem();
  system->startLifetime = 0.5f;
  system->maxParticles = 5;
  // Three of the eight go beyond the maximum and are dropped, not kept for later.
  system->Emit(8);
  EXPECT_EQ(system->particleCount(), 5);
  // 25 frames are 0.42 s, short of the 0.5 s lifetime; ten more make 0.58 s.
  Frame(25);
  EXPECT_EQ(system->particleCount(), 5);
  Frame(10);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SpeedGravityColourAndSizeFollowTheSettings) {
  ParticleSystem* system = MakeSystem();
  system->angle = 0.0f;
  system->spread = 0.0f;
  system->startSpeed = 2.0f;
  system->gravity = {0.0f, -6.0f};
  system->startLifetime = 2.0f;
  system->startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  system->endColor = {0.0f, 0.0f, 1.0f, 0.0f};
  system->startSize = 0.4f;
  system->endSize = 0.0f;
  system->Emit(1);
  Frame(60);
  const ParticleSystem::Particle& p = system->particles().front();
  // Angle 0 points along +x, so one second at speed 2 covers 2 units.
  EXPECT_NEAR(p.position.x, 2.0f, 0.01f);
  EXPECT_NEAR(p.velocity.y, -6.0f, 0.01f);
  // Exact motion would give -3; the loose limit leaves room for the error of stepping frame by
  // frame.
  EXPECT_LT(p.position.y, -2.5f);
  const Color c = system->ColorOf(p);
  // At age 1 s of 2 s each value is halfway between start and end: red from 1 to 0 is 0.5, size
  // from 0.4 to 0 is 0.2.
  EXPECT_NEAR(c.r, 0.5f, 0.01f);
  EXPECT_NEAR(c.b, 0.5f, 0.01f);
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
  EXPECT_NEAR(system->SizeOf(p), 0.2f, 0.01f);
}

TEST_F(ParticleSystemTest, PausedTimeFreezesParticlesAndTheyAreDrawn) {
  MakeCamera({}, 0.5f);
  ParticleSystem* system = MakeSystem();
  system->spread = 0.0f;
  system->startSpeed = 0.0f;
  system->startSize = 0.2f;
  system->startColor = system->endColor = Color::green();
  system->Emit(1);
  // Frames go on being stepped and drawn at scale 0, but they add no scaled time, so the age must
  // stay exactly 0.
  Time::SetTimeScale(0.0f);
  Frame(30);
  EXPECT_EQ(system->particles().front().age, 0.0f);
  EXPECT_TRUE(Near(Pixel(100, 50), Color::green()));
  // A size of 0.2 covers rows 40 to 60 around the centre, so row 70 shows the background.
  EXPECT_TRUE(Near(Pixel(100, 70), BACKGROUND));
  Time::SetTimeScale(1.0f);
}
