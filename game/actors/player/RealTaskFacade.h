#pragma once

#include <memory>
#include <string_view>
#include <vector>

class RealTaskActionBase;

// The registry of wrapped tree actions, made on first use: the player's
// attack, then the player's aim.
class RealTaskFacade {
 public:
  static RealTaskFacade& instance();

  // The first action with that id; null with an error line when none.
  RealTaskActionBase* GetAction(std::string_view id) const;

 private:
  RealTaskFacade();
  std::vector<std::unique_ptr<RealTaskActionBase>> mAllActionList;
};
