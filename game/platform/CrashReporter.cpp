/*
 * Prepares a crash report in ordinary code and writes it out from a signal handler. The object
 * collects the fields, and Publish formats them into a static slot that the handler finds through
 * an atomic index; the handler never touches the object itself. An unhandled exception first
 * leaves its message in a static buffer and then aborts, which brings it to the same handler. What
 * Init and EnableExceptionHandler replace is saved so that ResetForTests can put it back.
 */
#include "game/platform/CrashReporter.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/net/MaskedId.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <system_error>

namespace {

// --- What the signal handler reads: fixed storage, never freed. ---

constexpr std::size_t PATH_BYTES = 4096;
constexpr std::size_t TEXT_BYTES = 4096;
constexpr std::size_t EXCEPTION_BYTES = 1024;
constexpr std::size_t FIELD_BYTES = 256;
constexpr std::size_t ALT_STACK_BYTES = 64 * 1024;

struct ReportSlot {
  char path[PATH_BYTES];
  char text[TEXT_BYTES];
  std::size_t textLength;
};

// Publish writes the slot the handler is not reading, then switches the index.
ReportSlot gSlots[2];
// -1 means nothing is published: the handler then writes no report and goes straight to the
// default action.
std::atomic<int> gActiveSlot{-1};
std::atomic<bool> gDebug{false};
// Set by the first fatal signal. If writing the report itself faults, the second entry skips the
// report instead of repeating the fault.
volatile std::sig_atomic_t gIsHandling = 0;
char gExceptionText[EXCEPTION_BYTES];
// Stored only after the text is complete; 0 means there is no exception line in the report.
std::atomic<std::size_t> gExceptionLength{0};
alignas(16) char gAltStack[ALT_STACK_BYTES];

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free,
              "the signal handler needs lock-free atomics");

// --- What is put back at reset. ---

struct SavedState {
  struct sigaction previous[CrashReporter::FATAL_SIGNALS.size()];
  bool haveActions = false;
  std::terminate_handler previousTerminate = nullptr;
  bool haveTerminate = false;
  stack_t previousAltStack{};
  bool haveAltStack = false;
};
SavedState gSaved;

// write may take only part of the data or be interrupted, so the loop continues from where it
// stopped. Other errors give up silently, as the handler has nowhere to report them.
void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += written;
    length -= static_cast<std::size_t>(written);
  }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGBUS: return "SIGBUS";
    default: return "signal";
  }
}

// Formats by hand because printf isn't async-signal-safe. Digits come out lowest first and are
// reversed: 135 is collected as 5, 3, 1. The do loop gives 0 its one digit, and the unsigned
// subtraction also holds for the smallest int.
void WriteNumber(int fd, int value) {
  char digits[16];
  int n = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0 && n < 15);
  if (value < 0) digits[n++] = '-';
  char out[16];
  for (int i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
  WriteAll(fd, out, static_cast<std::size_t>(n));
}

void WriteReportTo(int fd, const ReportSlot& slot, int sig) {
  WriteAll(fd, slot.text, slot.textLength);
  const std::size_t exceptionLength = gExceptionLength.load(std::memory_order_acquire);
  if (exceptionLength > 0) {
    WriteText(fd, "exception: ");
    WriteAll(fd, gExceptionText, exceptionLength);
    WriteText(fd, "\n");
  }
  WriteText(fd, "signal: ");
  WriteText(fd, SignalName(sig));
  WriteText(fd, " (");
  WriteNumber(fd, sig);
  WriteText(fd, ")\n");
}

// Async-signal-safe from here to the end of the handler.
extern "C" void OnFatalSignal(int sig) {
  // Restored at the end, because the calls in between may change the errno of the interrupted
  // code.
  const int savedErrno = errno;
  if (gIsHandling == 0) {
    gIsHandling = 1;
    const int active = gActiveSlot.load(std::memory_order_acquire);
    if (active >= 0) {
      const ReportSlot& slot = gSlots[active];
      // O_NOFOLLOW refuses a symbolic link at the report's path, and mode 0600 keeps the file to
      // its owner. If the open fails, the process still goes on to die of the signal.
      const int fd = open(slot.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd >= 0) {
        WriteReportTo(fd, slot, sig);
        close(fd);
      }
      if (gDebug.load(std::memory_order_relaxed)) WriteReportTo(STDERR_FILENO, slot, sig);
    }
  }
  // The default action once the handler returns: raise leaves the signal
  // pending while it is blocked here; a fault comes back at the same instruction.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(sig, &fallback, nullptr);
  raise(sig);
  errno = savedErrno;
}

// Runs on the terminating thread. The message must be in place before abort, since the SIGABRT it
// raises is what writes the report.
[[noreturn]] void OnTerminate() {
  std::string what = "std::terminate without an exception";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
      what = "an exception of unknown type";
    }
  }
  std::size_t n = 0;
  for (char c : what) {
    if (n + 1 >= EXCEPTION_BYTES) break;
    const auto byte = static_cast<unsigned char>(c);
    // A line break in the message becomes '?', so it can't start a line that looks like another
    // field. At most 1023 bytes are kept.
    gExceptionText[n++] = (byte < 0x20 || byte == 0x7f) ? '?' : c;
  }
  gExceptionLength.store(n, std::memory_order_release);
  std::abort();
}

// One line's value: control characters become '?', at most FIELD_BYTES.
std::string Field(const std::string& value) {
  std::string out = value.substr(0, FIELD_BYTES);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return out;
}

std::string UtcStamp(const char* format) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[40];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

std::unique_ptr<CrashReporter>& Slot() {
  static std::unique_ptr<CrashReporter> instance;
  static eng::ProcessResetHook processReset(&CrashReporter::ResetForTests);
  processReset.Arm();
  return instance;
}

}  // namespace

CrashReporter& CrashReporter::instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new CrashReporter());
  return *slot;
}

void CrashReporter::ResetForTests() {
  // Withdrawn first, so a signal arriving during the reset finds no slot to report from.
  gActiveSlot.store(-1, std::memory_order_release);
  if (gSaved.haveActions) {
    for (std::size_t i = 0; i < FATAL_SIGNALS.size(); ++i) sigaction(FATAL_SIGNALS[i], &gSaved.previous[i], nullptr);
  }
  if (gSaved.haveTerminate) std::set_terminate(gSaved.previousTerminate);
  if (gSaved.haveAltStack) sigaltstack(&gSaved.previousAltStack, nullptr);
  gSaved = SavedState{};
  gIsHandling = 0;
  gDebug.store(false);
  gExceptionLength.store(0);
  Slot().reset();
}

void CrashReporter::SetDebugMode(bool isDebug) {
  mIsDebug = isDebug;
  gDebug.store(isDebug);
}

void CrashReporter::SetDefaults(const std::string& channel, const std::string& version, const std::string& userId,
                                double startDelaySeconds) {
  mChannel = Field(channel);
  mVersion = Field(version);
  mMaskedUser = Field(MaskedId(userId));
  mStartDelaySeconds = startDelaySeconds;
  // Before Init the fields are only stored, and its first Publish picks them up; afterwards the
  // report must be formatted anew to show them.
  if (mIsStarted) Publish();
}

void CrashReporter::Init(const std::string& appId) {
  mAppId = Field(appId);
  if (mIsStarted) {
    Publish();
    return;
  }
  const std::filesystem::path folder = eng::Application::persistentDataPath() / REPORT_FOLDER;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  mStartedAt = UtcStamp("%Y-%m-%dT%H:%M:%SZ");
  mReportFile = folder / ("crash-" + UtcStamp("%Y%m%dT%H%M%SZ") + "-" + std::to_string(getpid()) + ".txt");
  // Publish copies the path with its terminating zero into a slot of PATH_BYTES, so at most 4095
  // characters fit. mIsStarted stays false here, and a later Init tries again.
  if (mReportFile.native().size() >= PATH_BYTES) {
    eng::Log::Error("Crash reports are off: the data folder's path is too long");
    mReportFile.clear();
    return;
  }
  mIsStarted = true;
  // Comes before the handlers are installed, so the first signal they catch already has a complete
  // slot.
  Publish();

  stack_t current{};
  // An alternate stack that is already set up is left alone. The setting belongs to the calling
  // thread, so this covers the thread that runs Init.
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t own{};
    own.ss_sp = gAltStack;
    own.ss_size = sizeof gAltStack;
    if (sigaltstack(&own, &gSaved.previousAltStack) == 0) gSaved.haveAltStack = true;
  }
  struct sigaction action {};
  action.sa_handler = &OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // Without SA_ONSTACK the handler would run on the normal stack, which has no room left after a
  // stack overflow.
  action.sa_flags = SA_ONSTACK;
  for (std::size_t i = 0; i < FATAL_SIGNALS.size(); ++i) sigaction(FATAL_SIGNALS[i], &action, &gSaved.previous[i]);
  gSaved.haveActions = true;
  eng::Log::Info("Crash reporter started; reports go to " + folder.string());
}

void CrashReporter::EnableExceptionHandler() {
  // A second call would save OnTerminate as the previous handler, and the reset would then put
  // back the wrong one.
  if (mIsCatchingExceptions) return;
  mIsCatchingExceptions = true;
  gSaved.previousTerminate = std::set_terminate(&OnTerminate);
  gSaved.haveTerminate = true;
}

std::string CrashReporter::ReportHeader() const {
  const int active = gActiveSlot.load(std::memory_order_acquire);
  if (active < 0) return "";
  return std::string(gSlots[active].text, gSlots[active].textLength);
}

void CrashReporter::Publish() {
  std::string text = "Crash report\n";
  text += "channel: " + mChannel + "\n";
  text += "version: " + mVersion + "\n";
  text += "user: " + mMaskedUser + "\n";
  text += "appId: " + mAppId + "\n";
  text += "startDelay: " + std::to_string(mStartDelaySeconds) + "\n";
  text += "started: " + mStartedAt + "\n";
  text += "pid: " + std::to_string(getpid()) + "\n";

  const int active = gActiveSlot.load(std::memory_order_acquire);
  // With -1 or 1 active the text goes to slot 0, with 0 active to slot 1, so the slot now in use
  // stays whole while this one is written.
  ReportSlot& slot = gSlots[active == 0 ? 1 : 0];
  const std::string& path = mReportFile.native();
  std::memcpy(slot.path, path.c_str(), path.size() + 1);
  // Four fields of at most 256 bytes plus the short lines stay well below 4096, so the cut is a
  // guard for fields added later.
  slot.textLength = std::min(text.size(), TEXT_BYTES);
  std::memcpy(slot.text, text.data(), slot.textLength);
  // The release store comes last and pairs with the handler's acquire load: whoever sees the new
  // index also sees the finished path, text and length.
  gActiveSlot.store(active == 0 ? 1 : 0, std::memory_order_release);
}
