#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Text;
}

// The version label: application version, channel and configuration state,
// e.g. "0.1.0(G) Config OK". Written each time its object becomes active, so
// it belongs among the objects shown once the language tables are in.
class VersionTF : public eng::Component {
 public:
  static constexpr const char* GOOGLE_CHANNEL = "Google";
  static constexpr const char* GOOGLE_CHANNEL_LABEL = "G";

  // The label's text for a version, channel name and configuration text.
  static std::string Compose(const std::string& version, const std::string& channelName,
                             const std::string& configText);

  // Writes the label in the current language.
  void Refresh();

 protected:
  void OnEnable() override;

 private:
  eng::Handle<eng::Text> mTF;
};
