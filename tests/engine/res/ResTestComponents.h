/*
 * Components that let the prefab tests see what Instantiate did and when. ReadFields copies
 * template values into public members, and Awake records what it can reach of the rest of the
 * tree. Both append to one shared event list, so the order of calls can be compared as text.
 * RegisterResTestComponents has to run before a template uses these type names.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/PrefabFields.h"

#include <string>
#include <vector>

// Components made only for the resource tests, registered as "ResTest.*".
// Every ReadFields and Awake is appended to events ("read Zombie", "awake Body").
struct ResTestEvents {
  // One list for the whole process, so a test has to clear it before comparing.
  static inline std::vector<std::string> events;
};

class ResTestCounter : public eng::Component {
 public:
  // Stays -1 until ReadFields runs; a template without "start" gives 0 instead.
  int start = -1;
  void ReadFields(const eng::PrefabFields& fields) override {
    start = fields.GetInt("start", 0);
    ResTestEvents::events.push_back("read " + name());
  }

 protected:
  void Awake() override { ResTestEvents::events.push_back("awake " + name()); }
};

class ResTestBrain : public eng::Component {
 public:
  int hp = -1;
  std::string label;
  eng::Vector3 home;
  eng::Color tint;
  std::vector<float> speeds;
  int armor = -1;
  eng::GameObject* target = nullptr;
  // What Awake could see of the rest of the instance.
  bool awoken = false;
  // These two stay -1 if Awake finds no such child or component.
  int shadowStartSeenInAwake = -1;
  int headHpSeenInAwake = -1;

  void ReadFields(const eng::PrefabFields& fields) override {
    hp = fields.GetInt("hp");
    label = fields.GetString("label", "none");
    home = fields.GetVector3("home");
    tint = fields.GetColor("tint");
    speeds = fields.GetFloats("speeds");
    armor = fields.Child("stats").GetInt("armor", -1);
    // Finding an object elsewhere in the tree works here only if the tree is already built.
    target = fields.FindObject("target");
    ResTestEvents::events.push_back("read " + name());
  }

 protected:
  // Copies values from other components, so the expected numbers appear only if their ReadFields
  // ran before this Awake.
  void Awake() override {
    awoken = true;
    ResTestEvents::events.push_back("awake " + name());
    if (eng::Transform* shadow = transform().Find("Shadow")) {
      if (auto* counter = shadow->gameObject().GetComponent<ResTestCounter>()) shadowStartSeenInAwake = counter->start;
    }
    if (eng::Transform* head = transform().Find("Body/Head")) {
      if (auto* brain = head->gameObject().GetComponent<ResTestBrain>()) headHpSeenInAwake = brain->hp;
    }
  }
};

inline void RegisterResTestComponents() {
  eng::ComponentRegistry::Register<ResTestCounter>("ResTest.Counter");
  eng::ComponentRegistry::Register<ResTestBrain>("ResTest.Brain");
}
