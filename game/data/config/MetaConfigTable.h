#pragma once

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <memory>
#include <string>
#include <string_view>

// What every configuration table shares: one lazy instance, forgotten by a
// process reset, and an Initialize that fills it once. A table derives as
// `class T : public MetaConfigTable<T>`, keeps its constructor private with
// this base as a friend, and runs its own reading through LoadOnce.
template <class Table>
class MetaConfigTable {
 public:
  static Table& instance() {
    if (!sInstance) {
      sInstance.reset(new Table());
      sProcessReset.Arm();
    }
    return *sInstance;
  }
  // Forgets the table, as in a new process.
  static void ResetInstance() { sInstance.reset(); }

  MetaConfigTable(const MetaConfigTable&) = delete;
  MetaConfigTable& operator=(const MetaConfigTable&) = delete;

 protected:
  MetaConfigTable() = default;
  ~MetaConfigTable() = default;

  // Runs load the first time only; a later call is logged ("<tables> <verb>
  // already initialized") and ignored. A load that throws should fill nothing
  // (read aside, move in at the end): the table stays empty and may be tried again.
  template <class Load>
  void LoadOnce(std::string_view tables, Load&& load, std::string_view verb = "is") {
    if (mIsInitialized) {
      eng::Log::Error(std::string(tables) + " " + std::string(verb) +
                      " already initialized; the second Initialize is ignored");
      return;
    }
    load();
    mIsInitialized = true;
  }

 private:
  static inline std::unique_ptr<Table> sInstance;
  static inline eng::ProcessResetHook sProcessReset{&MetaConfigTable::ResetInstance};

  bool mIsInitialized = false;
};
