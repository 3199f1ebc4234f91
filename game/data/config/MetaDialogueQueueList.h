#pragma once

#include <string>

// One line of a talk.
class MetaDialogueQueueList {
 public:
  std::string side;  // "l": the left speaker talks; any other value: the right one
  std::string msg;  // language-table key of the line
};
