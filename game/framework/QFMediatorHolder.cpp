#include "game/framework/QFMediatorHolder.h"

#include <utility>

QFMediatorBasic* QFMediatorHolder::Registor(std::unique_ptr<QFMediatorBasic> mediator) {
  if (!mediator) return nullptr;
  QFMediatorBasic* raw = mediator.get();
  mAllSubMediatorList.push_back(std::move(mediator));
  raw->RegisterEvent();
  return raw;
}

void QFMediatorHolder::ReRegistorAllEvent() {
  // By index up to the count at the start: a mediator registered meanwhile
  // has already had its RegisterEvent from Registor.
  const size_t count = mAllSubMediatorList.size();
  for (size_t i = 0; i < count; ++i) mAllSubMediatorList[i]->RegisterEvent();
}
