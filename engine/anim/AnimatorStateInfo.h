#pragma once

#include <string>
#include <string_view>

namespace eng {

// What an animator is playing, as handed to state behaviours and read by game code and tests.
struct AnimatorStateInfo {
  std::string name;       // the state's name in its controller
  int nameHash = 0;       // Animator::StringToHash(name)
  // Seconds played divided by the clip length: 0.5 is half way, 2.25 a quarter
  // into the third loop. A clip that does not loop keeps counting past 1.
  float normalizedTime = 0.0f;
  float length = 0.0f;    // seconds of the state's clip
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace eng
