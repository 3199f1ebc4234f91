/*
 * Takes a room from locked to open and through its job cycle. OrderJob marks a job, StartWork
 * begins the count when a worker arrives, OnCountdownEnd turns it into a waiting product, and a
 * tap on the product asks the server to collect it. Tap handlers first go through TapIsSwallowed,
 * then send a request or open a dialog. The power room has its own branches, because its yield is
 * an amount kept by the scene manager rather than items for the storehouse.
 */
#include "game/vault/VaultRoom.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/TapReceiver.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultNetWork.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/VaultSceneManager.h"

#include <optional>
#include <string>

namespace {

std::shared_ptr<eng::Sprite> LoadSprite(const std::string& path) { return eng::Resources::Load<eng::Sprite>(path); }

void SetActive(const eng::Handle<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.get()) o->SetActive(active);
}

void SetRendererActive(const eng::Handle<eng::SpriteRenderer>& renderer, bool active) {
  if (eng::SpriteRenderer* r = renderer.get()) r->gameObject().SetActive(active);
}

// Busy or swallowing a drag's tap: the tap does nothing (clears the swipe).
bool TapIsSwallowed() {
  VaultSceneManager* manager = VaultSceneManager::instance();
  // While a request is loading the swipe flag is left as it is; only the branch below uses it up.
  if (manager == nullptr || manager->NetworkLoading()) return true;
  if (manager->IsSwiping) {
    // One swipe swallows one tap, and the next tap gets through.
    manager->IsSwiping = false;
    return true;
  }
  return false;
}

void PopVaultDialog(const char* name) {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(name);
  QFTimeScale::instance().Resume();
}

template <class A>
void PopVaultDialog(const char* name, A arg) {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(name, arg);
  QFTimeScale::instance().Resume();
}

}  // namespace

// Sets the first lock state and binds the taps. lockState is still -1 before this, so a room that
// wakes open also triggers its door. A tap target the template lacks is skipped.
void VaultRoom::Awake() {
  // Rooms 1 and 2 (power, sleep) wake open, the others locked.
  SetLockState(RoomID == VaultGlobal::PowerRoomID || RoomID == VaultGlobal::SleepRoomID ? LOCK_OPEN : LOCK_LOCKED);
  auto bind = [this](const eng::Handle<eng::GameObject>& target, void (VaultRoom::*handler)(const eng::GestureEvent&)) {
    if (eng::GameObject* object = target.get()) {
      object->AddComponent<eng::TapReceiver>()->onTap = [this, handler](const eng::GestureEvent& g) {
        (this->*handler)(g);
      };
    }
  };
  bind(mCoverTap, &VaultRoom::OnTouchRoom);
  bind(mProductTap, &VaultRoom::OnTouchProduct);
  bind(mInsideTap, &VaultRoom::OnTouchRoomWork);
}

// Work and product flags set before this runs are lost, so saved state has to be applied
// afterwards.
void VaultRoom::Start() {
  isWorking = false;
  SetIsHaveProduct(false);
  if (Countdown* label = countdown.get()) {
    label->Ac_countdownEndCallback = [this] { OnCountdownEnd(); };
  }
  if (eng::TextRenderer* name = mNameLabel.get()) {
    const std::string key = VaultRoomConfig::instance().GetRoomNameKey(RoomID);
    name->SetText(key.empty() ? std::string() : QuillframeFacade::I18N().GetText(key));
  }
}

void VaultRoom::OnCountdownEnd() {
  // The label must be hidden again, because StartWork begins no new count while it is active.
  if (Countdown* label = countdown.get()) label->gameObject().SetActive(false);
  isWorking = false;
  SetIsHaveProduct(true);
}

// Stores the value before touching any picture. A value outside the three LOCK_ constants is kept
// but changes nothing on screen.
void VaultRoom::SetLockState(int32_t value) {
  const int32_t was = lockState;
  lockState = value;
  switch (value) {
    case LOCK_LOCKED:
    case LOCK_CAN_UNLOCK: {
      SetActive(BlackCover, true);
      const bool locked = value == LOCK_LOCKED;
      if (eng::SpriteRenderer* cover = blockCoverRenderer.get()) cover->SetColor(locked ? colorBlock : colorBlock_alpha);
      if (eng::SpriteRenderer* lock = img_lock.get())
        lock->SetSprite(LoadSprite(locked ? "Img/Room/img_lock_white" : "Img/Room/img_lock_green"));
      break;
    }
    case LOCK_OPEN:
      SetActive(BlackCover, false);
      // Rooms are set open repeatedly, by UpdataRoom and by the server data; the door may only be
      // triggered on the change.
      if (was != LOCK_OPEN) OpenDoor();
      break;
    default:
      break;
  }
}

// The flag takes the value even when the config names no product for the room. In that case only
// the pictures stay hidden, and IsHaveProduct still returns true.
void VaultRoom::SetIsHaveProduct(bool value) {
  isHaveProduct = value;
  const std::optional<std::string> product = VaultRoomConfig::instance().GetRoomProtuct(RoomID);
  const bool shown = value && product && !product->empty();
  if (shown) {
    // "power" and "coin" have room pictures; another id, say "water_1", loads Img/Item/water_1.
    const std::string path = *product == "power"  ? std::string("Img/Room/img_power")
                             : *product == "coin" ? std::string("Img/Room/img_coin")
                                                  : "Img/Item/" + *product;
    if (eng::SpriteRenderer* icon = img_product_icon.get()) icon->SetSprite(LoadSprite(path));
  }
  SetRendererActive(img_product_back, shown);
  SetRendererActive(img_product_icon, shown);
}

void VaultRoom::StartWork() {
  // Returns before the order is used up, so a job ordered while a product waits can still begin on
  // an arrival after it has been collected.
  if (isHaveProduct) return;
  // Only the arrival that a started job waits for begins the count; later
  // walks about the room (or a stray arrival) start nothing.
  if (!mJobOrdered) return;
  mJobOrdered = false;
  isWorking = true;
  SetIsHaveProduct(false);
  Countdown* label = countdown.get();
  // An active label means a count is already showing, and restarting it would lose the time
  // already passed.
  if (label == nullptr || label->gameObject().activeSelf()) return;
  label->gameObject().SetActive(true);
  const VaultRoomItem* row = VaultRoomConfig::instance().GetRoomItem(RoomID);
  // A room without a config row gets a count of 0.
  label->StartCountdown(row ? row->time : 0);
}

void VaultRoom::WorkFinish() { isWorking = false; }

// Takes the time away off a running count: 100 seconds left and 30 in the background leave 70.
// BackgroundTimes must be up to date by then, so HandleResume sets it before calling down to the
// rooms.
void VaultRoom::HandleReturnFromBackground() {
  Countdown* label = countdown.get();
  VaultSceneManager* manager = VaultSceneManager::instance();
  if (label == nullptr || manager == nullptr || !label->gameObject().activeSelf()) return;
  label->SetCountdownTime(label->CountdownTime() - manager->BackgroundTimes);
}

eng::Vector3 VaultRoom::GetRandomMovePos() const {
  if (MovePositions.empty()) return {};
  // Relies on Range leaving out its upper bound: with 3 spots the index is 0 to 2. A room without
  // spots returned the origin above.
  return MovePositions[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(MovePositions.size())))];
}

void VaultRoom::OpenDoor() {
  if (eng::GameObject* door = Door.get()) {
    if (auto* animator = door->GetComponent<eng::Animator>()) animator->SetTrigger("openTrigger");
  }
}

void VaultRoom::OnTouchRoom(const eng::GestureEvent&) {
  if (TapIsSwallowed()) return;
  // Only the locked state is refused; a room that can be unlocked goes on to the repair dialog.
  if (lockState == LOCK_LOCKED) return;
  PopVaultDialog("VaultRepairRoomDialog", RoomID);
}

void VaultRoom::OnTouchProduct(const eng::GestureEvent&) {
  if (TapIsSwallowed()) return;
  // The reply comes later, when the room may be gone, so both callbacks hold a handle and look the
  // room up again.
  eng::Handle<VaultRoom> self(this);
  if (RoomID == VaultGlobal::PowerRoomID) {
    VaultNetWork::instance().RoomPowerFinishRequest([self](const pb::HomeElectricFinishResponse& reply) {
      VaultRoom* room = self.get();
      if (room == nullptr) return;
      // Hidden whatever the status; if the request failed, PowerTimer shows the product again
      // while more than 10 can be collected.
      room->SetIsHaveProduct(false);
      if (reply.status() != 0) return;
      VaultSceneManager* manager = VaultSceneManager::instance();
      if (manager == nullptr) return;
      // The reply's figure replaces the counter, it is not added to it.
      if (VaultData* data = manager->Vault_Data.get()) data->SetPower(static_cast<int32_t>(reply.electric()));
      // PowerTimer adds Time_power's yield to CanGetPower_server, so both must go back to 0 or the
      // collected amount would return on its next tick.
      manager->CanGetPower_server = 0;
      manager->SetCurCanGetPower(0);
      manager->Time_power = 0;
      manager->PlayFlyAni(EnFlyType::power, nullptr);
    });
    return;
  }
  VaultNetWork::instance().RoomFinishRequest(RoomID, [self](const pb::HomeRoomFinishResponse& reply) {
    VaultRoom* room = self.get();
    if (room == nullptr) return;
    // Items are credited only on status 0, but the product picture goes away either way.
    if (reply.status() == 0) {
      for (const pb::Item& item : reply.get_item()) {
        VaultPropManager::instance().AddProp(item.id(), static_cast<int32_t>(item.num()));
      }
    }
    room->SetIsHaveProduct(false);
  });
}

void VaultRoom::OnTouchRoomWork(const eng::GestureEvent&) {
  if (TapIsSwallowed()) return;
  if (lockState != LOCK_OPEN) return;
  // A waiting product blocks the inside tap, except in the power room, whose dialog opens
  // regardless.
  if (isHaveProduct && RoomID != VaultGlobal::PowerRoomID) return;
  if (RoomID == VaultGlobal::PowerRoomID) {
    PopVaultDialog("VaultPowerRoomDialog");
  } else if (RoomID == VaultGlobal::SafeRoomID) {
    PopVaultDialog("VaultOpenBoxDialog");
  } else if (RoomID == VaultGlobal::SleepRoomID) {
    // Leaves early so that the sleep room does not fall through to the general work dialog.
    return;
  } else if (RoomID == VaultGlobal::StoreRoomID) {
    PopVaultDialog("VaultStorehouseDialog");
  } else {
    PopVaultDialog("VaultRoomWorkDialog", RoomID);
  }
}

// Numbers, colours and most handles keep their current value when their key is absent. The sprite
// renderers differ: a missing key sets them to null.
void VaultRoom::ReadFields(const eng::PrefabFields& fields) {
  RoomID = fields.GetInt("RoomID", RoomID);
  Floor = fields.GetInt("Floor", Floor);
  Index = fields.GetInt("Index", Index);
  RoomType = fields.GetInt("RoomType", RoomType);
  if (fields.Has("colorBlock")) colorBlock = fields.GetColor("colorBlock");
  if (fields.Has("colorBlock_alpha")) colorBlock_alpha = fields.GetColor("colorBlock_alpha");
  auto sprite = [&](const char* key) -> eng::SpriteRenderer* {
    return fields.Has(key) ? fields.FindComponent<eng::SpriteRenderer>(key, "SpriteRenderer") : nullptr;
  };
  img_lock = sprite("img_lock");
  img_product_back = sprite("img_product_back");
  img_product_icon = sprite("img_product_icon");
  blockCoverRenderer = sprite("blockCoverRenderer");
  if (fields.Has("Door")) Door = fields.FindObject("Door");
  if (fields.Has("BlackCover")) BlackCover = fields.FindObject("BlackCover");
  if (fields.Has("countdown")) countdown = fields.FindComponent<Countdown>("countdown", "Countdown");
  if (fields.Has("coverTap")) mCoverTap = fields.FindObject("coverTap");
  if (fields.Has("productTap")) mProductTap = fields.FindObject("productTap");
  if (fields.Has("insideTap")) mInsideTap = fields.FindObject("insideTap");
  if (fields.Has("nameLabel")) mNameLabel = fields.FindComponent<eng::TextRenderer>("nameLabel", "TextRenderer");
  // Rebuilt on each read; the values -2 and 3 become the spots (-2, 0, 0) and (3, 0, 0).
  MovePositions.clear();
  const std::vector<float> xs = fields.GetFloats("MovePositions");
  for (float x : xs) MovePositions.push_back({x, 0.0f, 0.0f});
}
