// Save store costs: a process derives one key, for the first file it reads
// or writes; later saves reuse its salt. Goal: save + load of a 1 MB entry
// well under 100 ms.
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A fresh folder under the system's temporary folder, removed with the object.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-bench-save-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    mPath = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
  }
  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

// JSON-looking text of about the given size.
std::string SaveText(size_t bytes) {
  std::string text = "{\"c\":{\"a\":1},\"b\":[";
  while (text.size() + 64 < bytes) text += "{\"a\":\"item-0042\",\"b\":17,\"c\":0.75,\"d\":true},";
  text += "{}]}";
  return text;
}

eng::SaveStore MakeStore(const BenchFolder& folder) {
  return eng::SaveStore({.passPhrase = "q7#Vt2!mZr9$Lw4&Hc8@x", .folder = folder.path()});
}

void BM_SaveThenLoad1MB(benchmark::State& state) {
  BenchFolder folder;
  eng::SaveStore store = MakeStore(folder);
  const std::string text = SaveText(1 << 20);
  for (auto _ : state) {
    if (!store.Save("save", text)) state.SkipWithError("save failed");
    auto loaded = store.Load("save");
    if (!loaded || loaded->size() != text.size()) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()) * 2);
}
BENCHMARK(BM_SaveThenLoad1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first read of a process: the key for the file's salt is not cached yet.
void BM_LoadAtStartUp1MB(benchmark::State& state) {
  BenchFolder folder;
  eng::SaveStore store = MakeStore(folder);
  if (!store.Save("save", SaveText(1 << 20))) state.SkipWithError("save failed");
  for (auto _ : state) {
    eng::SaveStore::ResetForTests();
    benchmark::DoNotOptimize(store.Load("save"));
  }
}
BENCHMARK(BM_LoadAtStartUp1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadCached1MB(benchmark::State& state) {
  BenchFolder folder;
  eng::SaveStore store = MakeStore(folder);
  if (!store.Save("save", SaveText(1 << 20))) state.SkipWithError("save failed");
  for (auto _ : state) benchmark::DoNotOptimize(store.Load("save"));
}
BENCHMARK(BM_LoadCached1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Key derivation alone: sealing a few bytes with no key cached.
void BM_KeyDerivation(benchmark::State& state) {
  std::string sealed;
  for (auto _ : state) {
    eng::SaveStore::ResetForTests();
    if (!eng::SaveCipher::Seal("x", "q7#Vt2!mZr9$Lw4&Hc8@x", eng::SaveCipher::DEFAULT_ITERATIONS, sealed)) {
      state.SkipWithError("seal failed");
    }
    benchmark::DoNotOptimize(sealed);
  }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
