/*
 * Ties each interface component class to the string it is registered under, in one function that
 * has to run before those names are looked up.
 */
#include "engine/ui/UiComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

// The strings are written out by hand and do not follow the class names: renaming a class leaves
// its string as it was, and changing a string breaks whatever still refers to the old one.
void RegisterUiComponents() {
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<InputField>("InputField");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  // The concrete groups each have an entry of their own; their shared base,
  // HorizontalOrVerticalLayoutGroup, has none.
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace eng
