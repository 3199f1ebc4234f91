/*
 * Brings up SDL and a drawing device, lets startGame set up the game, then drives the runtime
 * frame by frame. A turn of the loop drains SDL events into window state and the InputSystem,
 * reports pause changes, picks a time step, steps the runtime and presents. SdlSession owns the
 * device and remembers which libraries were started; its Close undoes them, explicitly after the
 * screenshot or from the destructor on an early return.
 */
#include "engine/runner/AppRunner.h"

#include "engine/app/Application.h"
#include "engine/runner/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <thread>

namespace eng {

namespace {

constexpr double WINDOWED_FRAME_SECONDS = 1.0 / 60.0;
constexpr const char* NO_DISPLAY_MESSAGE =
    "No display available: run with --headless, or use scripts/play which handles this";

// SDL and its image and font libraries for the length of a run. Members are
// released in the reverse order of their start: the game's objects (and the
// textures and fonts they hold) before the device, the device's textures
// before its renderer, fonts before the font library.
class SdlSession {
 public:
  ~SdlSession() { Close(); }

  // Each flag is set only after its start-up call, so a failure part way leaves Close releasing
  // just what was reached. The hint must precede SDL_Init, which is where the video driver is
  // chosen.
  bool Open(bool headless, std::string& error) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      return false;
    }
    mSdl = true;
    IMG_Init(IMG_INIT_PNG);
    mImage = true;
    if (TTF_Init() != 0) {
      error = std::string("the font library would not start: ") + TTF_GetError();
      return false;
    }
    mTtf = true;
    return true;
  }

  // The session keeps ownership and the RenderSystem gets a bare pointer, which Close clears
  // before the device is destroyed.
  void SetDevice(std::unique_ptr<RenderDevice> device) {
    mDevice = std::move(device);
    Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice.get());
  }
  RenderDevice* device() const { return mDevice.get(); }

  // Runs twice on a normal exit, once from Run and once from the destructor. The flags cleared at
  // the end and the empty mDevice make the second pass skip the shutdown and library calls.
  // FindSystem may give null, hence the check.
  void Close() {
    auto& runtime = Runtime::instance();
    if (auto* render = runtime.FindSystem<RenderSystem>()) render->SetDevice(nullptr);
    if (mSdl && !runtime.isQuitting()) runtime.Shutdown();
    mDevice.reset();
    if (mTtf) TTF_Quit();
    if (mImage) IMG_Quit();
    if (mSdl) SDL_Quit();
    mTtf = mImage = mSdl = false;
  }

 private:
  bool mSdl = false;
  bool mImage = false;
  bool mTtf = false;
  std::unique_ptr<RenderDevice> mDevice;
};

}  // namespace

int AppRunner::Run(const LaunchOptions& options, const std::function<void()>& startGame) {
  const bool headless = options.headless;
  SdlSession session;
  std::string error;
  if (!session.Open(headless, error)) {
    if (headless) {
      std::cerr << "Cannot start SDL: " << error << "\n";
    } else {
      std::cerr << NO_DISPLAY_MESSAGE << " (" << error << ")\n";
    }
    return EXIT_NO_DISPLAY;
  }
  auto device = headless ? RenderDevice::CreateHeadless(WIDTH, HEIGHT, &error)
                         : RenderDevice::CreateWindowed(TITLE, WIDTH, HEIGHT, &error);
  if (!device) {
    if (headless) {
      std::cerr << "Cannot make the drawing surface: " << error << "\n";
    } else {
      std::cerr << NO_DISPLAY_MESSAGE << " (" << error << ")\n";
    }
    return EXIT_NO_DISPLAY;
  }
  // Taken from the device rather than from WIDTH and HEIGHT, so Screen starts with the size that
  // was really made. This and the headless flag are set before startGame can read them.
  Screen::SetSize(device->width(), device->height());
  Application::SetHeadless(headless);
  session.SetDevice(std::move(device));
  // Valid until session.Close() destroys the device, so nothing below that call may use it.
  RenderDevice& screen = *session.device();

  try {
    startGame();
  } catch (const std::exception& e) {
    std::cerr << "The game failed to start: " << e.what() << "\n";
    return EXIT_START_FAILED;
  }

  auto& runtime = Runtime::instance();
  auto& input = runtime.GetSystem<InputSystem>();
  if (!options.scriptFile.empty()) {
    auto script = InputScript::LoadFile(options.scriptFile, error);
    if (!script) {
      std::cerr << error << "\n";
      return EXIT_BAD_SCRIPT;
    }
    input.SetScript(std::make_unique<InputScript>(std::move(*script)));
  }

  using Clock = std::chrono::steady_clock;
  SdlInput translator;
  bool focused = true;
  bool minimized = false;
  bool paused = false;
  bool closed = false;
  auto last = Clock::now();
  // A negative budget loops until a quit or close; 0 runs no frame at all.
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    const auto frameStart = Clock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_APP_WILLENTERBACKGROUND: minimized = true; break;
        case SDL_APP_DIDENTERFOREGROUND: minimized = false; break;
        case SDL_WINDOWEVENT:
          switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              screen.HandleResize();
              Screen::SetSize(screen.width(), screen.height());
              break;
            default: break;
          }
          break;
        default:
          // Events not handled above go to the translator, which may yield nothing; what it yields
          // is queued before this frame's Step.
          if (auto e = translator.Translate(event, screen.width(), screen.height())) input.Enqueue(*e);
          break;
      }
    }
    // Checked once the event queue is empty and before Step, so closing the window runs no further
    // frame.
    if (closed) {
      runtime.Shutdown();
      break;
    }
    // Compares against the last reported state, so losing focus and being minimized together send
    // one notice, and regaining focus while still minimized sends none. Step keeps being called
    // while paused.
    if (const bool nowPaused = !focused || minimized; nowPaused != paused) {
      paused = nowPaused;
      runtime.NotifyPause(paused);
    }

    // A fixed step wins in both modes; otherwise headless runs use the constant and windowed runs
    // the time between frame starts. Frame 0 has no earlier frame to measure, so it gets 1/60. A
    // stall of 0.8 s is passed on as 0.25 s.
    double dt = HEADLESS_FRAME_SECONDS;
    if (options.fixedDt > 0.0) {
      dt = options.fixedDt;
    } else if (!headless) {
      const double measured = std::chrono::duration<double>(frameStart - last).count();
      dt = frame == 0 ? WINDOWED_FRAME_SECONDS : std::clamp(measured, 0.0, MAX_FRAME_SECONDS);
    }
    last = frameStart;
    runtime.Step(dt);
    screen.Present();
    // Tested after Present, so the frame in which the game quits is still shown.
    if (Application::isQuitting()) break;

    // Sleeps off the rest of a 1/60 s frame: after 5 ms of work, about 11.7 ms. Headless runs are
    // not held back.
    if (!headless) {
      const auto budget = std::chrono::duration<double>(WINDOWED_FRAME_SECONDS);
      const auto spent = Clock::now() - frameStart;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }

  int code = EXIT_OK;
  // Must come before session.Close(), since the picture is read from the device. A failed write
  // changes the exit code but still shuts down normally.
  if (!options.screenshotFile.empty() && !screen.SaveScreenshot(options.screenshotFile)) {
    std::cerr << "Cannot write the screenshot " << options.screenshotFile << "\n";
    code = EXIT_SCREENSHOT_FAILED;
  }
  session.Close();
  return code;
}

}  // namespace eng
