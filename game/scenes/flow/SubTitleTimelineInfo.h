#pragma once

#include <string>

// One subtitle of the opening film: shown from startTime to endTime seconds
// of the film, both ends included; msgKey is its language key.
struct SubTitleTimelineInfo {
  float startTime = 0.0f;
  float endTime = 0.0f;
  std::string msgKey;
};
