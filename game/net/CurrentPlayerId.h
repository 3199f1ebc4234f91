#pragma once

#include <string>

// AppVo.playerID of the account record at this moment, "" when there is no
// account record. Every request that names the player reads it here.
std::string CurrentPlayerId();
