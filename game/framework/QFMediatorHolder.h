#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <memory>
#include <vector>

// Owns the mediators for the life of the framework facade and has them add
// their listeners again after every wipe of the bus, in registration order.
class QFMediatorHolder {
 public:
  QFMediatorHolder() = default;
  QFMediatorHolder(const QFMediatorHolder&) = delete;
  QFMediatorHolder& operator=(const QFMediatorHolder&) = delete;

  // Appends the mediator, then calls its RegisterEvent. Returns it (null for null).
  QFMediatorBasic* Registor(std::unique_ptr<QFMediatorBasic> mediator);
  // RegisterEvent on every mediator, in list order.
  void ReRegistorAllEvent();

  const std::vector<std::unique_ptr<QFMediatorBasic>>& GetAllSubMediatorList() const { return mAllSubMediatorList; }

 private:
  std::vector<std::unique_ptr<QFMediatorBasic>> mAllSubMediatorList;
};
