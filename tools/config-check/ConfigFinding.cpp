/*
 * Joins a finding's members into one line, without a trailing newline.
 */
#include "tools/config-check/ConfigFinding.h"

std::string ConfigFinding::ToLine() const {
  return "[" + category + "] " + table + " \"" + row + "\" " + field + ": " + message;
}
