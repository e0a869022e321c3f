#pragma once
#include <string>

#include "platform/core/Reflection.h"
#include "platform/media/Picture.h"
#include "platform/ui/UiWidget.h"

namespace careday {

// The unfilled part of bars, unless the scene data says otherwise.
inline constexpr Rgba kUiTrackColour{0.2f, 0.2f, 0.2f, 1.0f};

// A UI image. With pointerTarget off it lets presses through to what is below.
class UiPicture : public UiWidget {
public:
    Picture picture;
    Rgba colour;  // stored as given; clamped when drawn
    bool pointerTarget = true;
    // Multiplies the colour's alpha when drawn, apart from the colour itself
    // (fades set it; code reading the colour does not see it).
    float renderAlpha = 1.0f;
    // The part of the picture drawn (0..1), stored as given, clamped when drawn.
    float fillAmount = 1.0f;

    // A zero size takes the picture's size.
    UiPicture() { size = Vec2(0.0f); }
    static void describe(ClassBuilder<UiPicture>& c);
    Vec2 rectSize() const override;
    bool acceptsPointer() const override { return pointerTarget && visible(); }
};

// A text label.
class UiLabel : public UiWidget {
public:
    std::string text;
    Rgba colour;
    static constexpr float kDefaultFontSize = 0.5f;  // world units
    float fontSize = kDefaultFontSize;

    static void describe(ClassBuilder<UiLabel>& c);
};

// A bar filled from the left by value (0..1), used as a progress bar.
class UiSlider : public UiWidget {
public:
    Rgba fillColour;
    Rgba backColour = kUiTrackColour;

    static void describe(ClassBuilder<UiSlider>& c);
    float value() const { return value_; }
    // Clamped to 0..1.
    void setValue(float v);

protected:
    void onAttached() override;

private:
    float value_ = 0.0f;
};

// A scroll position (0..1), set by code and value tweens and by the scroll
// view it is linked to. Its users clamp their steps; setting clamps too.
class UiScrollbar : public UiWidget {
public:
    Rgba handleColour;
    Rgba backColour = kUiTrackColour;

    static void describe(ClassBuilder<UiScrollbar>& c);
    float value() const { return value_; }
    void setValue(float v);

protected:
    void onAttached() override;

private:
    float value_ = 0.0f;
};

}  // namespace careday
