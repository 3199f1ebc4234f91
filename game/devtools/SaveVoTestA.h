#pragma once

#include <string>
#include <vector>

// A plain test record (not part of the save).
struct SaveVoTestA {
  std::vector<std::string> ids;
};
