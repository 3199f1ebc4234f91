/*
 * Draws a building kind's room style or floor plan by weight, using sums that Prepare must store
 * first, and returns pointers into the row's own lists.
 */
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaWeightedPick.h"

namespace {

int32_t StyleWeight(const MetaSceneGenerateRoomStyleType& style) { return style.weight; }
int32_t TemplateWeight(const MetaSceneGenerateBuildingTemplateInfo& info) { return info.weight; }

}  // namespace

void MetaSceneGenerateBuildingInfo::Prepare() {
  // While a sum is 0, r is fixed at 1 instead of being drawn across the weights, so this must
  // follow any change to the lists.
  mRoomStyleWeightSum = MetaWeightedPick::SumOf(roomStyleList, StyleWeight);
  mBuildingTemplateWeightSum = MetaWeightedPick::SumOf(buildingTemplateList, TemplateWeight);
}

const std::string* MetaSceneGenerateBuildingInfo::GetRandomStyleKey() const {
  // Weights 3, 0, 2 sum to 5: r from 1 to 3 gives index 0, r of 4 or 5 gives index 2.
  const int index = MetaWeightedPick::PickIndex(roomStyleList, mRoomStyleWeightSum, StyleWeight);
  if (index < 0) {
    eng::Log::Error("Can't get random style key with building ID: " + ID);
    return nullptr;
  }
  return &roomStyleList[static_cast<std::size_t>(index)].key;
}

const MetaSceneGenerateBuildingTemplateInfo* MetaSceneGenerateBuildingInfo::GetRandomBuildingTemplate() const {
  const int index = MetaWeightedPick::PickIndex(buildingTemplateList, mBuildingTemplateWeightSum, TemplateWeight);
  if (index < 0) {
    eng::Log::Error("Can't get random building template with building ID: " + ID);
    return nullptr;
  }
  return &buildingTemplateList[static_cast<std::size_t>(index)];
}
