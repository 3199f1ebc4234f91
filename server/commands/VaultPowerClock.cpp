#include "server/commands/VaultPowerClock.h"

namespace gs {

void VaultPowerClock::Accrue(VaultRow& vault, std::int64_t now, std::int64_t output, std::int64_t volume) {
  // A clock that went back, no output or a full room: nothing gained, count from now.
  if (now < vault.powerSince || output <= 0 || vault.pendingPower >= volume) {
    vault.powerSince = now;
    return;
  }
  const std::int64_t elapsed = now - vault.powerSince;
  const std::int64_t gained = output * elapsed / 3600;
  if (vault.pendingPower + gained >= volume) {
    vault.pendingPower = volume;
    vault.powerSince = now;
    return;
  }
  vault.pendingPower += gained;
  vault.powerSince += (gained * 3600 + output - 1) / output;  // the seconds that made it, rounded up
}

}  // namespace gs
