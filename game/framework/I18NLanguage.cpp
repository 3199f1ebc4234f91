/*
 * Keeps the current language in one function-local static, which starts as DEFAULT_LANGUAGE and is
 * put back to it by a process-reset hook.
 */
#include "game/framework/I18NLanguage.h"

#include "engine/core/ProcessReset.h"

#include <utility>

namespace {

std::string& Storage() {
  static std::string language = I18NLanguage::DEFAULT_LANGUAGE;
  static eng::ProcessResetHook processReset([] { Storage() = I18NLanguage::DEFAULT_LANGUAGE; });
  processReset.Arm();
  return language;
}

}  // namespace

const std::string& I18NLanguage::Current() { return Storage(); }

void I18NLanguage::Set(std::string code) { Storage() = std::move(code); }

