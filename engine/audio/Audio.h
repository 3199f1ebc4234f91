#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AudioBackend;

// The game's sound: one music channel and one-shot effects, both named by the
// resource path of a clip ("Sound/Music/Map", "Sound/Fx/GUI_Click"). A clip
// that is missing is warned about once and then plays nothing. Volumes are
// linear, 0 to 1; the music's volume and a master volume multiply, and so do
// an effect's volume and the effects' master volume. Fades run on game
// (scaled) time, so they stand still while timeScale is 0. The state lives in
// the runtime's AudioSystem and starts over with Runtime::Reset.
class Audio {
 public:
  // Starts clip at once, replacing any music. Asking for the track that is
  // already playing keeps it going without a break. An empty name stops.
  static void PlayMusic(std::string_view clip, bool loop = true);
  // Fades the current track out while clip fades in, over seconds (0 or less
  // plays at once). An empty name fades the music out.
  static void CrossFadeMusic(std::string_view clip, float seconds, bool loop = true);
  static void StopMusic();
  // The clip asked for last ("" after StopMusic).
  static std::string music();
  static void SetMusicVolume(float volume);
  static float musicVolume();

  static void PlayEffect(std::string_view clip, float volume = 1.0f);

  static void SetMasterMusicVolume(float volume);
  static float masterMusicVolume();
  static void SetMasterEffectsVolume(float volume);
  static float masterEffectsVolume();

  // Replaces the sound device (tests install a RecordingAudioBackend). By
  // default the SDL_mixer device opens on first use.
  static void UseBackend(std::unique_ptr<AudioBackend> backend);
  // The backend's driver; opens the default device if none is in use yet.
  static std::string driver();
};

}  // namespace eng
