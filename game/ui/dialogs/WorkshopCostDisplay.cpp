/*
 * Turns costs into texts, icons and a button state, reading what the player holds from the player
 * record and changing nothing in it. Show runs the whole sequence for a dialog, while the recipe
 * cells call the parts themselves because they add a hunger test and a cost percent. Without a
 * player record each amount held is 0. The readers give null for an absent key and the setters
 * ignore null, so a template may leave fields out.
 */
#include "game/ui/dialogs/WorkshopCostDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/items/ItemIcon.h"

#include <cmath>
#include <cstdio>

std::string WorkshopCostDisplay::HoursText(int seconds) {
  const float hours = static_cast<float>(seconds) / 3600.0f;
  char buffer[32];
  // The general form drops trailing zeros, so 5400 seconds print as "1.5". No int input leads to
  // an exponent: 1 second prints as "0.0002777778", and the largest int is below 600000 hours. The
  // buffer has ample room for both.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(hours));
  return buffer;
}

std::string WorkshopCostDisplay::TimeText(int seconds) {
  return HoursText(seconds) + " " + QuillframeFacade::I18N().GetText("Common_Hour");
}

std::string WorkshopCostDisplay::EnergyText(int energyCost, bool closeTag) {
  const std::string cost = std::to_string(energyCost);
  // Equal energy is enough: a cost of 5 gives "-5" at energy 5, and the red form at energy 4.
  if (CurrentEnergy() < energyCost) return "<color=red>-" + cost + (closeTag ? "</color>" : "");
  return "-" + cost;
}

bool WorkshopCostDisplay::ShowItemCosts(const std::vector<MetaCombineInfo>& costs, const IconArray& slots,
                                        float percent) {
  // An empty cost list therefore counts as affordable.
  bool enough = true;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ItemIcon* icon = slots[i].get();
    if (i >= costs.size()) {
      // The slots may still show a previous recipe with more costs, so the unused ones are hidden
      // each time.
      if (icon) icon->gameObject().SetActive(false);
      continue;
    }
    // Rounded up, so a reduced cost keeps its fraction as a whole item: 0.5 x 3 = 1.5 needs 2.
    // WorkshopDialogMediator charges crafts by the same formula; change both together, or the
    // shown need and the amount taken will differ.
    const int need = static_cast<int>(std::ceil(percent * static_cast<float>(costs[i].num)));
    const int have = BagCount(costs[i].metaID);
    // Tested before the icon check, so a cost whose icon is missing still counts.
    enough = enough && have >= need;
    if (!icon) continue;
    icon->gameObject().SetActive(true);
    ItemIcon::DisplayAsItemCostIcon(icon, costs[i].metaID, have, need);
  }
  return enough;
}

bool WorkshopCostDisplay::Show(const std::vector<MetaCombineInfo>& costs, int timeCost, int energyCost,
                               eng::Text* timeTF, eng::Text* energyTF, const IconArray& slots, eng::Button* button) {
  SetText(timeTF, TimeText(timeCost));
  // No percent is passed, so the full item numbers apply here.
  const bool enough = ShowItemCosts(costs, slots);
  SetText(energyTF, EnergyText(energyCost, false));
  const bool canPay = enough && CurrentEnergy() >= energyCost;
  SetInteractable(button, canPay);
  return canPay;
}

int WorkshopCostDisplay::CurrentEnergy() {
  const auto& player = VoManger::instance().playerVo;
  return player ? player->property.currentEnergy : 0;
}

int WorkshopCostDisplay::CurrentHungry() {
  const auto& player = VoManger::instance().playerVo;
  return player ? player->property.currentHungry : 0;
}

int WorkshopCostDisplay::BagCount(const std::string& metaID) {
  const auto& player = VoManger::instance().playerVo;
  return player ? player->GetBagNoDurabilityItemNumByMetaID(metaID) : 0;
}

eng::Text* WorkshopCostDisplay::ReadText(const eng::PrefabFields& fields, const char* key) {
  return fields.Has(key) ? fields.FindComponent<eng::Text>(key, "Text") : nullptr;
}

eng::Button* WorkshopCostDisplay::ReadButton(const eng::PrefabFields& fields, const char* key) {
  return fields.Has(key) ? fields.FindComponent<eng::Button>(key, "Button") : nullptr;
}

eng::Image* WorkshopCostDisplay::ReadImage(const eng::PrefabFields& fields, const char* key) {
  return fields.Has(key) ? fields.FindComponent<eng::Image>(key, "Image") : nullptr;
}

eng::GameObject* WorkshopCostDisplay::ReadObject(const eng::PrefabFields& fields, const char* key) {
  return fields.Has(key) ? fields.FindObject(key) : nullptr;
}

WorkshopCostDisplay::IconArray WorkshopCostDisplay::ReadIcons(const eng::Component& owner,
                                                              const eng::PrefabFields& fields, const char* key) {
  IconArray icons;
  for (const std::string& path : fields.GetStrings(key)) {
    eng::Transform* found = owner.transform().Find(path);
    ItemIcon* icon = found ? found->gameObject().GetComponent<ItemIcon>() : nullptr;
    if (!icon) eng::Log::Error(fields.context() + ": no ItemIcon at \"" + path + "\" for " + key);
    // Added even when null, so that the slots keep the template's order and cost i still meets
    // slot i.
    icons.emplace_back(icon);
  }
  return icons;
}

void WorkshopCostDisplay::SetText(eng::Text* target, const std::string& text) {
  if (target) target->SetText(text);
}

void WorkshopCostDisplay::SetActive(eng::GameObject* target, bool active) {
  if (target) target->SetActive(active);
}

// Switches the whole object that carries the text, not just the text component.
void WorkshopCostDisplay::SetActive(eng::Text* target, bool active) {
  if (target) target->gameObject().SetActive(active);
}

void WorkshopCostDisplay::SetInteractable(eng::Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}
