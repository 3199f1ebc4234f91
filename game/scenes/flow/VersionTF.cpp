/*
 * Builds the version label and writes it to the Text on the same object. OnEnable and outside
 * callers both go through Refresh, which hands the current values to Compose.
 */
#include "game/scenes/flow/VersionTF.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QuillframeFacade.h"

std::string VersionTF::Compose(const std::string& version, const std::string& channelName,
                               const std::string& configText) {
  // Other channel names pass through unchanged: "Beta" would give "0.1.0(Beta) ...".
  const std::string channel = channelName == GOOGLE_CHANNEL ? GOOGLE_CHANNEL_LABEL : channelName;
  return version + "(" + channel + ") " + configText;
}

void VersionTF::OnEnable() { Refresh(); }

void VersionTF::Refresh() {
  // Looked up on demand, so Refresh also works when called before OnEnable.
  if (!mTF.get()) mTF = gameObject().GetComponent<eng::Text>();
  if (eng::Text* label = mTF.get()) {
    label->SetText(Compose(eng::Application::version(), GlobalConfig::CHANNEL_NAME(),
                           QuillframeFacade::I18N().GetText("Config_Version")));
  }
}
