/*
 * Tells the component registry about each widget class: a type name, then a chain of field names,
 * each paired with a pointer to the member it stands for. The member pointer carries the field's
 * type, so nothing more has to be said about it here. Values that the UI pass writes while it
 * runs, such as a Text's scrollX and laidOutRect, are left unregistered.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/BlockSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

// The quoted names are independent of the C++ names. A member can be renamed freely while its
// string stays the same, but changing a string cuts off data stored under the old one.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("fitSize", &Canvas::fitSize)
      .Field("screenMatchMode", &Canvas::screenMatchMode)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  // The UI pass resolves these against the parent's rectangle and the canvas scale. On a root
  // canvas they do not affect its rectangle, because the pass gives it the whole screen.
  registry.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  // Several fields count only for one type when the image is drawn: the three fill fields for
  // Filled, and sliceBorder for Sliced when it is above 0. preserveAspect needs a sprite.
  registry.Register<Image>("Image")
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("spritePack", &Image::spritePack)
      .Field("spriteSheet", &Image::spriteSheet)
      .Field("spriteName", &Image::spriteName)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("sliceBorder", &Image::sliceBorder)
      .Field("preserveAspect", &Image::preserveAspect);
  // The UI pass uses alignment as a number, value / 3 for the row and value % 3 for the column, so
  // the order of its enumerators must not change.
  registry.Register<Text>("Text")
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget)
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("outlineColor", &Text::outlineColor);
  registry.Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("highlightedColor", &Button::highlightedColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
  registry.Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  // Without a textComponent the UI pass neither scrolls to the caret nor draws it.
  registry.Register<InputField>("InputField")
      .Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("readOnly", &InputField::readOnly)
      .Field("interactable", &InputField::interactable)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("caretWidth", &InputField::caretWidth)
      .Field("caretColor", &InputField::caretColor);
  // The blocks themselves are not a field, so only the set's colour and pointer behaviour are
  // described here.
  registry.Register<BlockSet>("BlockSet").Field("color", &BlockSet::color).Field("raycastTarget", &BlockSet::raycastTarget);
  // When false, the Image on the mask's own object is not drawn, but it still catches the pointer
  // and the children are still clipped.
  registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
  registry.Register<LayoutGroup>("LayoutGroup")
      .Field("direction", &LayoutGroup::direction)
      .Field("paddingLeft", &LayoutGroup::paddingLeft)
      .Field("paddingRight", &LayoutGroup::paddingRight)
      .Field("paddingTop", &LayoutGroup::paddingTop)
      .Field("paddingBottom", &LayoutGroup::paddingBottom)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("cellSize", &LayoutGroup::cellSize)
      .Field("constraintCount", &LayoutGroup::constraintCount)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("controlChildWidth", &LayoutGroup::controlChildWidth)
      .Field("controlChildHeight", &LayoutGroup::controlChildHeight);
}

}  // namespace engine
