/*
 * Hands out random GUID texts and counted integer ids. The GUID generator is separate from the
 * singleton, so ResetInstance restarts the integer ids but does not reseed the GUIDs.
 */
#include "game/framework/QFUUID.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <random>

std::unique_ptr<QFUUID> QFUUID::mInstance;

namespace {

// GUIDs must not repeat across runs, so they come from the system's entropy
// rather than the game's (seedable, scriptable) random source.
std::mt19937_64& GuidEngine() {
  // Seeded once, on the first GUID; later calls continue the same sequence.
  static std::mt19937_64 engine = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return engine;
}

}  // namespace

QFUUID& QFUUID::instance() {
  if (!mInstance) {
    mInstance.reset(new QFUUID());
    static eng::ProcessResetHook processReset(&QFUUID::ResetInstance);
    processReset.Arm();
  }
  return *mInstance;
}

void QFUUID::ResetInstance() { mInstance.reset(); }

std::string QFUUID::GetGUID() {
  uint64_t high = GuidEngine()();
  uint64_t low = GuidEngine()();
  // Version 4 (random) and the standard variant.
  high = (high & ~0xF000ULL) | 0x4000ULL;
  low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    const uint64_t word = i < 16 ? high : low;
    // Takes digits from the top of each word: i = 0 shifts by 60 and i = 15 by 0, then i = 16
    // starts low at 60. Digit 12 shifts by 12, which lands on the version bits and prints 4.
    const int shift = 60 - 4 * (i % 16);
    text += kHex[(word >> shift) & 0xF];
  }
  return text;
}

std::string QFUUID::GetShortUID() { return GetGUID(); }

int QFUUID::GetIntUID() {
  index = index + 1;
  return index;
}

void QFUUID::EnsureIntUIDAbove(int uid) {
  // With index 5, uid 9 makes the next id 10, while uid 3 changes nothing.
  if (uid > index) index = uid;
}

void QFUUID::Initialize() { index = eng::Random::Range(0, 9999); }
