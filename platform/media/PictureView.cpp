/*
 * Works out how a picture part appears in the world: its colour, its corners, which points it
 * covers and its place in the draw list. Corners go from box units through the picture's size and
 * the object's PlaneMap to the world; covers() takes the same path backwards and leaves the shape
 * test to lookCovers(). Point queries add the masks through a MaskSnapshot, while
 * pictureDrawList() only passes the mask mode and draw order along.
 */
#include "platform/media/PictureView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PlaneMap.h"

namespace careday {

namespace {

// std::clamp would let a NaN through, so it becomes 0 first.
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Even-odd rule: counts the edges crossed by a ray from p towards greater x. The test on y also
// skips level edges, which keeps the division from being by zero.
bool insidePolygon(const std::vector<Vec2>& pts, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2 a = pts[i], b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

constexpr float kHalf = 0.5f;

}  // namespace

void PictureView::describe(ClassBuilder<PictureView>& c) {
    c.field("picture", &PictureView::picture)
        .field("tintColor", &PictureView::tintColor)
        .field("drawOrder", &PictureView::drawOrder)
        .field("maskMode", &PictureView::maskMode)
        .field("mirrorX", &PictureView::mirrorX);
    // The visible switch is the part's own switch.
    FieldInfo visible;
    // The switch is reached through enabled() and setEnabled(), not a data member, so it needs its
    // own load and copy.
    visible.name = "visible";
    visible.load = [](Part& p, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        bool on = p.enabled();
        FieldCodec<bool>::load(on, j, ctx, where);
        p.setEnabled(on);
    };
    visible.copy = [](Part& d, const Part& s, const RemapContext&) { d.setEnabled(s.enabled()); };
    c.customField(std::move(visible));
}
CAREDAY_REGISTER(PictureView);

bool PictureView::drawn() const {
    return visible() && !removed() && !object().removed() && !object().isTemplate() && object().shown() &&
           !picture.empty();
}

Rgba PictureView::drawColour() const {
    const Rgba base = picture.empty() ? Rgba{} : picture.look().colour;
    // The clamp comes after the product, so a tint above 1 can brighten: 0.4 * 2 gives 0.8, while
    // 0.8 * 2 stops at 1.
    return Rgba{clamp01(base.r * tintColor.r), clamp01(base.g * tintColor.g), clamp01(base.b * tintColor.b),
                clamp01(base.a * tintColor.a)};
}

Vec2 PictureView::drawSize() const {
    const Vec3 s = object().worldScale();
    const Vec2 p = picture.size();
    // A negative scale flips the picture but must not give a negative size.
    return Vec2(p.x * std::fabs(s.x), p.y * std::fabs(s.y));
}

std::array<Vec2, 4> PictureView::worldCorners() const {
    const PlaneMap map = PlaneMap::of(object());
    const Vec2 size = picture.size();
    const float mirror = mirrorX ? -1.0f : 1.0f;
    const std::array<Vec2, 4> box{{{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}}};
    std::array<Vec2, 4> out{};
    // With mirrorX and a size of 2 by 1, the first corner (-0.5, -0.5) becomes local (1, -0.5).
    for (std::size_t i = 0; i < box.size(); ++i)
        out[i] = map.apply(Vec2(box[i].x * mirror * size.x, box[i].y * size.y));
    return out;
}

bool lookCovers(const PictureLook& look, Vec2 u, float sideX, float sideY) {
    switch (look.shape) {
        case PictureShape::Rectangle:
        case PictureShape::Image: return std::fabs(u.x) <= kHalf && std::fabs(u.y) <= kHalf;
        case PictureShape::Ellipse: return (2.0f * u.x) * (2.0f * u.x) + (2.0f * u.y) * (2.0f * u.y) <= 1.0f;
        case PictureShape::Polygon: return look.points.size() >= 3 && insidePolygon(look.points, u);
        case PictureShape::RoundedRectangle: {
            if (std::fabs(u.x) > kHalf || std::fabs(u.y) > kHalf) return false;
            const float r = look.cornerFraction * std::min(sideX, sideY);
            // How far the point lies past the start of the corner's arc on each axis; unless both
            // are positive it is in the straight part. With sides 4 and 2 and fraction 0.25, r is
            // 0.5; u (0.45, 0.4) gives 0.3 and 0.3, and 0.18 <= 0.25 is inside.
            const float qx = std::fabs(u.x) * sideX - (kHalf * sideX - r);
            const float qy = std::fabs(u.y) * sideY - (kHalf * sideY - r);
            if (qx <= 0.0f || qy <= 0.0f) return true;
            return qx * qx + qy * qy <= r * r;
        }
    }
    return false;
}

bool PictureView::covers(Vec2 world) const {
    if (picture.empty()) return false;
    const PictureLook& look = picture.look();
    // Written as a negation so that a NaN size is refused too, before the divisions below.
    if (!(look.size.x > 0.0f && look.size.y > 0.0f)) return false;
    const PlaneMap map = PlaneMap::of(object());
    const auto local = map.unapply(world);
    if (!local) return false;
    Vec2 u(local->x / look.size.x, local->y / look.size.y);
    // Undoes the flip that worldCorners() applies, so hits match what is drawn.
    if (mirrorX) u.x = -u.x;
    // The axis lengths carry the object's scale, so corners are measured in world units and stay
    // round under uneven scaling.
    return lookCovers(look, u, glm::length(map.axisX) * look.size.x, glm::length(map.axisY) * look.size.y);
}

bool PictureView::drawnAt(Vec2 world) const {
    if (!drawn()) return false;
    // Each call gathers the scene's masks anew; to ask many points, share one snapshot through the
    // other overload.
    return drawnAt(world, MaskSnapshot(game()));
}

bool PictureView::drawnAt(Vec2 world, const MaskSnapshot& masks) const {
    return drawn() && drawColour().a > 0.0f && covers(world) && masks.allows(maskMode, drawOrder, world);
}

std::vector<PictureDraw> pictureDrawList(Game& game) {
    struct Keyed {
        PictureDraw draw;
        float z;
        std::size_t order;
    };
    std::vector<Keyed> items;
    for (SceneObject* o : game.sceneOrder())
        for (const auto& part : o->parts())
            if (auto* v = dynamic_cast<PictureView*>(part.get()); v && v->drawn()) {
                PictureDraw d;
                d.view = v->refAs<PictureView>();
                d.look = v->picture.tryLook();
                d.colour = v->drawColour();
                d.corners = v->worldCorners();
                d.maskMode = v->maskMode;
                d.drawOrder = v->drawOrder;
                // The list's length before the push serves as the scene-order key.
                items.push_back({std::move(d), o->position().z, items.size()});
            }
    // Draw orders and depths (0, z 5), (0, z 2), (1, z 9) come out in just that order: depth
    // matters only within one drawOrder.
    std::stable_sort(items.begin(), items.end(), [](const Keyed& a, const Keyed& b) {
        if (a.draw.drawOrder != b.draw.drawOrder) return a.draw.drawOrder < b.draw.drawOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.order < b.order;
    });
    std::vector<PictureDraw> out;
    out.reserve(items.size());
    for (auto& k : items) out.push_back(std::move(k.draw));
    return out;
}

}  // namespace careday
