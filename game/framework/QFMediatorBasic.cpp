/*
 * Supplies the empty RegisterEvent that mediators without listeners can inherit.
 */
#include "game/framework/QFMediatorBasic.h"

QFMediatorBasic::~QFMediatorBasic() = default;

void QFMediatorBasic::RegisterEvent() {}
