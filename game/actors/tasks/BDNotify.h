#pragma once

#include <any>
#include <span>
#include <string_view>

// Broadcasts a tree event's name on the framework's bus with 0 to 3
// plain-object arguments. A listener of another signature is a mistake in an
// asset: it is logged as an error and the tree goes on (the bus's exception
// does not reach the tree). False when nothing was delivered for that reason.
bool BroadcastTreeEventOnBus(std::string_view name, std::span<const std::any> args);
