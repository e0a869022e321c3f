#include "platform/media/RevealMask.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"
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

// The shape's rule in steps, so a row of pixels is asked with the very
// arithmetic a single point is.
Vec2 ellipseUnits(Vec2 d, Vec2 half) { return Vec2(d.x / half.x, d.y / half.y); }
float ellipseValue(Vec2 e) { return e.x * e.x + e.y * e.y; }
bool ellipseHasArea(Vec2 half) { return half.x > 0.0f && half.y > 0.0f; }

bool shapeHolds(MaskShape shape, Vec2 size, Vec2 offset, Vec2 local) {
    const Vec2 half = size * 0.5f;
    const Vec2 d = local - offset;
    if (shape == MaskShape::box) return std::fabs(d.x) <= half.x && std::fabs(d.y) <= half.y;
    if (!ellipseHasArea(half)) return false;
    return ellipseValue(ellipseUnits(d, half)) <= 1.0f;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

using Run = std::pair<int, int>;

Run intersect(Run a, Run b) {
    const int first = std::max(a.first, b.first);
    return {first, std::max(first, std::min(a.second, b.second))};
}

// Sorts the runs and joins those that meet.
void mergeRuns(std::vector<Run>& runs) {
    std::sort(runs.begin(), runs.end());
    std::size_t kept = 0;
    for (const Run& r : runs) {
        if (r.first >= r.second) continue;
        if (kept > 0 && r.first <= runs[kept - 1].second) runs[kept - 1].second = std::max(runs[kept - 1].second, r.second);
        else runs[kept++] = r;
    }
    runs.resize(kept);
}

// Where a component of a value running one way along [first, end) stops
// coming nearer to zero and starts going away from it; none when it does not
// change along the run.
std::optional<int> turnFromZero(int first, int end, const auto& component) {
    const float a = component(first), b = component(end - 1);
    if (a == b) return std::nullopt;
    const Run past = a < b ? monotoneRun(first, end, [&](int x) { return component(x) >= 0.0f; })
                           : monotoneRun(first, end, [&](int x) { return component(x) <= 0.0f; });
    return past.first < past.second ? past.first : end;
}

}  // namespace

void FieldCodec<MaskMode>::load(MaskMode& v, const DataValue& data, LoadContext& ctx, const std::string& where) {
    const nlohmann::json& j = data;
    loadNamedEnum(v, j, ctx, where, kMaskModeNames);
}

void FieldCodec<MaskShape>::load(MaskShape& v, const DataValue& data, LoadContext& ctx, const std::string& where) {
    const nlohmann::json& j = data;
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

namespace careday {

// Along a row every coordinate of the mask's local point runs one way (each
// float step of the map is monotonic), so a box's rule holds on one run,
// found by halving. An ellipse's value is the sum of two squares: where both
// come nearer to zero, or both go away, the sum runs one way too; only the
// pixels between those stretches (a turned ellipse) are asked one by one.
void MaskSnapshot::coveredRuns(const Entry& m, std::span<const float> worldX, float worldY, int first, int end,
                               std::vector<std::pair<int, int>>& runs) const {
    if (!m.map.unapply(Vec2(0.0f))) return;  // a flattened map covers nothing anywhere
    const auto d = [&](int x) { return *m.map.unapply(Vec2(worldX[static_cast<std::size_t>(x)], worldY)) - m.offset; };
    const auto onePerPixel = [&](int from, int to) {
        for (int x = from; x < to;) {
            while (x < to && !shapeHolds(m.shape, m.size, m.offset, *m.map.unapply(Vec2(worldX[static_cast<std::size_t>(x)], worldY)))) ++x;
            const int start = x;
            while (x < to && shapeHolds(m.shape, m.size, m.offset, *m.map.unapply(Vec2(worldX[static_cast<std::size_t>(x)], worldY)))) ++x;
            if (start < x) runs.emplace_back(start, x);
        }
    };
    const Vec2 half = m.size * 0.5f;
    // Numbers that are no number break the one-way runs: asked per pixel.
    if (!finite(half) || !finite(m.offset) || !finite(d(first)) || !finite(d(end - 1))) {
        onePerPixel(first, end);
        return;
    }
    Run run{first, end};
    const auto narrow = [&](const auto& holds) { run = intersect(run, monotoneRun(run.first, run.second, holds)); };
    if (m.shape == MaskShape::box) {
        narrow([&](int x) { return d(x).x >= -half.x; });
        narrow([&](int x) { return d(x).x <= half.x; });
        narrow([&](int x) { return d(x).y >= -half.y; });
        narrow([&](int x) { return d(x).y <= half.y; });
        if (run.first < run.second) runs.push_back(run);
        return;
    }
    if (!ellipseHasArea(half)) return;
    const auto e = [&](int x) { return ellipseUnits(d(x), half); };
    // Beyond one unit on either axis the sum of squares passes one.
    narrow([&](int x) { return e(x).x >= -1.0f; });
    narrow([&](int x) { return e(x).x <= 1.0f; });
    narrow([&](int x) { return e(x).y >= -1.0f; });
    narrow([&](int x) { return e(x).y <= 1.0f; });
    if (run.first >= run.second) return;
    const auto [lo, hi] = run;
    const auto inside = [&](int x) { return ellipseValue(e(x)) <= 1.0f; };
    const std::optional<int> tx = turnFromZero(lo, hi, [&](int x) { return e(x).x; });
    const std::optional<int> ty = turnFromZero(lo, hi, [&](int x) { return e(x).y; });
    if (!tx && !ty) {
        if (inside(lo)) runs.push_back(run);
        return;
    }
    // A value that does not change takes the other's turn.
    const int early = tx && ty ? std::min(*tx, *ty) : tx ? *tx : *ty;
    const int late = tx && ty ? std::max(*tx, *ty) : early;
    runs.push_back(monotoneRun(lo, early, inside));
    onePerPixel(early, late);
    runs.push_back(monotoneRun(late, hi, inside));
}

std::vector<std::size_t> MaskSnapshot::affecting(int drawOrder) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < masks_.size(); ++i)
        if (drawOrder >= masks_[i].from && drawOrder <= masks_[i].to) found.push_back(i);
    return found;
}

void MaskSnapshot::shownRuns(MaskMode mode, int drawOrder, std::span<const float> worldX, float worldY, int first,
                             int end, std::vector<std::pair<int, int>>& shown) const {
    shown.clear();
    if (first >= end) return;
    if (first < 0 || static_cast<std::size_t>(end) > worldX.size())
        throw std::out_of_range("MaskSnapshot.shownRuns: pixels " + std::to_string(first) + ".." + std::to_string(end) +
                                " of a row of " + std::to_string(worldX.size()));
    if (mode == MaskMode::none) {
        shown.emplace_back(first, end);
        return;
    }
    for (const auto& m : masks_)
        if (drawOrder >= m.from && drawOrder <= m.to) coveredRuns(m, worldX, worldY, first, end, shown);
    mergeRuns(shown);
    if (mode == MaskMode::insideMasks) return;
    // Outside the masks: the gaps between the covered runs.
    std::vector<Run> covered;
    covered.swap(shown);
    int at = first;
    for (const Run& r : covered) {
        if (at < r.first) shown.emplace_back(at, r.first);
        at = r.second;
    }
    if (at < end) shown.emplace_back(at, end);
}

}  // namespace careday
