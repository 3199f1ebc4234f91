#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ItemVo;
class MapVo;

// What the data root asks of the layers above the records: the player rules'
// recomputation of the stat maxima (handed to PlayerVo's hooks when the root
// is made), the new run's map (world map), its start event (statistics), its
// report to the server, and whether an advert is ready. The composition root
// installs them; a service left out does nothing (no recomputation, no map
// rows, no event, the run starts at once, no advert).
struct GameRunServices {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  using ItemVoList = std::vector<std::shared_ptr<ItemVo>>;

  std::function<void()> recalcuatePlayerBasicProperty;
  std::function<MapVo(int xMapNum, int yMapNum)> generateMapVo;
  std::function<void(const std::string& eventName, const Pairs& data)> customEvent;
  std::function<void(const ItemVoList& takeItemVoList, std::function<void()> finishCallback)> onGameStart;
  std::function<bool()> isHaveAD;

  static void Install(GameRunServices services);
  static const GameRunServices& Get();

 private:
  static GameRunServices& Slot();
};
