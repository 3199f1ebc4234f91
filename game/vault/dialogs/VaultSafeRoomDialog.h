#pragma once

#include "engine/core/Component.h"

// A scene component of the safe room with no behaviour of its own; no dialog
// name leads to it.
class VaultSafeRoomDialog : public eng::Component {};
