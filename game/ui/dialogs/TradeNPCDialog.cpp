/*
 * Builds the trade dialog's parts around one shared DTO and passes the engine's show, hide and
 * click calls on to them. The parts never hold each other: each gets a reference to the DTO and
 * finds the rest through the raw pointers stored there. The template fields must be read before
 * the parts are built, because the list parts receive their root transforms on construction. On
 * each show the NPC record is loaded into the DTO first and the parts are drawn from it
 * afterwards.
 */
#include "game/ui/dialogs/TradeNPCDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/NPCActorVo.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/TradeDialogDTO.h"
#include "game/ui/dialogs/TradeListCp.h"
#include "game/ui/dialogs/TradeLogicCp.h"
#include "game/ui/dialogs/TradeNPCTalkCp.h"
#include "game/ui/dialogs/TradeSmallStuffCp.h"

TradeNPCDialog::TradeNPCDialog() = default;
// Defined here and not in the header, where the parts are only forward declared: unique_ptr needs
// the complete types to delete them.
TradeNPCDialog::~TradeNPCDialog() = default;

void TradeNPCDialog::Initialize() {
  using TYPE = TradeNPCDialogConfig::TYPE;
  mDTO = std::make_unique<TradeDialogDTO>();
  mDTO->dialog = this;
  // Each part keeps a reference to *mDTO, so the DTO is made first. It is also the first of these
  // members in the class and so is destroyed last.
  mSmallStuffCp = std::make_unique<TradeSmallStuffCp>(*mDTO);
  mLogicCp = std::make_unique<TradeLogicCp>(*mDTO);
  // The index of each list equals its TYPE value, 0 to 3, and the pointers handed to the DTO below
  // rely on the same order.
  mListCps[0] = std::make_unique<TradeListCp>(*mDTO, TYPE::NPC_BAG_ITEM, npcBagListRoot);
  mListCps[1] = std::make_unique<TradeListCp>(*mDTO, TYPE::NPC_IN_TRADE_ITEM, npcTradeListRoot);
  mListCps[2] = std::make_unique<TradeListCp>(*mDTO, TYPE::PLAYER_BAG_ITEM, playerBagListRoot);
  mListCps[3] = std::make_unique<TradeListCp>(*mDTO, TYPE::PLAYER_IN_TRADE_ITEM, playerTradeListRoot);
  mTalkCp = std::make_unique<TradeNPCTalkCp>(*mDTO);
  // The DTO only borrows these pointers; the unique_ptr members of the dialog own the parts.
  mDTO->smallStuffCp = mSmallStuffCp.get();
  mDTO->logicCp = mLogicCp.get();
  mDTO->npcBagItemListCp = mListCps[0].get();
  mDTO->npcInTradeItemListCp = mListCps[1].get();
  mDTO->playerBagItemListCp = mListCps[2].get();
  mDTO->playerInTradeItemListCp = mListCps[3].get();
  mDTO->npcTalkCp = mTalkCp.get();
}

void TradeNPCDialog::OnShow(const std::any& a1) {
  if (!mDTO) Initialize();
  // The pointer form of any_cast yields null on a wrong type instead of throwing. The dialog then
  // still opens, with a null record: the header and head picture are left as they are, and the
  // trade button does nothing.
  const auto* vo = std::any_cast<std::shared_ptr<NPCActorVo>>(&a1);
  if (vo == nullptr || !*vo) eng::Log::Error("TradeNPCDialog: shown without an NPC record");
  mDTO->Refresh(vo != nullptr ? *vo : nullptr);
  mLogicCp->OnShow();
}

void TradeNPCDialog::OnHide() {
  if (mLogicCp) mLogicCp->OnHide();
}

void TradeNPCDialog::OnClickTradeBtn() {
  if (mLogicCp) mLogicCp->OnClickTradeBtn();
}

void TradeNPCDialog::Awake() { DialogUtils::BindButton(tradeBtn.get(), *this, &TradeNPCDialog::OnClickTradeBtn); }

void TradeNPCDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  CellRenderPrefab = DialogUtils::ReadCellTemplate(fields, "CellRenderPrefab");
  npcBagListRoot = DialogUtils::ReadTransform(fields, "npcBagListRoot");
  npcTradeListRoot = DialogUtils::ReadTransform(fields, "npcTradeListRoot");
  playerBagListRoot = DialogUtils::ReadTransform(fields, "playerBagListRoot");
  playerTradeListRoot = DialogUtils::ReadTransform(fields, "playerTradeListRoot");
  if (fields.Has("bagNameTF")) bagNameTF = fields.FindComponent<eng::Text>("bagNameTF", "Text");
  if (fields.Has("relationshipTF")) relationshipTF = fields.FindComponent<eng::Text>("relationshipTF", "Text");
  if (fields.Has("weightTF")) weightTF = fields.FindComponent<eng::Text>("weightTF", "Text");
  if (fields.Has("npcTalkTF")) npcTalkTF = fields.FindComponent<eng::Text>("npcTalkTF", "Text");
  if (fields.Has("npcIcon")) npcIcon = fields.FindComponent<eng::Image>("npcIcon", "Image");
  if (fields.Has("tradeBtn")) tradeBtn = fields.FindComponent<eng::Button>("tradeBtn", "Button");
  if (fields.Has("tradeBg")) tradeBg = fields.FindComponent<eng::Image>("tradeBg", "Image");
  if (fields.Has("canTradeBg")) canTradeBg = QuillframeFacade::RES().GetRes<eng::Sprite>(fields.GetString("canTradeBg"));
  if (fields.Has("canNotTradeBg")) {
    canNotTradeBg = QuillframeFacade::RES().GetRes<eng::Sprite>(fields.GetString("canNotTradeBg"));
  }
}
