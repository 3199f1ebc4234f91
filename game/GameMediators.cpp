/*
 * Builds the ordered list of mediator factories and passes it to QuillframeInitHelper. No mediator
 * is created here: the list holds function pointers, one per mediator type, which the framework
 * calls later. List order carries meaning, so moving an entry changes which mediator sees a shared
 * event first.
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

#include <memory>

namespace {

// Gives each mediator type a factory with the same signature, so that different types fit in one
// list. T must derive from QFMediatorBasic and be default constructible, or the instantiation does
// not compile.
template <class T>
std::unique_ptr<QFMediatorBasic> Make() {
  return std::make_unique<T>();
}

}  // namespace

void RegisterGameMediatorFactories() {
  // Two mediators listening to one event are called in this order.
  QuillframeInitHelper::SetMediatorFactories({
      Make<BagDialogMediator>,
      Make<WorkshopDialogMediator>,
      Make<GardenDialogMediator>,
      Make<ItemSwitchDialogMediator>,
      Make<GameScenLogicMediator>,
      Make<GamePlayerDiedHandler>,
      Make<TreasureBoxListDialogMediator>,
      Make<ChoiceToolsDialogMediator>,
      Make<GameNPCHandler>,
      Make<ShopDialogMediator>,
      Make<ChoiceHeroDialogMediator>,
      Make<ChoiceSkillDialogMediator>,
  });
}
