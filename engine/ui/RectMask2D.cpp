/*
 * Makes sure its object has a RectTransform, adding one if needed.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void RectMask2D::Awake() { RectTransform::Of(gameObject()); }

}  // namespace eng
