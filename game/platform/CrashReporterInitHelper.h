#pragma once

// Starts the crash reporter once the player is known, so that every report
// carries the channel, the version and the player's id (masked). The
// start-up chain calls it after the login on every run; the reporter starts
// once and later calls only bring its fields up to date.
class CrashReporterInitHelper {
 public:
  // Setting "crashReporterAppId": the reporter's ten-character application id.
  static constexpr const char* SETTING_APP_ID = "crashReporterAppId";
  static constexpr unsigned APP_ID_LENGTH = 10;

  static void TryToInitCrashReporter();

  CrashReporterInitHelper() = delete;
};
