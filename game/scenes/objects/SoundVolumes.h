#pragma once

// The player's music and effect volumes, 0 to 1, applied as the audio
// service's master volumes. The shipped defaults are the settings
// "musicVolume" and "fxVolume" (content/settings.json; 1 when missing); a
// volume the player set is kept in the preferences under the same key and
// wins at the next start.
class SoundVolumes {
 public:
  static constexpr const char* KEY_MUSIC_VOLUME = "musicVolume";
  static constexpr const char* KEY_FX_VOLUME = "fxVolume";

  // The kept value, else the setting, else 1; always within 0..1.
  static float GetMusicVolume();
  static float GetFxVolume();
  // Sets both master volumes from the kept values (at start).
  static void ApplyKept();
  // Clamped to 0..1, applied at once and saved for the next start.
  static void SetMusicVolume(float volume);
  static void SetFxVolume(float volume);
};
