/*
 * Loads the talks with their lines and finds them by ID. Initialize reads the rows into a local
 * vector, indexes them by position and publishes both together, so the map and the vector always
 * match. GetMetaDialogueByID goes through the map and returns a pointer into dialogueList.
 */
#include "game/data/config/MetaDialogueConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

namespace {

constexpr const char* TABLE = "DialogueConfig";

void ReadLine(const MetaJson& reader, const MetaJson::Json& row, MetaDialogueQueueList& out) {
  reader.Field(row, "side", out.side);
  reader.Field(row, "msg", out.msg);
}

void ReadDialogue(const MetaJson& reader, const MetaJson::Json& row, MetaDialogue& out) {
  reader.Field(row, "ID", out.ID);
  reader.List(row, "queueList", out.queueList, ReadLine);
  reader.Field(row, "finishAction", out.finishAction);
  reader.Field(row, "finishActionArg", out.finishActionArg);
  reader.Field(row, "rightAvatarIcon", out.rightAvatarIcon);
}

}  // namespace

void MetaDialogueConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaDialogue> dialogues;
    reader.RootList(root, "dialogueList", dialogues, ReadDialogue);
    std::map<std::string, std::size_t, std::less<>> dic;
    // Stores positions, not pointers, so the map does not depend on where the rows live. A
    // duplicate ID throws here, before either member is changed.
    for (std::size_t i = 0; i < dialogues.size(); ++i) reader.AddUnique(dic, dialogues[i].ID, i);

    dialogueList = std::move(dialogues);
    mDialogueDic = std::move(dic);
  });
}

const MetaDialogue* MetaDialogueConfig::GetMetaDialogueByID(std::string_view id) const {
  if (auto it = mDialogueDic.find(id); it != mDialogueDic.end()) return &dialogueList[it->second];
  eng::Log::Error("Can't find dialouge meta by id: " + std::string(id));
  return nullptr;
}
