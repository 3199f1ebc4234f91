/*
 * Draws the engine's global random numbers from one shared state, made on first use: a Mersenne
 * Twister and an optional replacement source that takes over all draws while it is set. Seeding
 * touches only the twister, so it has no effect on what a replacement returns. The calls that seed
 * or replace arm the process reset, which brings back a clock-seeded twister with no scene seed.
 */
#include "engine/core/Random.h"

#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

namespace eng {

namespace {

class TwisterSource final : public RandomSource {
 public:
  explicit TwisterSource(uint32_t seed) : mEngine(seed) {}
  void Seed(uint32_t seed) { mEngine.seed(seed); }

  int Range(int min, int max) override {
    // The distribution includes both of its ends, so max - 1 leaves max out: Range(0, 3) gives 0,
    // 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(mEngine);
  }
  float Range(float min, float max) override {
    // 24 random bits over [0, 2^24 - 1] reach both ends exactly.
    constexpr float TOP = 16777215.0f;
    float t = static_cast<float>(mEngine() >> 8) / TOP;
    // Rounding in the sum can land just outside the range, so the clamp keeps the promised ends.
    return std::clamp(min + (max - min) * t, min, max);
  }

 private:
  std::mt19937 mEngine;
};

uint32_t ClockSeed() {
  std::random_device device;
  auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return device() ^ static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32);
}

struct RandomState {
  TwisterSource builtIn{ClockSeed()};
  std::unique_ptr<RandomSource> custom;  // from SetSource, used instead of builtIn
  std::optional<uint32_t> sceneSeed;     // from SeedEachScene
  uint32_t scenesBegun = 0;
  RandomSource& source() { return custom ? *custom : builtIn; }
};

ProcessResetHook gProcessReset(&Random::ResetSource);

RandomState& State() {
  static RandomState* state = new RandomState();
  return *state;
}

}  // namespace

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return State().source().Range(min, max);
}

float Random::Range(float min, float max) {
  // Written as a negation so that a NaN bound also returns min without drawing.
  if (!(max > min)) return min;
  return State().source().Range(min, max);
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(uint32_t seed) {
  gProcessReset.Arm();
  State().builtIn.Seed(seed);
}

void Random::SeedEachScene(uint32_t seed) {
  gProcessReset.Arm();
  State().sceneSeed = seed;
  State().scenesBegun = 0;
}

void Random::BeginScene(std::string_view name) {
  RandomState& s = State();
  if (!s.sceneSeed) return;
  // FNV-1a over the name, then mixed with the seed and the load's number.
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // The load number makes a scene loaded twice draw differently: the first load mixes in 0, the
  // next 1.
  std::seed_seq mix{*s.sceneSeed, hash, s.scenesBegun++};
  uint32_t seed = 0;
  mix.generate(&seed, &seed + 1);
  s.builtIn.Seed(seed);
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
  gProcessReset.Arm();
  State().custom = std::move(source);
}

void Random::ResetSource() {
  RandomState& s = State();
  s.custom.reset();
  s.sceneSeed.reset();
  s.scenesBegun = 0;
  s.builtIn.Seed(ClockSeed());
}

}  // namespace eng
