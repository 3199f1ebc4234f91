#pragma once

#include "game/data/records/ItemVo.h"
#include "game/ui/dialogs/BagDialogMediator.h"
#include "game/ui/dialogs/ItemSwitchDialogMediator.h"
#include "tests/game/ui/UiDialogTest.h"

#include <memory>
#include <string>
#include <vector>

class PlayerVo;

namespace ui_test {

// What the inventory events put on the bus, in arrival order: "m42",
// "m41", "m38", "m40", "m45", "m67", "m4:<text>", "m5:<text>", "m6:<text>@<delay>".
class InventoryBus {
 public:
  InventoryBus();
  ~InventoryBus();
  InventoryBus(const InventoryBus&) = delete;
  InventoryBus& operator=(const InventoryBus&) = delete;

  const std::vector<std::string>& seen() const { return mSeen; }
  int Count(const std::string& entry) const;
  void Clear() { mSeen.clear(); }

 private:
  struct Plain {
    std::string name;
    std::vector<std::string>* seen;
    void On() { seen->push_back(name); }
  };
  void OnError(const std::string& text) { mSeen.push_back("m4:" + text); }
  void OnFly(const std::string& text) { mSeen.push_back("m5:" + text); }
  void OnDelayed(const std::string& text, float delay);

  std::vector<std::string> mSeen;
  std::vector<std::unique_ptr<Plain>> mPlain;
};

// The dialog scene of UiDialogTest with the shipped item and skill tables,
// a drop table of the fixtures, a fresh run whose player has the default
// maxima, and the two inventory mediators listening.
class InventoryUiTest : public UiDialogTest {
 protected:
  void SetUp() override;

  static PlayerVo& player();
  // A stack put straight into the bag, without events; durability 0 means the row's.
  static std::shared_ptr<ItemVo> PutInBag(const std::string& metaID, int num, int durability = 0);
  static std::shared_ptr<ItemVo> NewStack(const std::string& metaID, int num);
  // Ends the frame, delivering what was deferred.
  static void EndFrame();

  BagDialogMediator mBagMediator;
  ItemSwitchDialogMediator mSwitchMediator;
};

}  // namespace ui_test
