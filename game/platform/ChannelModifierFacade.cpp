/*
 * Holds the process-wide current channel and forwards to it. The constructor picks the channel
 * from the settings, but GlobalConfig changes only when ManualInit runs, so the two steps must
 * come in that order. Without a channel, the getters give empty strings.
 */
#include "game/platform/ChannelModifierFacade.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/platform/ChannelModifier.h"

namespace {

// A function of its own so that both instance() and the reset hook can reach the pointer.
std::unique_ptr<ChannelModifierFacade>& Slot() {
  static std::unique_ptr<ChannelModifierFacade> instance;
  return instance;
}

}  // namespace

ChannelModifierFacade& ChannelModifierFacade::instance() {
  auto& slot = Slot();
  if (!slot) {
    slot.reset(new ChannelModifierFacade());
    static eng::ProcessResetHook processReset([] { Slot().reset(); });
    // Armed each time an object is made, since the static hook is constructed only once. After a
    // reset, the next instance() reads the setting again.
    processReset.Arm();
  }
  return *slot;
}

ChannelModifierFacade::ChannelModifierFacade() {
  const std::string name = eng::Settings::GetString(SETTING_CHANNEL_MODIFIER);
  if (name.empty()) return;
  mCurrentChannelModifier = ChannelModifier::Create(name);
  if (!mCurrentChannelModifier) {
    eng::Log::Error("Setting \"" + std::string(SETTING_CHANNEL_MODIFIER) + "\" names no channel (\"" + name +
                    "\"); the default channel stays");
  }
}

ChannelModifierFacade::~ChannelModifierFacade() = default;

void ChannelModifierFacade::ManualInit() {
  if (mCurrentChannelModifier) mCurrentChannelModifier->RunModifyLogic();
  eng::Log::Info("ChannelModifierFacade Manual Init Complete");
}

void ChannelModifierFacade::SetCurrentChannelModifier(std::unique_ptr<IChannelModifier> modifier) {
  // The previous channel is destroyed here, so pointers from GetCurrentChannelModifier don't
  // outlive this call.
  mCurrentChannelModifier = std::move(modifier);
}

std::string ChannelModifierFacade::GetQFSDKInitExtJson() const {
  return mCurrentChannelModifier ? mCurrentChannelModifier->GetQFSDKInitExtJson() : std::string();
}

std::string ChannelModifierFacade::GetImplJavaObjectFullName() const {
  return mCurrentChannelModifier ? mCurrentChannelModifier->GetImplJavaObjectFullName() : std::string();
}
