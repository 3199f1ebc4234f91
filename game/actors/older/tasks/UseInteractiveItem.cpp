/*
 * Looks up the interactive component on the target and hands it the tree's object as the user,
 * once per update.
 */
#include "game/actors/older/tasks/UseInteractiveItem.h"

#include "game/actors/IInteractiveable.h"

namespace older {

eng::bt::TaskStatus UseInteractiveItem::OnUpdate() {
  eng::GameObject* object = target.Value().get();
  auto* item = object != nullptr ? object->GetComponent<IInteractiveable>() : nullptr;
  if (item == nullptr) return eng::bt::TaskStatus::Failure;
  item->Interactive(&gameObject());
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
