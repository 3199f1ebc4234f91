/*
 * Turns activation into pool hooks; a flag keeps Initialize from repeating.
 */
#include "game/framework/QFRecyclableObject.h"

void QFRecyclableObject::OnEnable() {
  if (!mIsInitialzied) {
    Initialize();
    mIsInitialzied = true;
  }
  OnRestore();
}

void QFRecyclableObject::OnDisable() { OnRecyle(); }
