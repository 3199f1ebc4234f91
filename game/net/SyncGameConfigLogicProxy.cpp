/*
 * Drives the start-up configuration sync as a chain of callbacks: the version reply gives the
 * bundle address, the bundle manager is initialized with it, the config bundle is requested, and
 * its JSON texts fill the tables. Each step starts the next one and holds a shared_ptr to this
 * object. Failures from the manifest onwards meet in ShowSyncError, whose dialog leads back to
 * DoStartSync, so a retry reuses the address already received. A flag shared by the whole process
 * ends the chain early once the tables are in.
 */
#include "game/net/SyncGameConfigLogicProxy.h"

#include "engine/app/Application.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFABManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view JSON_EXTENSION = ".json";

}  // namespace

// The constructor is protected, which std::make_shared can't reach, hence the plain new. Handing
// out only a shared_ptr matters: the steps call shared_from_this, which throws std::bad_weak_ptr
// on an object no shared_ptr owns.
std::shared_ptr<SyncGameConfigLogicProxy> SyncGameConfigLogicProxy::Create() {
  return std::shared_ptr<SyncGameConfigLogicProxy>(new SyncGameConfigLogicProxy());
}

SyncGameConfigLogicProxy::SyncGameConfigLogicProxy() = default;

SyncGameConfigLogicProxy::~SyncGameConfigLogicProxy() = default;

QFI18NManger::TextTable SyncGameConfigLogicProxy::DefaultI18N() {
  return {{GameHttpRequestProxy::NETWORK_ERROR_TEXT_KEY, DEFAULT_ERROR_07_TEXT},
          {"Button_Retry", DEFAULT_BUTTON_RETRY_TEXT}};
}

void SyncGameConfigLogicProxy::SetDefaultI18N() {
  const QFI18NManger::TextTable table = DefaultI18N();
  QuillframeFacade::I18N().SetTextDic(table, GlobalConfig::I18N_ZH);
  QuillframeFacade::I18N().SetTextDic(table, GlobalConfig::I18N_EN);
}

void SyncGameConfigLogicProxy::StartSync(FinishCallback finishCallback) {
  if (mIsAlreadyInit) {
    if (finishCallback) finishCallback();
    return;
  }
  // Kept in a member rather than passed along the chain, so that it survives a failed round and a
  // later successful retry still runs it.
  mFinishCallback = std::move(finishCallback);
  // Has to come before the request: ShowSyncError looks its message up in the text tables, and the
  // real language tables arrive only with the bundle this chain is about to fetch.
  SetDefaultI18N();

  const std::string version = eng::Application::version();
  const std::string channel = GlobalConfig::CHANNEL_ID();
  eng::Log::Info("Application.version is: " + version);
  eng::Log::Info(fmt::format("Start send request to server to get url, channelID:{0}, platform:{1} version:{2}",
                             channel, GlobalConfig::DEVICE_PLATFORM, version));

  pb::GameConfigVersionRequest request;
  request.set_channel(channel);
  request.set_platform(GlobalConfig::DEVICE_PLATFORM);
  request.set_version(version);
  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, true);
  proxy->SendRequest<pb::GameConfigVersionResponse>(
      GameCommandId::GAME_CONFIG_VERSION, request,
      [self = shared_from_this()](const pb::GameConfigVersionResponse& reply) { self->OnReceiveConfigURL(reply); });
}

void SyncGameConfigLogicProxy::OnReceiveConfigURL(const pb::GameConfigVersionResponse& reply) {
  // Stored before DoStartSync, which reads it, and kept for the retry button, which doesn't ask
  // the server again.
  URL = reply.version();
  eng::Log::Info("Config URL is : " + URL);
  DoStartSync();
}

void SyncGameConfigLogicProxy::DoStartSync() {
  // A retry clicked after another run has already loaded the tables ends here, before the busy
  // icon is shown; this run's finish callback isn't called then.
  if (mIsAlreadyInit) return;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
  // The fetcher keeps its callbacks, and with them this object, until it is set up again.
  QFABManger::instance().Initialize(
      URL, [self = shared_from_this()] { self->OnABMangerInitComplete(); },
      [self = shared_from_this()] { self->OnABMangerInitInError(); });
  eng::Log::Info("DoStartSync : " + URL);
}

void SyncGameConfigLogicProxy::OnABMangerInitComplete() {
  QFABManger::instance().GetAB(
      CONFIG_AB_NAME,
      [self = shared_from_this()](QFABManger::ABPtr bundle) { self->OnReceiveConfigAB(std::move(bundle)); },
      [self = shared_from_this()] { self->ShowSyncError(std::string("the bundle ") + CONFIG_AB_NAME + " did not arrive"); });
}

void SyncGameConfigLogicProxy::OnABMangerInitInError() { ShowSyncError("the server manifest did not load"); }

void SyncGameConfigLogicProxy::OnClickRetryBtn() { DoStartSync(); }

void SyncGameConfigLogicProxy::OnReceiveConfigAB(std::shared_ptr<const eng::AssetBundle> bundle) {
  // Must be set before DoInitAllConfigFile, since GetJson reads from this member. A retry replaces
  // the bundle of the failed round.
  mConfigAB = std::move(bundle);
  if (std::optional<std::string> error = DoInitAllConfigFile()) {
    ShowSyncError(*error);
    return;
  }
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  // Set before the finish callback runs, so code started from it already sees IsAlreadyInit() as
  // true, and a nested StartSync completes at once instead of fetching again.
  mIsAlreadyInit = true;
  // Constructed once per process however many proxies get here; the lambda captures nothing
  // because the flag is static.
  static eng::ProcessResetHook processReset([] { mIsAlreadyInit = false; });
  processReset.Arm();
  // Moved out and cleared first, so the member no longer holds what the callback captured and the
  // callback can't run a second time from here.
  FinishCallback finish = std::move(mFinishCallback);
  mFinishCallback = nullptr;
  // The tables are loaded by now, so an exception from the callback is only logged: it neither
  // clears the flag nor brings up the retry dialog, and it doesn't travel into the bundle manager
  // that called us.
  try {
    if (finish) finish();
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("QFABManger.instance.GetAB: ") + e.what());
  } catch (...) {
    eng::Log::Error("QFABManger.instance.GetAB: unknown exception");
  }
}

std::optional<std::string> SyncGameConfigLogicProxy::DoInitAllConfigFile() {
  // The loader asks for file names ("ItemConfig.json"); GetJson takes the table name.
  const MetaConfigLoader::TextSource source = [this](const std::string& fileName) -> std::optional<std::string> {
    std::string_view name = fileName;
    // GetJson appends the extension itself. "ItemConfig.json" becomes "ItemConfig" here and
    // "ItemConfig.json" again there; without the cut the lookup would be for
    // "ItemConfig.json.json". A name without the extension passes unchanged.
    if (name.ends_with(JSON_EXTENSION)) name.remove_suffix(JSON_EXTENSION.size());
    return GetJson(std::string(name));
  };
  // An error returns before the language step, so both languages still have their previous texts
  // when the dialog is built.
  if (std::optional<std::string> error = MetaConfigLoader::LoadTables(source)) return error;
  return InitI18N();
}

std::optional<std::string> SyncGameConfigLogicProxy::InitI18N() {
  if (auto error = DoInitLanguage(MetaConfigLoader::LANGUAGE_ZH_CN_ASSET, GlobalConfig::I18N_ZH)) return error;
  return DoInitLanguage(MetaConfigLoader::LANGUAGE_EN_US_ASSET, GlobalConfig::I18N_EN);
}

std::optional<std::string> SyncGameConfigLogicProxy::DoInitLanguage(const std::string& jsonName,
                                                                     const std::string& languageKey) {
  const std::optional<std::string> text = GetJson(jsonName);
  if (!text) return "missing configuration asset " + jsonName + std::string(JSON_EXTENSION);
  std::string error;
  // The parser's message goes out through the second argument; it is prefixed with the asset name
  // below so that the log tells which language failed.
  std::optional<MetaConfigLoader::TextTable> table = MetaConfigLoader::ReadLanguageTable(*text, &error);
  if (!table) return jsonName + ": " + error;
  // The whole table of the language: the fallback texts are replaced, not merged.
  QuillframeFacade::I18N().SetTextDic(*table, languageKey);
  return std::nullopt;
}

std::optional<std::string> SyncGameConfigLogicProxy::GetJson(const std::string& name) const {
  // With no bundle every lookup reports a missing text, the same answer the callers already handle
  // for an absent asset.
  if (!mConfigAB) return std::nullopt;
  return mConfigAB->Text(name + std::string(JSON_EXTENSION));
}

void SyncGameConfigLogicProxy::ShowSyncError(const std::string& why) {
  eng::Log::Error("Configuration sync failed: " + why);
  // Sent before the dialog manager is looked up, so the busy icon is taken down even where no
  // dialog can be shown.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  // The error code is the only argument, for the placeholder {0}: with ERROR_SYNC_AB it is the
  // string "-102".
  const std::string text = RuleText::FormatIndexed(
      QuillframeFacade::I18N().GetText(GameHttpRequestProxy::NETWORK_ERROR_TEXT_KEY), {std::to_string(ERROR_SYNC_AB)});
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) {
    eng::Log::Error("Configuration sync: no dialog manager in this scene to offer the retry");
    return;
  }
  // The button's action owns this object, which keeps the address and the pending finish callback
  // alive while the dialog waits for the player.
  GameHttpRequestProxy::RetryAction retry = [self = shared_from_this()] { self->OnClickRetryBtn(); };
  dialogs->PopDialog(GameHttpRequestProxy::NETWORK_ERROR_DIALOG, text, std::move(retry));
}
