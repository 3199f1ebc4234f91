#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <functional>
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

  // Writes the four saved records: they are taken now and written on the
  // background save writer (SaveStore::SaveAsync). A store failure is logged
  // and the game goes on; a save without a player id never replaces a
  // player's file.
  void Save();
  // Waits until every save so far is on disk.
  static void FlushSaves();

  // Starts a new run in memory (nothing is saved): fresh run, player and
  // world map, the tools of the blackboard's slots, hero and skill effects;
  // then the "gameStart" event and the report of the run start to the game
  // server. Returns at once; finishCallback runs after the server's
  // acknowledgement, never before.
  void CreateNewGameData(std::function<void()> finishCallback);
  // Steps of the new run, on the records it has just made.
  void ChangePropertyByCharacter();
  // The chosen hero skill's effect at the account's level of it. A level
  // with no value in the skill's list (0: never learned) has no effect.
  void AdjustSkillInfluence();
  // num of the item with its row's durability, stacked where the item
  // stacks. An id without an item row is refused (logged).
  void AddItemToBag(const std::string& metaID, int num);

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
  // The root object of the four records' objects, in their order.
  static Json RootObject(Json app, Json game, Json map, Json player);
  void InstallRecordHooks();
};
