/*
 * Finds, loads and caches assets by resource path. Load checks the path, looks in the cache, then
 * searches the folder for files with that name and lets the asset kind pick by extension and do
 * the parsing. LoadAll lists a folder and sends the names through Load, and async requests wait in
 * ResourceLoader until its OnInput runs the same Load. The cache shares ownership with callers,
 * and the unload methods use the reference count to tell what is still in use. There is no locking
 * around the shared state.
 */
#include "engine/res/Resources.h"

#include "engine/app/Application.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/res/Prefab.h"
#include "engine/res/ResourcePath.h"
#include "engine/res/TextAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace eng {

// Finishes LoadAsync requests in the input slot of the frame after they were made.
class ResourceLoader final : public FrameSystem {
 public:
  // First in the input slot, so requests made by later input systems wait a frame.
  int order() const override { return -1000; }

  void Add(std::shared_ptr<ResourceRequestBase> request) { mPending.push_back(std::move(request)); }

  void OnInput() override {
    // Requests made from a completion callback wait for the next frame.
    std::vector<std::shared_ptr<ResourceRequestBase>> batch;
    // Swapping also keeps the loop valid: a callback that adds a request grows mPending, not the
    // vector being walked.
    batch.swap(mPending);
    for (auto& request : batch) {
      // Caught per request, so an exception from one load or its callback does not keep the rest
      // of the batch from running.
      try {
        request->Complete();
      } catch (const std::exception& e) {
        Log::Error(fmt::format("Resources: async load of \"{}\" failed: {}", request->path(), e.what()));
      }
    }
  }

 private:
  std::vector<std::shared_ptr<ResourceRequestBase>> mPending;
};

// The asset and the done flag are set before OnCompleted, so the callback already sees isDone()
// true and the final asset, which is null after a failed load.
void ResourceRequestBase::Complete() {
  mAsset = Resources::Load(mPath, *mKind);
  mDone = true;
  OnCompleted();
}

namespace {

struct ResourcesState {
  // Unset means the default folder under the application's content path; see root().
  std::optional<fs::path> root;
  // Keyed by path alone, so a path holds one asset of one kind at a time.
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
  // Kinds DescribeFile can name in an error. Others join through RegisterKind when they are first
  // loaded.
  std::vector<const AssetKind*> kinds{&AssetKindOf<TextAsset>(), &AssetKindOf<Prefab>()};
};

ProcessResetHook gProcessReset(&Resources::Reset);

// Reach the state through here only: it is built on first use, and the reset hook is armed
// whenever it is touched.
ResourcesState& State() {
  static ResourcesState state;
  gProcessReset.Arm();
  return state;
}

std::string LowerExtension(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

// Regular files in folder whose name without extension is name, sorted.
std::vector<fs::path> FilesNamed(const fs::path& folder, std::string_view name) {
  std::vector<fs::path> out;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // A folder that is missing or cannot be opened counts as having no files; the caller decides
  // what to log.
  if (ec) return out;
  for (const auto& entry : it) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    if (entry.path().stem().string() == name) out.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting makes Load pick the same file on each run when several
  // share a name.
  std::sort(out.begin(), out.end());
  return out;
}

std::string DescribeFile(const fs::path& file) {
  std::string ext = LowerExtension(file);
  for (const AssetKind* kind : State().kinds) {
    if (kind->accepts(ext)) return kind->kind;
  }
  // No known kind takes the extension, so the message shows the extension itself, or the file name
  // when there is none.
  return fmt::format("'{}' file", ext.empty() ? file.filename().string() : ext);
}

}  // namespace

fs::path Resources::root() {
  const auto& root = State().root;
  return root ? *root : Application::contentPath() / "Resources";
}

void Resources::SetRoot(fs::path root) { State().root = std::move(root); }

// Callers that still hold an asset keep it alive; only the cache's share is dropped. Registered
// kinds stay.
void Resources::Reset() {
  State().cache.clear();
  State().root.reset();
}

void Resources::RegisterKind(const AssetKind& kind) {
  auto& kinds = State().kinds;
  for (const AssetKind* known : kinds) {
    // The same name counts as the same kind even at another address. The list stores the pointer,
    // so a registered kind must stay alive.
    if (known == &kind || std::strcmp(known->kind, kind.kind) == 0) return;
  }
  kinds.push_back(&kind);
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, const AssetKind& kind) {
  auto key = ResourcePath::Check(path);
  if (!key) return nullptr;
  RegisterKind(kind);

  auto& cache = State().cache;
  if (auto it = cache.find(*key); it != cache.end()) {
    // This check is what lets ResourceRequest cast its asset with static_pointer_cast: an asset of
    // another kind cached under the path is never returned.
    if (kind.isInstance(*it->second)) return it->second;
    Log::Error(fmt::format("Resources: \"{}\" is a {}, not a {}", *key, it->second->kind(), kind.kind));
    return nullptr;
  }

  std::vector<fs::path> files = FilesNamed(ResourcePath::OnDisk(root(), ResourcePath::Folder(*key)), ResourcePath::Name(*key));
  if (files.empty()) {
    Log::Warning(fmt::format("Resources: no {} at \"{}\"", kind.kind, *key));
    return nullptr;
  }
  for (const fs::path& file : files) {
    // Files of other kinds may share the name. With "Zombie.png" beside "Zombie.prefab", a Prefab
    // load skips the first and takes the second.
    if (!kind.accepts(LowerExtension(file))) continue;
    std::shared_ptr<Asset> asset = kind.load(file, *key);
    // A failed load ends the search without trying another file. Nothing is cached, so the next
    // call reads the file again.
    if (!asset) return nullptr;
    asset->SetResourcePath(*key);
    cache.emplace(*key, asset);
    return asset;
  }
  // Files with this name exist, but the kind accepts none of them; the first in sorted order is
  // named in the message.
  Log::Error(fmt::format("Resources: \"{}\" is a {}, not a {}", *key, DescribeFile(files.front()), kind.kind));
  return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, const AssetKind& kind) {
  std::vector<std::shared_ptr<Asset>> out;
  auto checked = ResourcePath::CheckFolder(folder);
  if (!checked) return out;

  fs::path onDisk = ResourcePath::OnDisk(root(), *checked);
  std::error_code ec;
  fs::directory_iterator it(onDisk, ec);
  if (ec) {
    Log::Warning(fmt::format("Resources: no folder \"{}\"", *checked));
    return out;
  }
  std::vector<std::string> names;
  // Subfolders are not entered, since only regular files directly in the folder pass the test
  // below.
  for (const auto& entry : it) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || !kind.accepts(LowerExtension(entry.path()))) continue;
    std::string name = entry.path().stem().string();
    // IsValid instead of Check, so a file whose name cannot be a resource path is skipped without
    // an error.
    if (ResourcePath::IsValid(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  // Two accepted files can share a stem, and Load would return the same asset for both. unique
  // only removes neighbours, so the sort must come first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const std::string& name : names) {
    // Goes through Load so that cached assets are reused. One that fails to load is left out, and
    // the result may be shorter than the list of names.
    if (auto asset = Load(ResourcePath::Join(*checked, name), kind)) out.push_back(std::move(asset));
  }
  return out;
}

bool Resources::Exists(std::string_view path) {
  auto key = ResourcePath::Check(path);
  if (!key) return false;
  if (State().cache.count(*key) != 0) return true;
  // A file with any extension counts, so true does not promise that a load of a given kind will
  // succeed.
  return !FilesNamed(ResourcePath::OnDisk(root(), ResourcePath::Folder(*key)), ResourcePath::Name(*key)).empty();
}

int Resources::UnloadUnusedAssets() {
  int dropped = 0;
  auto& cache = State().cache;
  for (auto it = cache.begin(); it != cache.end();) {
    // A count of 1 means the cache is the only owner. An asset also held by another cached asset
    // is kept, and may only become free for a later call once that owner is gone.
    if (it->second.use_count() == 1) {
      it = cache.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

bool Resources::UnloadUnused(std::string_view path) {
  auto key = ResourcePath::Check(path);
  if (!key) return false;
  auto& cache = State().cache;
  auto it = cache.find(*key);
  // False covers both an asset that was not cached and one that is still in use.
  if (it == cache.end() || it->second.use_count() != 1) return false;
  cache.erase(it);
  return true;
}

int Resources::cachedCount() { return static_cast<int>(State().cache.size()); }

bool Resources::ReadFile(const fs::path& file, std::string& out) {
  // Binary mode keeps the bytes as they are; text mode would translate line endings on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(fmt::format("Resources: cannot open {}", file.string()));
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // An empty file sets the fail bit on buffer, not on in, so it passes here and gives an empty
  // string and true. out is left untouched on failure.
  if (in.bad()) {
    Log::Error(fmt::format("Resources: cannot read {}", file.string()));
    return false;
  }
  out = std::move(buffer).str();
  return true;
}

void Resources::Enqueue(std::shared_ptr<ResourceRequestBase> request) {
  Runtime::instance().GetSystem<ResourceLoader>().Add(std::move(request));
}

}  // namespace eng
