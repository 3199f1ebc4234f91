/*
 * Gives the crash reporter its channel, version and player id first, then starts it with the
 * application id from the settings and turns on its exception handler.
 */
#include "game/platform/CrashReporterInitHelper.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/platform/CrashReporter.h"

#include <string>

void CrashReporterInitHelper::TryToInitCrashReporter() {
  CrashReporter& reporter = CrashReporter::instance();
  reporter.SetDebugMode(false);
  const std::shared_ptr<AppVo>& appVo = VoManger::instance().appVo;
  reporter.SetDefaults(GlobalConfig::CHANNEL_ID(), eng::Application::version(), appVo ? appVo->playerID : "", 0.0);

  const std::string appId = eng::Settings::GetString(SETTING_APP_ID);
  // An empty id passes without a warning. One of nine characters is warned about, yet it still
  // goes to Init unchanged.
  if (!appId.empty() && appId.size() != APP_ID_LENGTH) {
    eng::Log::Warning("Setting \"" + std::string(SETTING_APP_ID) + "\" is not a ten-character id");
  }
  reporter.Init(appId);
  reporter.EnableExceptionHandler();
}
