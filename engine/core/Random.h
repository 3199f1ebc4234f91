#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace eng {

// Where the global random numbers come from; tests plug in a scripted source.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer from min to max - 1 (max > min).
  virtual int Range(int min, int max) = 0;
  // A float from min to max, both ends included (max >= min).
  virtual float Range(float min, float max) = 0;
};

// The one global random source. Unseeded (seeded from the clock) unless a
// setting seeds it.
class Random {
 public:
  // min to max - 1; min when max <= min.
  static int Range(int min, int max);
  // min to max inclusive; min when max <= min.
  static float Range(float min, float max);
  // 0 to 1 inclusive.
  static float value();

  // Reseeds the built-in generator; a source given to SetSource stays in use.
  static void InitState(uint32_t seed);
  // From now on every scene load reseeds the built-in generator from seed,
  // the scene's name and how many scenes were loaded before it, so what a
  // scene draws does not depend on how many frames the scenes before it ran.
  static void SeedEachScene(uint32_t seed);
  // Called by the scene list before it builds a scene.
  static void BeginScene(std::string_view name);
  // Null goes back to the built-in generator.
  static void SetSource(std::unique_ptr<RandomSource> source);
  // Back to a fresh clock-seeded source.
  static void ResetSource();
};

}  // namespace eng
