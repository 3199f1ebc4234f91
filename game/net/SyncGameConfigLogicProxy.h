#pragma once

#include "game/framework/QFI18NManger.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class AssetBundle;
}
namespace pb {
class GameConfigVersionResponse;
}

// The start-up configuration sync: asks the game server where the asset
// bundles lie (command 1019), sets the bundle fetcher up there, fetches
// "gameconfigs" and fills every configuration table from it, then the "ZH_CN"
// and "EN_US" language tables. Until those arrive, both languages hold a
// fallback table with the texts the retry dialog needs.
//
//   SyncGameConfigLogicProxy::Create()->StartSync([this] { StartLogin(); });
//
// Made per run of the start-up chain; its pending callbacks keep it alive.
// The tables are loaded once per process. The completion runs only after
// success; every failure after the location reply (no manifest, no bundle,
// a table that does not load) hides the busy icon and offers the retry
// dialog with ERROR_SYNC_AB, whose button sets the fetcher up again.
class SyncGameConfigLogicProxy : public std::enable_shared_from_this<SyncGameConfigLogicProxy> {
 public:
  using FinishCallback = std::function<void()>;

  static constexpr int ERROR_SYNC_AB = -102;
  static constexpr const char* CONFIG_AB_NAME = "gameconfigs";
  static constexpr const char* DEFAULT_ERROR_07_TEXT = "无法连接到服务器\n请检查网络是否通畅后重试.\n错误码:{0}";
  static constexpr const char* DEFAULT_BUTTON_RETRY_TEXT = "重试";

  static std::shared_ptr<SyncGameConfigLogicProxy> Create();
  // The configuration and language tables were loaded in this process.
  static bool IsAlreadyInit() { return mIsAlreadyInit; }
  // The fallback table, installed as the whole table of both languages.
  static QFI18NManger::TextTable DefaultI18N();
  static void SetDefaultI18N();

  virtual ~SyncGameConfigLogicProxy();
  SyncGameConfigLogicProxy(const SyncGameConfigLogicProxy&) = delete;
  SyncGameConfigLogicProxy& operator=(const SyncGameConfigLogicProxy&) = delete;

  // Once loaded in this process, runs finishCallback at once and does nothing else.
  void StartSync(FinishCallback finishCallback);

  void OnReceiveConfigURL(const pb::GameConfigVersionResponse& reply);
  void DoStartSync();
  void OnABMangerInitComplete();
  void OnABMangerInitInError();
  void OnClickRetryBtn();
  // Loads the tables, then the language tables; the first failure is
  // returned (and nothing after it is loaded).
  std::optional<std::string> DoInitAllConfigFile();
  std::optional<std::string> InitI18N();
  std::optional<std::string> DoInitLanguage(const std::string& jsonName, const std::string& languageKey);
  // The text of the asset jsonName + ".json" of the loaded bundle.
  virtual std::optional<std::string> GetJson(const std::string& name) const;

  // Base address of the asset bundles, from the reply of command 1019.
  std::string URL;

 protected:
  SyncGameConfigLogicProxy();

 private:
  void OnReceiveConfigAB(std::shared_ptr<const eng::AssetBundle> bundle);
  // Hides the busy icon and offers the retry of DoStartSync.
  void ShowSyncError(const std::string& why);

  static inline bool mIsAlreadyInit = false;

  FinishCallback mFinishCallback;
  std::shared_ptr<const eng::AssetBundle> mConfigAB;
};
