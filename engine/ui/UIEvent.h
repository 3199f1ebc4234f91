#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// A list of callbacks a widget fires (a click, a value change). Listeners run
// in the order they were added; adding or removing listeners during a call
// takes effect from the next call. A listener that throws is logged and the
// others still run.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    const int id = mNextId++;
    mEntries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(mEntries, [id](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->removed = true;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (auto& e : mEntries) e->removed = true;
    mEntries.clear();
  }
  int listenerCount() const { return static_cast<int>(mEntries.size()); }

  void Invoke(Args... args) const {
    const auto entries = mEntries;  // a copy: listeners may change the list
    for (const auto& e : entries) {
      if (e->removed) continue;
      try {
        e->listener(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("Interface callback failed: ") + ex.what());
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> mEntries;
  int mNextId = 1;
};

}  // namespace eng
