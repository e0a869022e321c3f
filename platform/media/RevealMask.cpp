#include "platform/media/RevealMask.h"

#include <cmath>

#include "platform/core/Game.h"
#include "platform/media/CatalogEntry.h"

namespace careday {

namespace {

constexpr std::array<EnumName<MaskMode>, 3> kMaskModeNames{{
    {"none", MaskMode::none},
    {"insideMasks", MaskMode::insideMasks},
    {"outsideMasks", MaskMode::outsideMasks},
}};
constexpr std::array<EnumName<MaskShape>, 2> kMaskShapeNames{{
    {"box", MaskShape::box},
    {"ellipse", MaskShape::ellipse},
}};

bool shapeHolds(MaskShape shape, Vec2 size, Vec2 offset, Vec2 local) {
    const Vec2 half = size * 0.5f;
    const Vec2 d = local - offset;
    if (shape == MaskShape::box) return std::fabs(d.x) <= half.x && std::fabs(d.y) <= half.y;
    if (!(half.x > 0.0f && half.y > 0.0f)) return false;
    const float ex = d.x / half.x, ey = d.y / half.y;
    return ex * ex + ey * ey <= 1.0f;
}

}  // namespace

void FieldCodec<MaskMode>::load(MaskMode& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    loadNamedEnum(v, j, ctx, where, kMaskModeNames);
}

void FieldCodec<MaskShape>::load(MaskShape& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    loadNamedEnum(v, j, ctx, where, kMaskShapeNames);
}

bool maskModeAllows(MaskMode mode, bool coveredByMask) {
    switch (mode) {
        case MaskMode::none: return true;
        case MaskMode::insideMasks: return coveredByMask;
        case MaskMode::outsideMasks: return !coveredByMask;
    }
    return true;
}

void RevealMask::describe(ClassBuilder<RevealMask>& c) {
    c.field("shape", &RevealMask::shape)
        .field("size", &RevealMask::size)
        .field("offset", &RevealMask::offset)
        .field("fromDrawOrder", &RevealMask::fromDrawOrder)
        .field("toDrawOrder", &RevealMask::toDrawOrder);
}
CAREDAY_REGISTER(RevealMask);

bool RevealMask::counts() const {
    return enabled() && !removed() && !object().removed() && !object().isTemplate() && object().shown();
}

bool RevealMask::covers(Vec2 world) const {
    const auto local = PlaneMap::of(object()).unapply(world);
    return local && shapeHolds(shape, size, offset, *local);
}

MaskSnapshot::MaskSnapshot(Game& game) {
    for (SceneObject* o : game.sceneOrder())
        for (const auto& part : o->parts())
            if (const auto* m = dynamic_cast<const RevealMask*>(part.get()); m && m->counts())
                masks_.push_back({PlaneMap::of(*o), m->shape, m->size, m->offset, m->fromDrawOrder, m->toDrawOrder});
}

bool MaskSnapshot::covered(Vec2 world, int drawOrder) const {
    for (const auto& m : masks_) {
        if (drawOrder < m.from || drawOrder > m.to) continue;
        const auto local = m.map.unapply(world);
        if (local && shapeHolds(m.shape, m.size, m.offset, *local)) return true;
    }
    return false;
}

bool MaskSnapshot::allows(MaskMode mode, int drawOrder, Vec2 world) const {
    if (mode == MaskMode::none) return true;
    return maskModeAllows(mode, covered(world, drawOrder));
}

}  // namespace careday
