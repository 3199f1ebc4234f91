#pragma once

// The vote pop-up check of the map's opening: it shows nothing.
class BigMapAskForVotePopHelper {
 public:
  static bool TryToPopAskForVoteDialog() { return false; }

  BigMapAskForVotePopHelper() = delete;
};
