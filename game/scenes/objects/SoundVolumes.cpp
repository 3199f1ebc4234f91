/*
 * Resolves a volume through a chain of fallbacks on reading, and applies it before saving on
 * writing. Each read parses the stored preference text again, so this code caches no value. The
 * setters clamp first, hand the result to the audio service, then store it; the matching getter
 * supplies the replacement for a value that is not finite.
 */
#include "game/scenes/objects/SoundVolumes.h"

#include "engine/app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

float Clamp01(double value, double fallback) {
  // Replaced before the clamp because std::clamp would let NaN through. So 1.7 becomes 1, -0.2
  // becomes 0, and NaN or infinity becomes the fallback.
  if (!std::isfinite(value)) value = fallback;
  return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

float Read(const char* key) {
  const float shipped = Clamp01(eng::Settings::GetDouble(key, 1.0), 1.0);
  const std::string kept = eng::Preferences::instance().GetString(key);
  if (kept.empty()) return shipped;
  double value = 0.0;
  const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
  // The whole text has to be a number: "0.5x" stops at the x, so the shipped value is used.
  if (error != std::errc{} || end != kept.data() + kept.size()) {
    eng::Log::Warning(std::string("preferences: \"") + key + "\" is not a number: \"" + kept + "\"");
    return shipped;
  }
  // from_chars also accepts "nan" and "inf"; Clamp01 turns those into the shipped value.
  return Clamp01(value, shipped);
}

void Keep(const char* key, float volume) {
  auto& prefs = eng::Preferences::instance();
  prefs.SetString(key, std::to_string(volume));
  // The volume applies even when it cannot be kept.
  if (const eng::StorageStatus saved = prefs.Save(); !saved) {
    eng::Log::Warning(std::string("preferences: \"") + key + "\" not kept: " + saved.message);
  }
}

}  // namespace

float SoundVolumes::GetMusicVolume() { return Read(KEY_MUSIC_VOLUME); }
float SoundVolumes::GetFxVolume() { return Read(KEY_FX_VOLUME); }

void SoundVolumes::ApplyKept() {
  eng::Audio::SetMasterMusicVolume(GetMusicVolume());
  eng::Audio::SetMasterEffectsVolume(GetFxVolume());
}

void SoundVolumes::SetMusicVolume(float volume) {
  const float value = Clamp01(volume, GetMusicVolume());
  eng::Audio::SetMasterMusicVolume(value);
  Keep(KEY_MUSIC_VOLUME, value);
}

void SoundVolumes::SetFxVolume(float volume) {
  const float value = Clamp01(volume, GetFxVolume());
  eng::Audio::SetMasterEffectsVolume(value);
  Keep(KEY_FX_VOLUME, value);
}
