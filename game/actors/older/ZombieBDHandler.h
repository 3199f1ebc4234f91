#pragma once

#include "engine/bt/EventTable.h"

#include <memory>
#include <vector>

class HitInfoData;
class ZombieFacade;

// Carries out the older zombie tree's attack (one reused hit of the row's
// attack value, never critical) and alert requests.
class ZombieBDHandler {
 public:
  ZombieBDHandler() = default;
  ZombieBDHandler(const ZombieBDHandler&) = delete;
  ZombieBDHandler& operator=(const ZombieBDHandler&) = delete;
  ~ZombieBDHandler();

  void Initialize(ZombieFacade& zombie);
  void Dispose();

  const std::shared_ptr<HitInfoData>& hitInfo() const { return mHitInfo; }

 private:
  ZombieFacade* mZombie = nullptr;
  std::shared_ptr<HitInfoData> mHitInfo;
  std::vector<eng::bt::EventHandlerId> mHandlers;
};
