#pragma once

#include "engine/bt/FieldCodec.h"
#include "engine/bt/FieldReader.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/ActorCommand.h"

#include <memory>
#include <string>
#include <vector>

class HitInfoData;

// Tree variable types of the older actors.
using ActorCommandPtr = std::shared_ptr<ActorCommand>;
using ActorCommandStack = std::vector<ActorCommandPtr>;  // top at the back
using HitInfoDataList = std::vector<std::shared_ptr<HitInfoData>>;

namespace older {
// Variable names shared by the older trees and their handlers.
inline constexpr const char* VAR_COMMAND_STACK = "commandStack";
inline constexpr const char* VAR_CURRENT_COMMAND = "currentCommand";
inline constexpr const char* VAR_NEW_COMMAND_TRIGGER = "newCommandArriveTrigger";
inline constexpr const char* VAR_VO = "vo";
inline constexpr const char* VAR_BEATEN_TRIGGER = "playBeatenEffectTrigger";
inline constexpr const char* VAR_AIM_TARGET = "aimTarget";

// Registers the variable types above with the tree runtime.
void RegisterTreeTypes();
}  // namespace older

// In a tree asset the attributes are an object of the fields by name
// ({"attackRange": 1.2, "originalFaceTo": 1}); missing ones keep their default.
template <>
struct eng::bt::FieldCodec<ActorAttributeData> {
  static bool Read(const FieldReader& r, ActorAttributeData& out, std::string& error);
};
