#pragma once

#include <string>

// The story's day dialogues on the world map: at most one per opening of the
// map, each once per run, the first due in table order (017 comes before 018).
class BigMapDialogueInitHelper {
 public:
  struct Row {
    int day;
    const char* metaID;
  };
  static const Row ROWS[6];

  // True when a dialogue was shown; never while a boss introduction plays.
  static bool TryToShowDialogue();
  static bool DoTryShowDialuge(int day, const std::string& metaID);

  BigMapDialogueInitHelper() = delete;
};
