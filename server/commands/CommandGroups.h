#pragma once

namespace gs {

class CommandTable;

// Each command group adds its handlers; one file per group.
void RegisterAccountCommands(CommandTable& table);  // 1001 register, 1007 login
void RegisterConfigCommands(CommandTable& table);   // 1019 configuration location
void RegisterRankCommands(CommandTable& table);     // 1004 board, 1005 upload
void RegisterNoticeCommands(CommandTable& table);   // 1006 notice, 1014 gift code
void RegisterRunCommands(CommandTable& table);      // 1008 begin, 1011 end, 1016 rebirth
void RegisterShopCommands(CommandTable& table);     // 1009 purchase, 1010 advert reward
void RegisterBoxCommands(CommandTable& table);      // 1018 share box, 1021 open box, 1023 chips to coins
void RegisterSkillCommands(CommandTable& table);    // 1022 skill level-up
void RegisterDailyCommands(CommandTable& table);    // 1024 daily rewards
void RegisterVaultCommands(CommandTable& table);    // 1026-1033 the vault

}  // namespace gs
