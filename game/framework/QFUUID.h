#pragma once

#include <memory>
#include <string>

// Identifiers: random GUID texts, and integer ids 1, 2, 3 ... per process.
class QFUUID {
 public:
  static QFUUID& instance();
  // Tests: forget the singleton, as in a new process.
  static void ResetInstance();

  // A new random GUID: 32 lower-case hexadecimal digits grouped 8-4-4-4-12.
  std::string GetGUID();
  std::string GetShortUID();
  // The next integer id of this process, from 1.
  int GetIntUID();
  // Moves the integer ids past uid, so that ids read back from a save are
  // never handed out again; never moves them back.
  void EnsureIntUIDAbove(int uid);
  // Starts the integer ids at a random point (0 to 9998); nothing calls it.
  void Initialize();

 private:
  QFUUID() = default;

  static std::unique_ptr<QFUUID> mInstance;

  int index = 0;
};
