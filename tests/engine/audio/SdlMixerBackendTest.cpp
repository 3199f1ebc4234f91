/*
 * Runs the SDL mixer backend without sound hardware: once built directly under a driver name SDL
 * cannot open, otherwise through eng::Audio in headless mode. AudioTest supplies the clean engine,
 * clip folder and captured log; the derived fixture restores the headless flag, which each test
 * sets before touching the audio code. Results are read from the driver name and the logged
 * warnings and errors.
 */
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlMixerBackend.h"
#include "tests/engine/audio/AudioTestFixture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

// SDL opens a D-Bus connection when a subsystem starts, which libdbus keeps
// until process exit; the leak checker is told so for this test program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace zs::test::audio {

namespace {

// Sets an environment variable for the length of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : mName(name) {
    // The old value is copied because the pointer from getenv may not survive the setenv that
    // follows. mWas stays empty when the variable was not set, which tells the destructor to unset
    // it.
    if (const char* was = std::getenv(name)) mWas = was;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (mWas) {
      ::setenv(mName, mWas->c_str(), 1);
    } else {
      ::unsetenv(mName);
    }
  }

 private:
  const char* mName;
  std::optional<std::string> mWas;
};

class SdlMixerBackendTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    mHeadlessWas = eng::Application::isHeadless();
  }
  void TearDown() override {
    eng::Application::SetHeadless(mHeadlessWas);
    AudioTest::TearDown();
  }

 private:
  bool mHeadlessWas = false;
};

TEST_F(SdlMixerBackendTest, FallsBackToTheDummyDriverWhenTheDeviceWillNotOpen) {
  eng::Application::SetHeadless(false);
  // Declared before the backend so that it is destroyed after it, keeping the driver name in force
  // for the backend's whole life.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  eng::SdlMixerBackend backend;
  EXPECT_TRUE(backend.isOpen());
  EXPECT_EQ(backend.driver(), "dummy");
  EXPECT_EQ(mLog->Count(eng::LogType::Warning), 0) << mLog->Dump();
}

TEST_F(SdlMixerBackendTest, HeadlessRunsUseTheDummyDriverAndPlayWithoutErrors) {
  eng::Application::SetHeadless(true);
  WriteClip("Sound/Fx/Hit");
  WriteClip("Sound/Music/Calm", ToneWav(44100));
  WriteClip("Sound/Music/Tense", ToneWav(44100));
  EXPECT_EQ(eng::Audio::driver(), "dummy");
  eng::Audio::PlayMusic("Sound/Music/Calm");
  for (int i = 0; i < 12; ++i) eng::Audio::PlayEffect("Sound/Fx/Hit");  // more than the pool holds
  eng::Audio::CrossFadeMusic("Sound/Music/Tense", 0.2f);
  StepFrames(5, 0.1);
  eng::Audio::StopMusic();
  EXPECT_EQ(mLog->Count(eng::LogType::Warning), 0) << mLog->Dump();
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

TEST_F(SdlMixerBackendTest, AClipThatWillNotDecodeIsReportedOnce) {
  eng::Application::SetHeadless(true);
  std::string broken = ToneWav(100);
  // RIFF, the size, WAVE, the fmt tag and its length take 4 bytes each, so index 20 is the low
  // byte of the format code, which ToneWav writes as 1.
  broken[20] = 99;  // an unknown sample format
  WriteClip("Sound/Fx/Broken", broken);
  eng::Audio::PlayEffect("Sound/Fx/Broken");
  eng::Audio::PlayEffect("Sound/Fx/Broken");
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 1) << mLog->Dump();
}

}  // namespace

}  // namespace zs::test::audio
