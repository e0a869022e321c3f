#include "platform/physics/OverlapPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace careday {

namespace {
// Bodies move first in the physics step; the pass sees where they ended.
constexpr int kOverlapPassPriority = 10;

constexpr std::string_view kBegin = "onOverlapBegin";
constexpr std::string_view kStay = "onOverlapStay";
constexpr std::string_view kEnd = "onOverlapEnd";
}  // namespace

OverlapPass::OverlapPass(Game& game) : game_(&game) {
    game.addStage(Stage::Physics, kOverlapPassPriority, [this] { run(); });
}

void OverlapPass::add(HitBox& box) {
    // Creation indices only grow, so this is nearly always the end.
    boxes();
    auto at = std::upper_bound(boxes_.begin(), boxes_.end(), box.creationIndex(),
                               [](std::uint64_t index, const Ref<HitBox>& r) { return index < r->creationIndex(); });
    boxes_.insert(at, box.refAs<HitBox>());
}

const std::vector<Ref<HitBox>>& OverlapPass::boxes() {
    boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(), [](const Ref<HitBox>& r) { return !r.present(); }),
                 boxes_.end());
    return boxes_;
}

bool OverlapPass::takesPart(const Ref<HitBox>& box) {
    const HitBox* b = box.tryGet();
    return b && b->takesPart();
}

bool OverlapPass::unbroken(const Ref<HitBox>& box, std::uint32_t session) {
    const HitBox* b = box.tryGet();
    return b && b->session() == session && b->takesPart();
}

// A pair is found once, whichever way round: its record puts the box made
// first on side a.
void OverlapPass::meet(const Live& p, const Live& q) {
    if (p.object == q.object || !p.bounds.overlaps(q.bounds)) return;
    // boxes_ is in creation order.
    const Live& first = p.slot < q.slot ? p : q;
    const Live& second = p.slot < q.slot ? q : p;
    HitBox& a = *first.box;
    HitBox& b = *second.box;
    Pair pair;
    pair.a = boxes_[first.slot];
    pair.b = boxes_[second.slot];
    pair.objectA = a.object().ref();
    pair.objectB = b.object().ref();
    pair.keyA = a.creationIndex();
    pair.keyB = b.creationIndex();
    pair.sessionA = a.session();
    pair.sessionB = b.session();
    current_.push_back(std::move(pair));
}

void OverlapPass::collectOverlaps() {
    live_.clear();
    const auto& all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        HitBox& b = all[i].get();
        if (b.takesPart()) live_.push_back({&b, b.worldBounds(), &b.object(), i});
    }
    // Sweep along the axis the boxes spread over most (a column of boxes is
    // swept upwards, a row sideways): only boxes whose ranges on that axis
    // meet are compared. Boxes with a bound that is no number meet nothing.
    sweep_.clear();
    float lowX = 0.0f, highX = 0.0f, lowY = 0.0f, highY = 0.0f;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        const Bounds2& b = live_[i].bounds;
        if (!(std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y)))
            continue;
        if (sweep_.empty()) {
            lowX = highX = b.min.x;
            lowY = highY = b.min.y;
        }
        lowX = std::min(lowX, b.min.x);
        highX = std::max(highX, b.min.x);
        lowY = std::min(lowY, b.min.y);
        highY = std::max(highY, b.min.y);
        sweep_.push_back(i);
    }
    const int axis = highY - lowY > highX - lowX ? 1 : 0;
    std::sort(sweep_.begin(), sweep_.end(),
              [&](std::size_t l, std::size_t r) { return live_[l].bounds.min[axis] < live_[r].bounds.min[axis]; });
    current_.clear();
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const Live& p = live_[sweep_[i]];
        for (std::size_t j = i + 1; j < sweep_.size(); ++j) {
            const Live& q = live_[sweep_[j]];
            if (q.bounds.min[axis] >= p.bounds.max[axis]) break;
            meet(p, q);
        }
    }
    std::sort(current_.begin(), current_.end(), [](const Pair& l, const Pair& r) { return l.keyLess(r); });
}

template <class StillOn>
void OverlapPass::tell(const Ref<SceneObject>& receiver, const Ref<SceneObject>& other, Hook hook,
                       std::string_view method, StillOn&& stillOn) {
    const SceneObject* o = receiver.tryGet();
    if (!o) return;
    // Scripts added by a callback wait for the next pass.
    const std::size_t total = o->parts().size();
    for (std::size_t i = 0; i < total; ++i) {
        if (!stillOn() || !o->shown()) return;
        Part* part = o->parts()[i].get();
        if (part->removed() || (part->type() && !part->type()->isScript)) continue;
        auto* script = dynamic_cast<ObjectScript*>(part);
        if (!script) continue;
        game_->guard(script, method, [&] { (script->*hook)(other); });
    }
}

void OverlapPass::end(const Stopped& s, bool renewed) {
    const Pair& pair = pairs_[s.index];
    auto dropped = [](const Ref<HitBox>& box, bool wasOn, std::uint32_t session) {
        const HitBox* b = box.tryGet();
        return wasOn && (!b || b->session() != session);
    };
    auto neitherDropped = [&] {
        return !dropped(pair.a, s.aWasOn, s.sessionA) && !dropped(pair.b, s.bWasOn, s.sessionB);
    };
    if (!neitherDropped()) {
        // Dropped by a callback of this pass: the pair ends in the next one
        // (a renewed pair through its new record).
        if (!renewed) next_.push_back(pair);
        return;
    }
    // Only a side whose box still takes part hears it: a box switched off,
    // hidden or removed has left the pass.
    tell(pair.objectA, pair.objectB, &ObjectScript::onOverlapEnd, kEnd,
         [&] { return neitherDropped() && takesPart(pair.a); });
    tell(pair.objectB, pair.objectA, &ObjectScript::onOverlapEnd, kEnd,
         [&] { return neitherDropped() && takesPart(pair.b); });
}

void OverlapPass::run() {
    collectOverlaps();

    // Which remembered pairs go on unbroken, which current pairs are new, and
    // which new ones renew a pair broken since (a box switched off and on).
    matched_.assign(pairs_.size(), 0);
    isNew_.assign(current_.size(), 1);
    renews_.assign(current_.size(), kNone);
    std::size_t p = 0;
    for (std::size_t c = 0; c < current_.size(); ++c) {
        const Pair& cur = current_[c];
        while (p < pairs_.size() && pairs_[p].keyLess(cur)) ++p;
        for (std::size_t q = p; q < pairs_.size() && pairs_[q].sameKey(cur); ++q) {
            if (matched_[q]) continue;
            if (pairs_[q].sessionA == cur.sessionA && pairs_[q].sessionB == cur.sessionB) {
                matched_[q] = 1;
                isNew_[c] = 0;
                renews_[c] = kNone;
                break;
            }
            if (renews_[c] == kNone) renews_[c] = q;
        }
    }
    forgotten_.assign(current_.size(), 0);
    renewed_.assign(pairs_.size(), 0);
    for (std::size_t r : renews_)
        if (r != kNone) matched_[r] = renewed_[r] = 1;

    // How each broken pair's boxes stood when the pass began, to tell a box
    // dropped by a callback of this pass from one dropped before it.
    stopped_.clear();
    startOf_.assign(pairs_.size(), kNone);
    for (std::size_t q = 0; q < pairs_.size(); ++q) {
        if (matched_[q] && !renewed_[q]) continue;
        const HitBox* a = pairs_[q].a.tryGet();
        const HitBox* b = pairs_[q].b.tryGet();
        startOf_[q] = stopped_.size();
        stopped_.push_back({q, a && a->takesPart(), b && b->takesPart(), a ? a->session() : 0u,
                            b ? b->session() : 0u});
    }

    // Begin (a renewed pair ends first), then stay: only while both boxes
    // stay as they were.
    next_.clear();
    for (int phase = 0; phase < 2; ++phase) {
        const Hook hook = phase == 0 ? &ObjectScript::onOverlapBegin : &ObjectScript::onOverlapStay;
        const std::string_view method = phase == 0 ? kBegin : kStay;
        for (std::size_t c = 0; c < current_.size(); ++c) {
            if (phase == 0 && !isNew_[c]) continue;
            if (phase == 0 && renews_[c] != kNone) end(stopped_[startOf_[renews_[c]]], true);
            // Callbacks cannot reach current_ or pairs_; only boxes_ may grow.
            const Pair& pair = current_[c];
            auto bothOn = [&] { return unbroken(pair.a, pair.sessionA) && unbroken(pair.b, pair.sessionB); };
            if (!bothOn()) {
                // Broken before anyone heard it begin: nobody is to hear it end.
                if (phase == 0) forgotten_[c] = 1;
                continue;
            }
            tell(pair.objectA, pair.objectB, hook, method, bothOn);
            tell(pair.objectB, pair.objectA, hook, method, bothOn);
        }
    }

    // End.
    for (const Stopped& s : stopped_)
        if (!renewed_[s.index]) end(s, false);

    // Remember the overlapping pairs as they stood when the pass began: one
    // broken by a callback is found stopped (or renewed) next time.
    const bool anyPostponed = !next_.empty();
    for (std::size_t c = 0; c < current_.size(); ++c)
        if (!forgotten_[c]) next_.push_back(std::move(current_[c]));
    if (anyPostponed)
        std::stable_sort(next_.begin(), next_.end(), [](const Pair& l, const Pair& r) { return l.keyLess(r); });
    pairs_.swap(next_);
    next_.clear();
}

}  // namespace careday
