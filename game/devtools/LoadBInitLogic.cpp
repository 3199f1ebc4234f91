/*
 * Writes one log line on every update of the component.
 */
#include "game/devtools/LoadBInitLogic.h"

#include "engine/core/Log.h"

void LoadBInitLogic::Update() { eng::Log::Info("LoadB Scene Update Called"); }
