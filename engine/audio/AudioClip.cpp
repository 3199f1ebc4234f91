/*
 * Loads sound files as raw bytes and works out their length from the headers alone, without
 * decoding any samples. LoadFile reads, checks the signature, measures and then names the clip;
 * FromBytes does the same for memory but accepts unknown bytes. The WAV and Ogg readers give 0
 * when they can't find what they need.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {

bool LooksLikeSound(const std::string& bytes) {
  // A RIFF file can hold other things than sound, so the form type at byte 8 is checked as well.
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) return true;
  return bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0;
}

uint32_t ReadU32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  // Goes from the last byte to the first, as the value is little-endian: bytes 44 AC 00 00 give
  // 0xAC44, or 44100.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint64_t ReadU64(const std::string& bytes, size_t at) {
  return (static_cast<uint64_t>(ReadU32(bytes, at + 4)) << 32) | ReadU32(bytes, at);
}

// The data chunk's size over the format chunk's bytes per second.
float WavLength(const std::string& bytes) {
  uint32_t byteRate = 0;
  // The chunks begin after the 12 bytes of "RIFF", size and "WAVE".
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = ReadU32(bytes, at + 4);
    if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 8 + 16 <= bytes.size()) {
      byteRate = ReadU32(bytes, at + 8 + 8);
    } else if (bytes.compare(at, 4, "data") == 0) {
      // A data chunk met before any usable format chunk gives no length, and the zero division is
      // avoided.
      if (byteRate == 0) return 0.0f;
      const size_t available = bytes.size() - (at + 8);
      // A truncated file counts only the bytes present. With 88200 bytes at 176400 per second the
      // length is 0.5 s.
      return static_cast<float>(std::min<size_t>(size, available)) / static_cast<float>(byteRate);
    }
    at += 8 + size + (size & 1u);
  }
  return 0.0f;
}

// The granule position of the last page (samples per channel) over the
// Vorbis identification header's sample rate.
float OggLength(const std::string& bytes) {
  const size_t id = bytes.find("\x01vorbis");
  if (id == std::string::npos || id + 16 > bytes.size()) return 0.0f;
  const uint32_t rate = ReadU32(bytes, id + 12);
  if (rate == 0) return 0.0f;
  // Searches backwards from the end, since the last page with a valid position tells the total. At
  // 48000 Hz, position 96000 gives 2 s.
  for (size_t at = bytes.rfind("OggS"); at != std::string::npos && at > 0; at = bytes.rfind("OggS", at - 1)) {
    if (at + 14 > bytes.size() || bytes[at + 4] != 0) continue;  // stream structure version 0
    const uint64_t granule = ReadU64(bytes, at + 6);
    // All bits set means that no packet ends on this page, so an earlier page is tried.
    if (granule != ~uint64_t{0}) return static_cast<float>(static_cast<double>(granule) / rate);
  }
  return 0.0f;
}

float LengthOf(const std::string& bytes) {
  return bytes.compare(0, 4, "RIFF") == 0 ? WavLength(bytes) : OggLength(bytes);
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
  clip->mLength = LengthOf(clip->mBytes);
  clip->SetResourcePath(resourcePath);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->mBytes = std::move(bytes);
  // Unrecognised bytes still make a clip, with length 0.
  if (LooksLikeSound(clip->mBytes)) clip->mLength = LengthOf(clip->mBytes);
  clip->SetResourcePath(std::move(name));
  return clip;
}

}  // namespace eng
