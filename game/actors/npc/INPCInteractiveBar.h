#pragma once

#include <memory>

class NPCActorVo;

// What an NPC asks of the button bar over it (a widget of the interface,
// found on the follow node's child "NpcBar"): set it up with the NPC's
// record, show it when the player taps the NPC.
class INPCInteractiveBar {
 public:
  static constexpr const char* NODE_NAME = "NpcBar";

  virtual ~INPCInteractiveBar() = default;
  virtual void Initialize(const std::shared_ptr<NPCActorVo>& vo) = 0;
  virtual void Show() = 0;
};
