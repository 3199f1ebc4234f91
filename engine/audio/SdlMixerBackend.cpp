/*
 * Plays music and effects alike on SDL_mixer channels: 0 and 1 are the music voices, 2 to 9 the
 * effect group. The constructor tries a real device, then SDL's silent driver, and otherwise stays
 * closed, when play, stop and volume calls do nothing. Play calls get their samples from Device,
 * which decodes a clip on first use and caches the result by resource path. Stops and volume
 * changes go straight to the channel.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace eng {

namespace {

constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 2;
constexpr int CHUNK_SAMPLES = 1024;
constexpr int EFFECT_GROUP = 1;
constexpr int FIRST_EFFECT_CHANNEL = AudioBackend::MUSIC_VOICES;
constexpr const char* DUMMY_DRIVER = "dummy";

// Adding 0.5 rounds to the nearest of the mixer's 0 to 128 steps: 0.7 gives 89.6 and so 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// SDL's audio subsystem and the mixer on the driver SDL picks; false with
// nothing left open when either fails.
bool OpenMixer(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, CHANNELS, CHUNK_SAMPLES) != 0) {
    error = Mix_GetError();
    // Undone so that a second attempt starts the subsystem afresh and reads the driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// The same on SDL's silent driver, whatever SDL_AUDIODRIVER says. The hint
// is read only while the subsystem starts, so it is put back afterwards.
bool OpenDummyMixer(std::string& error) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, DUMMY_DRIVER, SDL_HINT_OVERRIDE);
  const bool opened = OpenMixer(error);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

}  // namespace

struct SdlMixerBackend::Device {
  struct Decoded {
    // Weak, so the cache does not keep an asset alive and can tell when it is gone.
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;  // null when the clip would not decode
  };

  bool open = false;
  std::string driver;
  std::map<std::string, Decoded> decoded;  // by resource path

  bool IsPlaying(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < FIRST_EFFECT_CHANNEL + EFFECT_CHANNELS; ++channel) {
      // Mix_GetChunk still returns the last chunk after a channel falls silent, so Mix_Playing has
      // to be asked too.
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  }

  // Frees the samples of clips whose asset is gone and that no channel plays.
  void DropUnused() {
    for (auto it = decoded.begin(); it != decoded.end();) {
      // A chunk still sounding is left for a later pass, as freeing it would cut the sound. Passes
      // run only when a clip is about to be decoded.
      if (it->second.clip.expired() && !(it->second.chunk && IsPlaying(it->second.chunk))) {
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        it = decoded.erase(it);
      } else {
        ++it;
      }
    }
  }

  Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip) {
    if (!open || !clip) return nullptr;
    const std::string& path = clip->resourcePath();
    if (auto it = decoded.find(path); it != decoded.end()) {
      // Compares the object, not just the path. A remembered null chunk is returned as well, so a
      // clip that failed to decode is not tried and logged on each play.
      if (it->second.clip.lock() == clip) return it->second.chunk;
      // The asset was loaded again since: decode the new one.
      if (it->second.chunk && !IsPlaying(it->second.chunk)) Mix_FreeChunk(it->second.chunk);
      decoded.erase(it);
    }
    DropUnused();
    auto bytes = clip->bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The samples are fully decoded before this returns, so the chunk does not depend on the
    // clip's bytes afterwards. The 1 makes the mixer close rw, on failure too.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log::Error(fmt::format("Audio: cannot decode \"{}\": {}", path, Mix_GetError()));
    decoded[path] = Decoded{clip, chunk};
    return chunk;
  }

  void Close() {
    if (!open) return;
    // Halts all channels first, so none is playing a chunk when it is freed; the chunks in turn go
    // before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [path, entry] : decoded) {
      if (entry.chunk) Mix_FreeChunk(entry.chunk);
    }
    decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
  }
};

SdlMixerBackend::SdlMixerBackend() : mDevice(std::make_unique<Device>()) {
  std::string error;
  bool opened = false;
  // A headless run skips the real device and goes directly to the silent driver.
  if (!Application::isHeadless()) {
    opened = OpenMixer(error);
    if (!opened) Log::Info(fmt::format("Audio: no sound device ({}), using the silent dummy driver", error));
  }
  if (!opened) opened = OpenDummyMixer(error);
  if (!opened) {
    Log::Warning(fmt::format("Audio: the dummy sound driver would not start ({}); running without sound", error));
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(FIRST_EFFECT_CHANNEL + EFFECT_CHANNELS);
  // Keeps the two music channels out of the mixer's own pick of a free channel.
  Mix_ReserveChannels(FIRST_EFFECT_CHANNEL);
  // Both ends are included: 2 to 2 + 8 - 1 = 9.
  Mix_GroupChannels(FIRST_EFFECT_CHANNEL, FIRST_EFFECT_CHANNEL + EFFECT_CHANNELS - 1, EFFECT_GROUP);
  const char* name = SDL_GetCurrentAudioDriver();
  mDevice->driver = name ? name : "";
  // Set last, once the channels are laid out; a failed start returns earlier and leaves it false.
  mDevice->open = true;
}

SdlMixerBackend::~SdlMixerBackend() { mDevice->Close(); }

bool SdlMixerBackend::isOpen() const { return mDevice->open; }

std::string SdlMixerBackend::driver() const { return mDevice->driver; }

void SdlMixerBackend::PlayMusic(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  if (voice < 0 || voice >= MUSIC_VOICES) return;
  Mix_Chunk* chunk = mDevice->Chunk(clip);
  if (!chunk) return;
  // A channel keeps its volume from earlier sounds, so it is set before the new one starts.
  Mix_Volume(voice, MixVolume(volume));
  // The count is of repeats: -1 loops without end, 0 plays once.
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SdlMixerBackend::StopMusic(int voice) {
  if (!mDevice->open || voice < 0 || voice >= MUSIC_VOICES) return;
  Mix_HaltChannel(voice);
}

void SdlMixerBackend::SetMusicVolume(int voice, float volume) {
  if (!mDevice->open || voice < 0 || voice >= MUSIC_VOICES) return;
  Mix_Volume(voice, MixVolume(volume));
}

void SdlMixerBackend::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
  Mix_Chunk* chunk = mDevice->Chunk(clip);
  if (!chunk) return;
  // Searches the effect group only, so an effect can't take a music voice.
  int channel = Mix_GroupAvailable(EFFECT_GROUP);
  if (channel < 0) {
    // With all eight busy, the effect that started longest ago gives up its channel.
    channel = Mix_GroupOldest(EFFECT_GROUP);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
  }
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace eng
