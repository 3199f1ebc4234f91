#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <memory>
#include <string>

class AppVo;
class BlackBoardVo;
class GameVo;
class MapVo;
class PlayerVo;

// The root of all game state that outlives a scene, and its one encrypted
// save file, which belongs to one account.
class VoManger : public IJsonSerializable {
 public:
  static constexpr const char* KEY_GAME_VO = "a";
  static constexpr const char* KEY_MAP_VO = "b";
  static constexpr const char* KEY_APP_VO = "c";
  static constexpr const char* KEY_PLAYER_VO = "d";
  static constexpr const char* SAVE_DATA_KEY_NAME = "save";
  static constexpr const char* SAVE_FILE_NAME = "save.data";

  // Setting "savePassPhrase": 21 printable characters, the same for every
  // read and write of the file.
  static constexpr const char* SETTING_PASS_PHRASE = "savePassPhrase";
  static constexpr const char* DEFAULT_PASS_PHRASE = "zs-Save-4Rq8Wn2Tk6Yp9";

  // True once the save was read or a new run made in this process.
  static inline bool IS_ALREADY_INIT = false;

  static VoManger& instance();
  // Tests: a new process (fresh records, IS_ALREADY_INIT false).
  static void ResetInstance();

  // Reads the save once per process, applying it only when it belongs to the
  // logged-in player (GlobalConfig::PLAYER_ID). A file that does not read is
  // moved aside and logged.
  static void LoadOrInitNew();

  // Writes the four saved records. A store failure is logged and the game
  // goes on; a save without a player id never replaces a player's file.
  void Save();

  Json ToJsonObject() const override;
  void FromJsonObject(const Json& json) override;

  static std::string GetSaveFileName() { return SAVE_FILE_NAME; }
  static std::string GetEncryptionKey();

  std::shared_ptr<GameVo> gameVo;
  std::shared_ptr<MapVo> mapVo;
  std::shared_ptr<AppVo> appVo;
  std::shared_ptr<PlayerVo> playerVo;
  std::shared_ptr<BlackBoardVo> blackBoard;

  ~VoManger() override;

 private:
  VoManger();
  void InstallRecordHooks();
};
