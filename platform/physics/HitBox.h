#pragma once
#include <cstdint>

#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"
#include "platform/physics/Bounds2.h"

namespace careday {

// A 2D trigger box on an object: it takes presses and meets other boxes in the
// overlap pass. Switched off (its part switch), it takes neither.
class HitBox : public Part {
public:
    // In the object's own space, centred on the object plus offset. Scripts may
    // change both at any time; the next pass and the next press use them.
    Vec2 size{1.0f, 1.0f};
    Vec2 offset{0.0f, 0.0f};

    static void describe(ClassBuilder<HitBox>& c);

    // Switched on, on a shown object in play.
    bool takesPart() const {
        if (!enabled() || removed()) return false;
        const SceneObject& o = object();
        return !o.removed() && !o.isTemplate() && o.shown();
    }
    // The axis-aligned bounds of the box's four transformed corners.
    Bounds2 worldBounds() const;
    // World z of the box's centre: the smaller, the nearer to the camera.
    float worldDepth() const;

    // Changes whenever the box stops taking part (switched off, hidden,
    // removed), so a pair seen before and after is known to have been broken.
    std::uint32_t session() const { return session_; }

protected:
    void onAttached() override;
    void onEnabledChanged(bool on) override;
    void onShownChanged(bool shown) override;
    void onRemoved() override;

private:
    std::uint32_t session_ = 0;
};

}  // namespace careday
