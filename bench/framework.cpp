// Framework costs: the event bus and the tile path finder.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFPathFind.h"
#include "game/framework/QFPathFindBasic.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures the event bus and the tile path finder independently. This class is the listener in
// both bus benchmarks: one broadcasts directly to many of them, the other queues requests and
// steps the runtime to have them delivered. The path finder asks WorldMapEngine about single
// tiles, which it answers from a grid of walls filled in its constructor.
class Counter {
 public:
  void OnInt(int value) { total += value; }
  void OnNone() { ++calls; }
  long total = 0;
  long calls = 0;
};

class HostComponent : public eng::Component {};

void BM_BroadcastTo100Listeners(benchmark::State& state) {
  QFNotification bus;
  // Sized before the listeners register and not resized later, because the bus is given the
  // address of each element.
  std::vector<Counter> listeners(100);
  for (Counter& listener : listeners) bus.AddListener("m23", &listener, &Counter::OnInt);
  for (auto _ : state) bus.Broadcast("m23", 1);
  benchmark::DoNotOptimize(listeners.front().total);
  // Counts deliveries rather than broadcasts: each broadcast reaches 100 listeners.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BroadcastTo100Listeners);

// 1000 deferred requests for one name in a frame, then the frame ends: one delivery.
void BM_LaterBroadcastCoalescing(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  auto* host = eng::GameObject::Create("QuillframeHolder")->AddComponent<HostComponent>();
  QFNotification bus(host);
  Counter listener;
  bus.AddListener("m38", &listener, &Counter::OnNone);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) bus.LaterBroadcast("m38");
    eng::Runtime::instance().Step(1.0 / 60.0);
  }
  // Each iteration queues 1000 requests and steps one frame, so the total must equal the
  // iterations. A higher count would mean that requests were not merged, a lower one that a frame
  // delivered nothing.
  if (listener.calls != static_cast<long>(state.iterations())) state.SkipWithError("not one delivery per frame");
  eng::Runtime::Reset();
}
BENCHMARK(BM_LaterBroadcastCoalescing);

// The world map's engine: 30 by 20 tiles, score = distance to the end x 100.
class WorldMapEngine : public QFPathFindBasic {
 public:
  explicit WorldMapEngine(bool withWalls) {
    mWalls.assign(kWidth * kHeight, false);
    if (withWalls) {
      // The first wall leaves a gap at rows 16 to 19 and the second at rows 0 to 3, so a path
      // between the corners has to cross the map's height to pass both.
      for (int y = 0; y < 16; ++y) mWalls[y * kWidth + 10] = true;
      for (int y = 4; y < kHeight; ++y) mWalls[y * kWidth + 20] = true;
    }
  }
  void GetTileProperty(int tileX, int tileY, const QFPathFindNode&, const QFPathFindNode& end, bool& isWalkable,
                       int& score) override {
    isWalkable = isTileWalkable(tileX, tileY);
    // The factor keeps two decimals in the integer score: from (0, 0) to (29, 19) the distance is
    // about 34.67 and the score 3466.
    score = static_cast<int>(std::hypot(tileX - end.x, tileY - end.y) * 100.0);
  }
  bool isTileWalkable(int tileX, int tileY) override {
    // Must come before the lookup, since the grid is one flat row-major array: tile (30, 0) would
    // otherwise read index 30, which is tile (0, 1).
    if (tileX < 0 || tileY < 0 || tileX >= kWidth || tileY >= kHeight) return false;
    return !mWalls[tileY * kWidth + tileX];
  }
  TILE_SERACH_TYPE GetTileSerachType() override { return TILE_SERACH_TYPE::EIGHT_DIRECTION; }

 private:
  static constexpr int kWidth = 30;
  static constexpr int kHeight = 20;
  std::vector<bool> mWalls;
};

void BM_PathFindWorldMapCornerToCorner(benchmark::State& state) {
  WorldMapEngine engine(state.range(0) != 0);
  for (auto _ : state) {
    QFPathFindResult result = QFPathFind::FindPath(0, 0, 29, 19, &engine);
    if (!result.isHavePath) state.SkipWithError("no path");
    benchmark::DoNotOptimize(result.paths.data());
  }
}
// 0 runs on the open map and 1 with both walls.
BENCHMARK(BM_PathFindWorldMapCornerToCorner)->ArgName("walls")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
