/*
 * Pins which mediators the game registers and in which order. The factories are registered, each
 * is called once, and the types of the objects made are compared with a fixed list.
 */
#include "game/GameMediators.h"

#include "game/data/rules/GameNPCHandler.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/scenes/flow/GamePlayerDiedHandler.h"
#include "game/scenes/flow/GameScenLogicMediator.h"
#include "game/ui/dialogs/BagDialogMediator.h"
#include "game/ui/dialogs/ChoiceHeroDialogMediator.h"
#include "game/ui/dialogs/ChoiceSkillDialogMediator.h"
#include "game/ui/dialogs/ChoiceToolsDialogMediator.h"
#include "game/ui/dialogs/GardenDialogMediator.h"
#include "game/ui/dialogs/ItemSwitchDialogMediator.h"
#include "game/ui/dialogs/ShopDialogMediator.h"
#include "game/ui/dialogs/TreasureBoxListDialogMediator.h"
#include "game/ui/dialogs/WorkshopDialogMediator.h"
#include "tests/game/framework/FrameworkTest.h"

#include <typeindex>
#include <vector>

namespace {

using GameMediatorsTest = FrameworkTest;

TEST_F(GameMediatorsTest, CompositionRootListsTheTwelveMediatorsInBootOrder) {
  RegisterGameMediatorFactories();
  // The order is part of the check, so a mediator that is added, removed or moved in the
  // registration needs the same change here.
  const std::vector<std::type_index> expected{
      typeid(BagDialogMediator),         typeid(WorkshopDialogMediator),    typeid(GardenDialogMediator),
      typeid(ItemSwitchDialogMediator),  typeid(GameScenLogicMediator),     typeid(GamePlayerDiedHandler),
      typeid(TreasureBoxListDialogMediator), typeid(ChoiceToolsDialogMediator), typeid(GameNPCHandler),
      typeid(ShopDialogMediator),        typeid(ChoiceHeroDialogMediator),  typeid(ChoiceSkillDialogMediator),
  };
  std::vector<std::type_index> made;
  for (const auto& factory : QuillframeInitHelper::GetMediatorFactories()) {
    auto mediator = factory();
    // Checked first, because the next line dereferences the result.
    ASSERT_NE(mediator, nullptr);
    // Applied to the object, typeid gives the class really made, not the base type that the
    // factories share.
    made.emplace_back(typeid(*mediator));
  }
  EXPECT_EQ(made, expected);
}

}  // namespace
