/*
 * Awake stores the component in a handle that instance() reads back.
 */
#include "game/devtools/FillVoMangerWithFakeData.h"

namespace {
eng::Handle<FillVoMangerWithFakeData> gInstance;
}  // namespace

FillVoMangerWithFakeData* FillVoMangerWithFakeData::instance() { return gInstance.get(); }

void FillVoMangerWithFakeData::Awake() { gInstance = this; }
