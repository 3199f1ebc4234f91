/*
 * Loads assets by path and shares them from a map whose references keep them alive. Current picks
 * the cache: the installed accessor's, or a local static one made on first use.
 */
#include "game/framework/QFResource.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

std::shared_ptr<eng::Asset> QFResource::GetAsset(std::string_view path, const eng::AssetKind& kind) {
  // A hit ignores kind; the cast in GetRes is what notices a mismatch.
  if (auto it = mCacheDic.find(path); it != mCacheDic.end()) return it->second;
  std::shared_ptr<eng::Asset> asset = eng::Resources::Load(path, kind);
  if (!asset) {
    eng::Log::Error("Can't load res in Resource folder with path: " + std::string(path));
    return nullptr;
  }
  mCacheDic.emplace(std::string(path), asset);
  return asset;
}

void QFResource::ThrowKindMismatch(std::string_view path, const eng::Asset& cached, const char* wanted) {
  throw ResKindException("Res with path " + std::string(path) + " is a " + cached.kind() + ", not a " + wanted);
}

QFResource& QFResource::Current() {
  if (mCurrentAccessor) return mCurrentAccessor();
  static QFResource own;
  return own;
}

void QFResource::SetCurrentAccessor(QFResource& (*accessor)()) { mCurrentAccessor = accessor; }
