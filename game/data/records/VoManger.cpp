#include "game/data/records/VoManger.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/storage/SaveStore.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/RecordsParser.h"
#include "game/data/records/VoSaveWrap.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

std::unique_ptr<VoManger>& Slot() {
  static std::unique_ptr<VoManger> instance;
  return instance;
}

eng::SaveStore Store() {
  eng::SaveStoreSettings settings;
  settings.fileName = VoManger::SAVE_FILE_NAME;
  settings.passPhrase = VoManger::GetEncryptionKey();
  return eng::SaveStore(std::move(settings));
}

// The owner of the file on disk: nothing for no file or one that does not read.
std::optional<VoSaveWrap> ReadWrap(const eng::SaveStore& store, eng::StorageStatus* status) {
  std::optional<std::string> text = store.Load(VoManger::SAVE_DATA_KEY_NAME, status);
  if (!text) return std::nullopt;
  std::optional<VoSaveWrap> wrap = VoSaveWrap::FromStored(*text);
  if (!wrap && status) *status = eng::StorageStatus::Fail(eng::StorageError::Corrupt, "the save entry is not a save");
  return wrap;
}

// Moves a file that does not read out of the way of the next save and names
// where it went.
std::string KeepAside(eng::SaveStore& store) {
  if (std::optional<std::filesystem::path> aside = store.QuarantineCorrupt()) return aside->filename().string();
  // The store reads it, but what it holds is not a save: copy it aside ourselves.
  const std::filesystem::path file = store.path();
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = file;
    target += ".unreadable-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) continue;
    std::filesystem::copy_file(file, target, ec);
    if (!ec) return target.filename().string();
    break;
  }
  return "nowhere (copy failed)";
}

}  // namespace

VoManger::VoManger()
    : gameVo(std::make_shared<GameVo>()),
      mapVo(std::make_shared<MapVo>()),
      appVo(std::make_shared<AppVo>()),
      playerVo(std::make_shared<PlayerVo>()),
      blackBoard(std::make_shared<BlackBoardVo>()) {}

VoManger::~VoManger() = default;

VoManger& VoManger::instance() {
  if (!Slot()) {
    Slot().reset(new VoManger());
    Slot()->InstallRecordHooks();
    static eng::ProcessResetHook processReset(&VoManger::ResetInstance);
    processReset.Arm();
  }
  return *Slot();
}

void VoManger::ResetInstance() {
  Slot().reset();
  IS_ALREADY_INIT = false;
  PlayerVo::ResetHooksForTests();
  GardenVo::ResetHooksForTests();
}

void VoManger::InstallRecordHooks() {
  // The records below the root reach the current run through these.
  PlayerVo::Hooks hooks;
  hooks.currentPlayerVo = [] { return Slot() ? Slot()->playerVo.get() : nullptr; };
  hooks.runClockSecond = [] { return Slot() ? Slot()->gameVo->date.secondFromStart : 0; };
  hooks.recalcuatePlayerBasicProperty = GameRunServices::Get().recalcuatePlayerBasicProperty;
  PlayerVo::SetHooks(std::move(hooks));
  GardenVo::SetRunClockSecondHook([] { return Slot() ? Slot()->gameVo->date.secondFromStart : 0; });
}

std::string VoManger::GetEncryptionKey() {
  std::string phrase = eng::Settings::GetString(SETTING_PASS_PHRASE, DEFAULT_PASS_PHRASE);
  if (phrase.empty()) return DEFAULT_PASS_PHRASE;
  return phrase;
}

IJsonSerializable::Json VoManger::RootObject(Json app, Json game, Json map, Json player) {
  Json json = RecordJson::NewObject(4);
  json[KEY_APP_VO] = std::move(app);
  json[KEY_GAME_VO] = std::move(game);
  json[KEY_MAP_VO] = std::move(map);
  json[KEY_PLAYER_VO] = std::move(player);
  return json;
}

IJsonSerializable::Json VoManger::ToJsonObject() const {
  return RootObject(appVo->ToJsonObject(), gameVo->ToJsonObject(), mapVo->ToJsonObject(), playerVo->ToJsonObject());
}

void VoManger::FromJsonObject(const Json& json) {
  if (!json.is_object()) return;
  auto read = [&json](const char* key, IJsonSerializable& record) {
    auto it = json.find(key);
    if (it != json.end() && it->is_object()) record.FromJsonObject(*it);
  };
  read(KEY_APP_VO, *appVo);
  read(KEY_GAME_VO, *gameVo);
  read(KEY_MAP_VO, *mapVo);
  read(KEY_PLAYER_VO, *playerVo);
}

void VoManger::LoadOrInitNew() {
  if (IS_ALREADY_INIT) return;
  IS_ALREADY_INIT = true;

  eng::SaveStore store = Store();
  eng::StorageStatus status;
  std::optional<VoSaveWrap> wrap = ReadWrap(store, &status);
  if (!wrap) {
    if (status.error == eng::StorageError::Corrupt) {
      // Kept aside, never silently replaced by the next save.
      const std::string aside = KeepAside(store);
      eng::Log::Error("Save file does not read (" + status.message + "); kept as " + aside + ", starting fresh");
    } else if (status.error != eng::StorageError::NotFound) {
      eng::Log::Error("Save file cannot be read: " + status.message);
    }
    return;
  }

  const std::string playerId = GlobalConfig::PLAYER_ID();
  if (playerId.empty() || wrap->playerID != playerId) return;  // another account's save stays on disk

  std::optional<Json> root = RecordsParser::Parse(wrap->json);
  if (!root || !root->is_object()) {
    const std::string aside = KeepAside(store);
    eng::Log::Error("Save records do not read; kept as " + aside + ", starting fresh");
    return;
  }
  instance().FromJsonObject(*root);
  RecordsParser::Release(*root);
}

void VoManger::Save() {
  const std::string playerID = GlobalConfig::PLAYER_ID();
  eng::SaveStore store = Store();
  if (playerID.empty()) {
    // A save nobody can claim must not replace one that belongs to a player.
    eng::StorageStatus status;
    std::optional<VoSaveWrap> existing = ReadWrap(store, &status);
    if (existing && !existing->playerID.empty()) {
      eng::Log::Warning("Save skipped: no player is logged in and the file belongs to one");
      return;
    }
  }
  // The records are taken now: the small ones as JSON, the map, which grows
  // with every building visited, as a copy, written out on the save writer
  // with the text, the compression and the file, in order (logged there if
  // they fail).
  struct Taken {
    Json app;
    Json game;
    Json player;
    std::unique_ptr<const MapVo> map;
  };
  auto taken = std::make_shared<Taken>(
      Taken{appVo->ToJsonObject(), gameVo->ToJsonObject(), playerVo->ToJsonObject(), mapVo->Clone()});
  const eng::StorageStatus status = store.SaveAsync(SAVE_DATA_KEY_NAME, [taken, playerID] {
    VoSaveWrap wrap;
    wrap.version = VoSaveWrap::VERSION;
    // A text that is not UTF-8 is written with replacement characters rather
    // than failing the whole save.
    wrap.json = RootObject(std::move(taken->app), std::move(taken->game), taken->map->ToJsonObject(),
                           std::move(taken->player))
                    .dump(-1, ' ', false, Json::error_handler_t::replace);
    wrap.playerID = playerID;
    return wrap.ToStored();
  }, [](const eng::StorageStatus& written) {
    if (!written) eng::Log::Error("Save failed: " + written.message);
  });
  if (!status.ok()) eng::Log::Error("Save failed: " + status.message);
}

void VoManger::FlushSaves() { eng::SaveStore::Flush(); }
