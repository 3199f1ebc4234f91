#include "engine/core/LayerMask.h"
#include "engine/core/ProcessReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/config/GlobalConfig.h"
#include "game/scenes/flow/GameLayers.h"

#include <gtest/gtest.h>

namespace {

class GameLayersTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }
};

// The layers the templates name resolve, and two actors never block each
// other while a wall still stops them.
TEST_F(GameLayersTest, NamesTheLayersAndLetsActorsPassThroughEachOther) {
  GameLayers::Register();
  EXPECT_EQ(eng::LayerMask::NameToLayer(GlobalConfig::LAYER_ACTOR), GameLayers::ACTOR);
  EXPECT_EQ(eng::LayerMask::NameToLayer(GlobalConfig::LAYER_SPECIAL), GameLayers::SPECIAL);
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(GameLayers::ACTOR, GameLayers::ACTOR));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(GameLayers::ACTOR, GameLayers::STATIC_PHYSIC_BLOCK));
}

}  // namespace
