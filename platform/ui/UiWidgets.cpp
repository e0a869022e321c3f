/*
 * Lists the scene-data fields of the picture, label, slider and scrollbar, and keeps the values of
 * the two bars within 0..1. The value field is bound straight to the private member, past the
 * setter, so each bar's onAttached puts it through setValue once.
 */
#include "platform/ui/UiWidgets.h"

#include <cmath>

#include "platform/data/FieldCodec.h"
#include "platform/services/MathUtil.h"

namespace careday {

namespace {
// A value is a fraction 0..1; a NaN from a broken division counts as 0.
float fraction(float v) { return std::isnan(v) ? 0.0f : MathUtil::clamp01(v); }
}  // namespace

CAREDAY_REGISTER(UiPicture);
CAREDAY_REGISTER(UiLabel);
CAREDAY_REGISTER(UiSlider);
CAREDAY_REGISTER(UiScrollbar);

void UiPicture::describe(ClassBuilder<UiPicture>& c) {
    c.inherit<UiWidget>();
    c.field("picture", &UiPicture::picture)
        .field("colour", &UiPicture::colour)
        .field("pointerTarget", &UiPicture::pointerTarget)
        .field("fillAmount", &UiPicture::fillAmount);
}

// Only a size of exactly (0, 0) falls back to the picture. A size of (0, 2) is used as it stands,
// and contains() then finds no point inside.
Vec2 UiPicture::rectSize() const { return size == Vec2(0.0f) ? picture.size() : size; }

void UiLabel::describe(ClassBuilder<UiLabel>& c) {
    c.inherit<UiWidget>();
    c.field("text", &UiLabel::text).field("colour", &UiLabel::colour).field("fontSize", &UiLabel::fontSize);
}

void UiSlider::describe(ClassBuilder<UiSlider>& c) {
    c.inherit<UiWidget>();
    c.field("value", &UiSlider::value_)
        .field("fillColour", &UiSlider::fillColour)
        .field("backColour", &UiSlider::backColour);
}

void UiSlider::setValue(float v) { value_ = fraction(v); }

// The scene data's value obeys the same range.
void UiSlider::onAttached() {
    // The override replaces the base hook, so it has to be called by hand; without it UiPointer
    // would not be asked for here.
    UiWidget::onAttached();
    setValue(value_);
}

void UiScrollbar::describe(ClassBuilder<UiScrollbar>& c) {
    c.inherit<UiWidget>();
    c.field("value", &UiScrollbar::value_)
        .field("handleColour", &UiScrollbar::handleColour)
        .field("backColour", &UiScrollbar::backColour);
}

void UiScrollbar::setValue(float v) { value_ = fraction(v); }

void UiScrollbar::onAttached() {
    UiWidget::onAttached();
    setValue(value_);
}

}  // namespace careday
