#pragma once

#include "engine/core/ProcessReset.h"
#include "engine/res/Resources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace zs::test::audio {

// A 16-bit 44.1 kHz mono WAV of a quiet 440 Hz tone.
inline std::string ToneWav(int samples) {
  std::string pcm;
  for (int i = 0; i < samples; ++i) {
    auto s = static_cast<int16_t>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / 44100.0));
    pcm.push_back(static_cast<char>(s & 0xff));
    pcm.push_back(static_cast<char>((s >> 8) & 0xff));
  }
  auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  };
  auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; };
  const auto size = static_cast<uint32_t>(pcm.size());
  return "RIFF" + u32(36 + size) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(44100) + u32(44100 * 2) + u16(2) +
         u16(16) + "data" + u32(size) + pcm;
}

// A fresh engine, a temporary resources folder holding the clips a test
// writes, and the log recorded.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    mLog.emplace();  // after the reset, which drops every log hook
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-audio-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    mRoot = pattern;
    eng::Resources::SetRoot(mRoot);
  }
  void TearDown() override {
    mLog.reset();
    eng::ResetProcess();
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
  }

  // Writes the file for resource path + extension.
  void WriteClip(const std::string& path, const std::string& bytes = ToneWav(4410), const char* ext = ".wav") {
    const auto file = mRoot / (path + ext);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }

  std::optional<LogCapture> mLog;
  std::filesystem::path mRoot;
};

}  // namespace zs::test::audio
