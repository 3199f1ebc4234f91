#pragma once

#include <functional>
#include <memory>

namespace eng {
class GameObject;
}
class ActorVo;

// What the world map asks of other layers: the advert facade's start (the
// platform layer), handing a map boss's record to the zombie holder of the
// boss created in a scene (the actors' ZombieObjectHolder::ReCreateByVo), and
// the save. The composition root installs them; a service left out does
// nothing, except the save, which then calls VoManger::Save.
struct WorldMapServices {
  std::function<void()> initializeAdverts;
  // True when the object carried a zombie holder that took the record.
  std::function<bool(eng::GameObject& bossObject, const std::shared_ptr<ActorVo>& bossVo)> reCreateBossByVo;
  std::function<void()> save;

  static void Install(WorldMapServices services);
  static const WorldMapServices& Get();
  // The installed save, else VoManger::Save.
  static void Save();

 private:
  static WorldMapServices& Slot();
};
