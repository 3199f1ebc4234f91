#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace eng {

namespace {

bool LooksLikeSound(const std::string& bytes) {
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) return true;
  return bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0;
}

}  // namespace

bool AudioClip::AcceptsExtension(std::string_view extension) { return extension == ".ogg" || extension == ".wav"; }

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  auto clip = std::make_shared<AudioClip>();
  if (!Resources::ReadFile(file, clip->mBytes)) return nullptr;
  if (!LooksLikeSound(clip->mBytes)) {
    Log::Error(file.string() + ": not a WAV or Ogg file");
    return nullptr;
  }
  clip->SetResourcePath(resourcePath);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->mBytes = std::move(bytes);
  clip->SetResourcePath(std::move(name));
  return clip;
}

}  // namespace eng
