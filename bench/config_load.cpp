// Configuration load at start-up: every table and both language tables from
// the packed "gameconfigs" bundle (the build's `bundles` step writes it to
// <build>/content/AssetBundles/Android/).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/framework/QFI18NManger.h"

namespace {

std::filesystem::path PackedBundle() {
  return eng::Application::contentPath() / "AssetBundles" / "Android" / "gameconfigs";
}

std::optional<eng::AssetBundle> ReadBundle(benchmark::State& state) {
  std::string error;
  auto bundle = eng::AssetBundle::FromFile(PackedBundle(), &error);
  if (!bundle) state.SkipWithError(("no packed bundle at " + PackedBundle().string() + ": " + error).c_str());
  return bundle;
}

int64_t BundleBytes(const eng::AssetBundle& bundle) {
  int64_t total = 0;
  for (const std::string& name : bundle.Names()) total += static_cast<int64_t>(bundle.Bytes(name)->size());
  return total;
}

// The start-up path: read the bundle file, fill every table, store both languages.
void BM_ConfigLoadFromPackedBundle(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  std::optional<eng::AssetBundle> probe = ReadBundle(state);
  if (!probe) return;
  const int64_t bytes = BundleBytes(*probe);
  MetaConfigLoader::ResetAllForTests();
  std::optional<QFI18NManger> i18n;
  for (auto _ : state) {
    i18n.emplace();
    const auto bundle = eng::AssetBundle::FromFile(PackedBundle());
    if (const auto error = MetaConfigLoader::LoadAll(MetaConfigLoader::FromBundle(*bundle), *i18n)) {
      state.SkipWithError(error->c_str());
      break;
    }
    benchmark::DoNotOptimize(&*i18n);
    // Emptying the tables stands for the next process; it is no part of the load.
    state.PauseTiming();
    MetaConfigLoader::ResetAllForTests();
    i18n.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  MetaConfigLoader::ResetAllForTests();
}
BENCHMARK(BM_ConfigLoadFromPackedBundle)->Unit(benchmark::kMillisecond);

// The tables alone, from a bundle already in memory: where the time goes.
void BM_ConfigLoadTablesOnly(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  const std::optional<eng::AssetBundle> bundle = ReadBundle(state);
  if (!bundle) return;
  const MetaConfigLoader::TextSource source = MetaConfigLoader::FromBundle(*bundle);
  MetaConfigLoader::ResetAllForTests();
  for (auto _ : state) {
    if (const auto error = MetaConfigLoader::LoadTables(source)) {
      state.SkipWithError(error->c_str());
      break;
    }
    state.PauseTiming();
    MetaConfigLoader::ResetAllForTests();
    state.ResumeTiming();
  }
  MetaConfigLoader::ResetAllForTests();
}
BENCHMARK(BM_ConfigLoadTablesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
