#pragma once

#include "engine/core/Handle.h"
#include "game/data/config/MetaCombineInfo.h"

#include <string>
#include <vector>

namespace eng {
class Button;
class Component;
class GameObject;
class Image;
class PrefabFields;
class Text;
}  // namespace eng
class ItemIcon;

// The price display shared by the workshop, repair and garden dialogs and
// the recipe cells: the time in hours, one item icon per cost slot (have /
// need, red when short), the energy cost and whether the action button may
// be pressed. Also reads the fields these dialogs share from a template.
class WorkshopCostDisplay {
 public:
  using IconArray = std::vector<eng::Handle<ItemIcon>>;

  // Hours of a duration of game seconds in general form, at most 7
  // significant digits: 1800 gives "0.5", 7200 "2", 1200 "0.3333333".
  static std::string HoursText(int seconds);
  // HoursText + " " + the text of "Common_Hour".
  static std::string TimeText(int seconds);
  // "-" + cost, or "<color=red>-" + cost (+ "</color>" when closed) while
  // the current energy is below it.
  static std::string EnergyText(int energyCost, bool closeTag);

  // Shows cost i in slot i with need = ceiling(percent x num); further slots
  // are hidden, entries beyond the last slot are neither shown nor tested.
  // True when every shown entry is held in full.
  static bool ShowItemCosts(const std::vector<MetaCombineInfo>& costs, const IconArray& slots, float percent = 1.0f);
  // The whole price of a level row or a crop: time, slots, energy; the
  // button is interactable exactly when the player can pay. Returns that.
  static bool Show(const std::vector<MetaCombineInfo>& costs, int timeCost, int energyCost, eng::Text* timeTF,
                   eng::Text* energyTF, const IconArray& slots, eng::Button* button);

  static int CurrentEnergy();
  static int CurrentHungry();
  static int BagCount(const std::string& metaID);

  // Template readers; each gives none when the key is absent.
  static eng::Text* ReadText(const eng::PrefabFields& fields, const char* key);
  static eng::Button* ReadButton(const eng::PrefabFields& fields, const char* key);
  static eng::Image* ReadImage(const eng::PrefabFields& fields, const char* key);
  static eng::GameObject* ReadObject(const eng::PrefabFields& fields, const char* key);
  // Paths below owner's object, each with an ItemIcon; a missing one is logged.
  static IconArray ReadIcons(const eng::Component& owner, const eng::PrefabFields& fields, const char* key);

  static void SetText(eng::Text* target, const std::string& text);
  static void SetActive(eng::GameObject* target, bool active);
  static void SetActive(eng::Text* target, bool active);
  static void SetInteractable(eng::Button* button, bool interactable);

  WorkshopCostDisplay() = delete;
};
