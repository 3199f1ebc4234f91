#pragma once

#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/ui/dialogs/GardenDialogMediator.h"
#include "game/ui/dialogs/WorkshopDialogMediator.h"
#include "tests/game/ui/InventoryUiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

// What the workshop and garden interface puts on the bus, in arrival order:
// "m7", "m8", "m11", "m43", "m44", "m60:<id>", "m5:<text>", "m6:<text>".
class WorkshopBus {
 public:
  WorkshopBus();
  ~WorkshopBus();
  WorkshopBus(const WorkshopBus&) = delete;
  WorkshopBus& operator=(const WorkshopBus&) = delete;

  const std::vector<std::string>& seen() const { return mSeen; }
  int Count(const std::string& entry) const;
  // Index of the first entry, -1 when absent.
  int IndexOf(const std::string& entry) const;
  void Clear() { mSeen.clear(); }

 private:
  struct Plain {
    std::string name;
    std::vector<std::string>* seen;
    void On() { seen->push_back(name); }
  };
  void OnCombine(const std::string& id) { mSeen.push_back("m60:" + id); }
  void OnFly(const std::string& text) { mSeen.push_back("m5:" + text); }
  void OnDelayed(const std::string& text, float delay);

  std::vector<std::string> mSeen;
  std::vector<std::unique_ptr<Plain>> mPlain;
};

// The inventory scene with the fixture workshop table, the workshop
// components, both workshop mediators listening and a statistics recorder.
class WorkshopUiTest : public InventoryUiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static GameVo& game();
  // Frames of 1/60 s until seconds of real time have passed.
  static void StepSeconds(double seconds);
  // The statistics events sent so far: name, then its pairs.
  struct Event {
    std::string name;
    GameRunServices::Pairs data;
  };
  static std::vector<Event>& events();

  WorkshopDialogMediator mWorkshopMediator;
  GardenDialogMediator mGardenMediator;
};

}  // namespace ui_test
