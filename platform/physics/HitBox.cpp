#include "platform/physics/HitBox.h"

#include <cmath>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/OverlapPass.h"

namespace careday {

CAREDAY_REGISTER(HitBox);

void HitBox::describe(ClassBuilder<HitBox>& c) { c.field("size", &HitBox::size).field("offset", &HitBox::offset); }

namespace {
bool unturned(const Vec3& euler) { return euler.x == 0.0f && euler.y == 0.0f && euler.z == 0.0f; }
}  // namespace

Bounds2 HitBox::worldBounds() const {
    const SceneObject& o = object();
    const Vec2 half = size * 0.5f;
    if (unturned(o.localRotation())) {
        // While nothing turns on the way up, the centre is carried up by each
        // scale and position (as localToWorld does it), and the corners are
        // the centre plus or minus the scaled half size.
        Vec3 c = Vec3(offset, 0.0f) * o.localScale() + o.localPosition();
        Vec3 s = o.localScale();
        bool axisAligned = true;
        for (auto p = o.parent(); p; p = p->parent()) {
            if (!unturned(p->localRotation())) {
                axisAligned = false;
                break;
            }
            c = c * p->localScale() + p->localPosition();
            s *= p->localScale();
        }
        if (axisAligned) {
            const Vec2 reach(std::fabs(half.x * s.x), std::fabs(half.y * s.y));
            return Bounds2{Vec2(c) - reach, Vec2(c) + reach};
        }
    }
    // Placement is affine: the centre and two half-axes give all four corners.
    const Vec3 c = o.localToWorld(Vec3(offset, 0.0f));
    const Vec3 ax = o.localToWorld(Vec3(offset.x + half.x, offset.y, 0.0f)) - c;
    const Vec3 ay = o.localToWorld(Vec3(offset.x, offset.y + half.y, 0.0f)) - c;
    const Vec2 reach(std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y));
    return Bounds2{Vec2(c) - reach, Vec2(c) + reach};
}

float HitBox::worldDepth() const { return object().localToWorld(Vec3(offset, 0.0f)).z; }

void HitBox::onAttached() { game().system<OverlapPass>().add(*this); }

void HitBox::onEnabledChanged(bool on) {
    if (!on) ++session_;
}

void HitBox::onShownChanged(bool shown) {
    if (!shown) ++session_;
}

void HitBox::onRemoved() { ++session_; }

}  // namespace careday
