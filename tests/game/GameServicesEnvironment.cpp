// The game's programs install the data root's services at start-up
// (game/main.cpp); the game's test programs do the same before any test.
#include "game/GamePlatformServices.h"

#include <gtest/gtest.h>

namespace {

class GameServicesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { InstallGameRunServices(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GameServicesEnvironment);

}  // namespace
