#pragma once

#include "engine/core/Component.h"

// An empty test script.
class SaveFileLogic : public eng::Component {};
