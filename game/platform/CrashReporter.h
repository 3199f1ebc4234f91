#pragma once

#include <array>
#include <csignal>
#include <filesystem>
#include <string>

// The desktop crash reporter. Once started (Init), a fatal signal writes one
// report file, persistentDataPath()/"crash-reports"/"crash-<UTC start
// time>-<pid>.txt": the channel, the version, the user id masked as in logs
// (MaskedId), the reporter's application id, the start time and the pid,
// then, after EnableExceptionHandler, the message of an unhandled exception,
// and last the signal. The process then dies of the same signal with its
// default action, as it would have without the reporter.
//
// The report text is formatted when the reporter starts and whenever its
// fields change, into one of two fixed buffers that the signal handler picks
// by an atomic index; the handler itself only opens, writes and closes the
// file, which is async-signal-safe. It runs on an alternate signal stack
// when the thread has none, so a stack overflow is reported too.
//
// Under AddressSanitizer: the reporter's handlers replace the sanitizer's
// for SIGSEGV, SIGBUS and SIGFPE (its reports for those are lost while the
// reporter runs); SIGABRT and SIGILL are not the sanitizer's.
class CrashReporter {
 public:
  static constexpr const char* REPORT_FOLDER = "crash-reports";
  static constexpr std::array<int, 5> FATAL_SIGNALS = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

  static CrashReporter& instance();
  // Tests: puts back the signal actions, the terminate handler and the
  // alternate stack found at the start, and forgets everything.
  static void ResetForTests();

  // On: the report also goes to standard error.
  void SetDebugMode(bool isDebug);
  // userId is kept only masked. startDelaySeconds is recorded; the desktop
  // reporter catches crashes from Init on.
  void SetDefaults(const std::string& channel, const std::string& version, const std::string& userId,
                   double startDelaySeconds);
  // The first call installs the signal handlers and fixes the report file;
  // later calls only take the current fields into the report.
  void Init(const std::string& appId);
  // Unhandled exceptions (std::terminate) are reported with their message,
  // as a SIGABRT. Once.
  void EnableExceptionHandler();

  bool IsStarted() const { return mIsStarted; }
  bool IsCatchingExceptions() const { return mIsCatchingExceptions; }
  // "" before Init.
  const std::filesystem::path& reportFile() const { return mReportFile; }
  // The report as it stands, without the signal line (tests).
  std::string ReportHeader() const;

  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

 private:
  CrashReporter() = default;
  void Publish();

  std::string mChannel;
  std::string mVersion;
  std::string mMaskedUser;
  std::string mAppId;
  double mStartDelaySeconds = 0.0;
  std::string mStartedAt;  // UTC, fixed by the first Init
  bool mIsDebug = false;
  bool mIsStarted = false;
  bool mIsCatchingExceptions = false;
  std::filesystem::path mReportFile;
};
