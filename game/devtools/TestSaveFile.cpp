/*
 * Turns the two test records into text: the outer one prints its own fields, then appends its
 * sub-records in list order.
 */
#include "game/devtools/TestSaveFile.h"

#include <fmt/format.h>

std::string TestSaveSubFile::ToString() const {
  // The trailing newline separates consecutive entries.
  return fmt::format("TestSaveSubFile-> index: {0} value1 {1} \n", index, value1);
}

std::string TestSaveFile::ToString() const {
  std::string text = fmt::format("TestSaveSubFile-> index: {0} v1 {1}\nv2 {2}\nv3 {3}\nv4 {4}\nv5 {5}", index, v1, v2,
                                 v3, v4, v5);
  text += "\nsubFileList -->\n";
  for (const TestSaveSubFile& sub : subFileList) text += sub.ToString();
  return text;
}
