/*
 * Checks that a crashing process leaves one readable report and still dies of its own signal, and
 * that a process without a crash leaves none. For the crash tests, the child prepares the account,
 * starts the reporter and crashes in the chosen way, while the parent waits for it and then reads
 * the report folder under the data path both share. The last two tests start the reporter in the
 * test process itself and look at its handlers, file path and header without crashing.
 */
#include "game/platform/CrashReporter.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/net/MaskedId.h"
#include "game/platform/CrashReporterInitHelper.h"
#include "tests/game/platform/PlatformTest.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// Crashes are made in a forked child: it starts the reporter and dies, the
// test reads the report the child left. AddressSanitizer installs its own
// handlers for SIGSEGV, SIGBUS and SIGFPE at start-up; the reporter's
// sigaction replaces them, so the faulting write below reaches the reporter
// too (raise() of each fatal signal is covered as well).

namespace {

using platform_test::PlatformTest;

// Long and distinctive, so finding it anywhere in a report or header means that the player id got
// out unmasked.
constexpr const char* FULL_ID = "player-uuid-0123456789abcdef";

enum class Crash { Abort, RaiseSegv, RaiseFpe, RaiseIll, RaiseBus, FaultingWrite, UnhandledException };

[[noreturn]] void Throw() { throw std::runtime_error("boom in the night"); }
// Nothing catches what escapes here: std::terminate.
void ThrowFromNoexcept() noexcept { Throw(); }

// Ends the process in the chosen way. If a signal fails to do so, the function returns and the
// child goes on to its _exit(99), which the parent can tell from a death by signal.
void DoCrash(Crash crash) {
  switch (crash) {
    // Needs no break, as abort does not return.
    case Crash::Abort: std::abort();
    case Crash::RaiseSegv: std::raise(SIGSEGV); break;
    case Crash::RaiseFpe: std::raise(SIGFPE); break;
    case Crash::RaiseIll: std::raise(SIGILL); break;
    case Crash::RaiseBus: std::raise(SIGBUS); break;
    case Crash::FaultingWrite: {
      // A non-null address that is never mapped, so neither sanitizer stops the write first.
      volatile std::uintptr_t address = 64;
      *reinterpret_cast<volatile int*>(address) = 1;
      break;
    }
    case Crash::UnhandledException: ThrowFromNoexcept(); break;
  }
}

// A file that cannot be opened gives an empty string. Checks for an expected line then fail, but a
// check that something is absent would pass, so a test needs at least one of the first kind.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class CrashReporterTest : public PlatformTest {
 protected:
  // Changes process-wide state. Called in a forked child, it leaves the parent's channel and
  // player as they were.
  static void PrepareAccount() {
    GlobalConfig::SetChannelId("taptap");
    VoManger::instance().appVo->playerID = FULL_ID;
  }

  // The child's wait status.
  int RunCrashingChild(Crash crash) {
    const pid_t pid = fork();
    if (pid == 0) {
      // Keeps these deliberate crashes from leaving core dumps behind.
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      PrepareAccount();
      CrashReporterInitHelper::TryToInitCrashReporter();
      DoCrash(crash);
      // Plain exit would run the static destructors and exit handlers copied from the test
      // program. The value 99 marks a child that outlived its crash.
      _exit(99);
    }
    int status = 0;
    // Returns once the child has ended, so the report is no longer being written when the caller
    // reads it.
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return status;
  }

  // With the error code, a folder that was never created yields an end iterator instead of an
  // exception, so it counts as no reports.
  std::vector<std::filesystem::path> Reports() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(mData.path() / CrashReporter::REPORT_FOLDER, ec)) {
      files.push_back(entry.path());
    }
    return files;
  }
};

struct CrashCase {
  const char* label;
  Crash crash;
  int signal;
  const char* signalLine;
};

class CrashReporterSignal : public CrashReporterTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashReporterSignal, WritesTheReportAndDiesOfTheSameSignal) {
  const int status = RunCrashingChild(GetParam().crash);
  // The terminating signal has a meaning only if a signal ended the child, hence the ASSERT. On
  // failure the message shows 99 for a child that survived, or -1 if it did not exit normally
  // either.
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  // The signal must still take effect after the report is written. A handler that simply exited
  // would make the crash look like an ordinary end to the parent.
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);

  const std::vector<std::filesystem::path> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].extension(), ".txt");
  const std::string report = ReadText(reports[0]);
  EXPECT_NE(report.find("channel: taptap\n"), std::string::npos) << report;
  EXPECT_NE(report.find("version: " + eng::Application::version() + "\n"), std::string::npos) << report;
  EXPECT_NE(report.find("user: " + MaskedId(FULL_ID) + "\n"), std::string::npos) << report;
  EXPECT_NE(report.find(GetParam().signalLine), std::string::npos) << report;
  // Searches the whole report and not just the user line, so the full id may not slip in through
  // another field.
  EXPECT_EQ(report.find(FULL_ID), std::string::npos) << report;
}

// The numbers in the expected lines are those of Linux on common processors; SIGBUS, for example,
// is 7 there and 10 on macOS.
INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashReporterSignal,
    ::testing::Values(CrashCase{"Abort", Crash::Abort, SIGABRT, "signal: SIGABRT (6)\n"},
                      CrashCase{"RaiseSegv", Crash::RaiseSegv, SIGSEGV, "signal: SIGSEGV (11)\n"},
                      CrashCase{"RaiseFpe", Crash::RaiseFpe, SIGFPE, "signal: SIGFPE (8)\n"},
                      CrashCase{"RaiseIll", Crash::RaiseIll, SIGILL, "signal: SIGILL (4)\n"},
                      CrashCase{"RaiseBus", Crash::RaiseBus, SIGBUS, "signal: SIGBUS (7)\n"},
                      CrashCase{"FaultingWrite", Crash::FaultingWrite, SIGSEGV, "signal: SIGSEGV (11)\n"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CrashReporterTest, AnUnhandledExceptionIsReportedWithItsMessage) {
  const int status = RunCrashingChild(Crash::UnhandledException);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  const std::vector<std::filesystem::path> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  const std::string report = ReadText(reports[0]);
  // One search text covers both lines, so the exception line must stand directly before the signal
  // line.
  EXPECT_NE(report.find("exception: boom in the night\nsignal: SIGABRT (6)\n"), std::string::npos) << report;
}

TEST_F(CrashReporterTest, WithoutACrashThereIsNoReport) {
  const pid_t pid = fork();
  if (pid == 0) {
    PrepareAccount();
    CrashReporterInitHelper::TryToInitCrashReporter();
    // Leaves without any shutdown of the reporter, so a file created at the start would still be
    // there for the parent to find.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(CrashReporterTest, StartsOnceAndLaterStartsOnlyTakeTheNewPlayer) {
  struct sigaction before {};
  // With a null new action, sigaction only reads the handler in place. It is taken before the
  // start, to be compared again after the reset.
  sigaction(SIGILL, nullptr, &before);

  VoManger::instance().appVo->playerID = "first-player-id-1111";
  CrashReporterInitHelper::TryToInitCrashReporter();
  CrashReporter& reporter = CrashReporter::instance();
  ASSERT_TRUE(reporter.IsStarted());
  EXPECT_TRUE(reporter.IsCatchingExceptions());
  const std::filesystem::path file = reporter.reportFile();
  EXPECT_EQ(file.parent_path(), mData.path() / CrashReporter::REPORT_FOLDER);
  EXPECT_NE(reporter.ReportHeader().find("user: " + MaskedId("first-player-id-1111") + "\n"), std::string::npos);
  EXPECT_NE(reporter.ReportHeader().find("channel: Google\n"), std::string::npos);

  PrepareAccount();
  CrashReporterInitHelper::TryToInitCrashReporter();
  // The path of the first start stays valid; a second start that set everything up again could
  // have chosen another.
  EXPECT_EQ(reporter.reportFile(), file);
  const std::string header = reporter.ReportHeader();
  EXPECT_NE(header.find("user: " + MaskedId(FULL_ID) + "\n"), std::string::npos) << header;
  EXPECT_NE(header.find("channel: taptap\n"), std::string::npos) << header;
  EXPECT_EQ(header.find(FULL_ID), std::string::npos);
  // IsStarted is true after one start or two, so the log lines are counted instead.
  EXPECT_EQ(std::count_if(mLog->lines().begin(), mLog->lines().end(),
                          [](const auto& line) { return line.text.find("Crash reporter started") != std::string::npos; }),
            1);

  struct sigaction during {};
  sigaction(SIGILL, nullptr, &during);
  EXPECT_NE(during.sa_handler, before.sa_handler);
  // Had the second start installed again, the reporter's own handler would be what it puts back.
  CrashReporter::ResetForTests();
  struct sigaction after {};
  sigaction(SIGILL, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  // The reporter had a file path all along, but without a crash nothing may be on disk.
  EXPECT_TRUE(Reports().empty());
}

// A line break inside a value could begin a line that reads like a field of its own. With the
// break replaced, evil, newline, user: forged stays on the channel line as evil?user: forged, and
// the carriage return after 1.0 likewise becomes a question mark.
TEST_F(CrashReporterTest, ControlCharactersCannotForgeReportLines) {
  CrashReporter& reporter = CrashReporter::instance();
  reporter.SetDefaults("evil\nuser: forged", "1.0\r", "id-with-newline\n0000", 0.0);
  reporter.Init("APPID12345");
  const std::string header = reporter.ReportHeader();
  EXPECT_NE(header.find("channel: evil?user: forged\n"), std::string::npos) << header;
  EXPECT_NE(header.find("version: 1.0?\n"), std::string::npos) << header;
  EXPECT_NE(header.find("appId: APPID12345\n"), std::string::npos) << header;
  // The newline is part of the search, since the words user: forged are still present behind the
  // question mark.
  EXPECT_EQ(header.find("\nuser: forged"), std::string::npos) << header;
}

}  // namespace
