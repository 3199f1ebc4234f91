#pragma once

#include <string>
#include <vector>

// Plain test records (not part of the save).
struct TestSaveSubFile {
  int index = 0;
  std::string value1;

  std::string ToString() const;
};

struct TestSaveFile {
  int index = 0;
  std::vector<TestSaveSubFile> subFileList;
  int v1 = 0;
  std::string v2;
  int v3 = 0;
  float v4 = 0.0f;
  std::string v5;

  std::string ToString() const;
};
