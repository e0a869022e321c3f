#include "platform/physics/OverlapPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace careday {

namespace {
constexpr std::string_view kBegin = "onOverlapBegin";
constexpr std::string_view kStay = "onOverlapStay";
constexpr std::string_view kEnd = "onOverlapEnd";
}  // namespace

OverlapPass::OverlapPass(Game& game) : game_(&game) {
    game.addStage(frame::kOverlapPass, [this] { run(); });
}

void OverlapPass::add(HitBox& box) {
    // Creation indices only grow, so this is nearly always the end.
    boxes();
    auto at = std::upper_bound(boxes_.begin(), boxes_.end(), box.creationIndex(),
                               [](std::uint64_t index, const Ref<HitBox>& r) { return index < r->creationIndex(); });
    boxes_.insert(at, box.refAs<HitBox>());
    layoutKept_ = false;
}

const std::vector<Ref<HitBox>>& OverlapPass::boxes() {
    const std::size_t before = boxes_.size();
    boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(), [](const Ref<HitBox>& r) { return !r.present(); }),
                 boxes_.end());
    if (boxes_.size() != before) orderStale_ = true, layoutKept_ = false;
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
    // boxes_ is in creation order.
    const Live& first = p.slot < q.slot ? p : q;
    const Live& second = p.slot < q.slot ? q : p;
    const HitBox& a = *boxes_[first.slot].rawUnchecked();
    const HitBox& b = *boxes_[second.slot].rawUnchecked();
    found_.push_back({a.creationIndex(), b.creationIndex(), first.slot, second.slot, a.session(), b.session()});
}

OverlapPass::Pair OverlapPass::record(const Found& f) const {
    Pair pair;
    pair.a = boxes_[f.slotA];
    pair.b = boxes_[f.slotB];
    pair.objectA = pair.a.rawUnchecked()->object().ref();
    pair.objectB = pair.b.rawUnchecked()->object().ref();
    pair.keyA = f.keyA;
    pair.keyB = f.keyB;
    pair.sessionA = f.sessionA;
    pair.sessionB = f.sessionB;
    return pair;
}

namespace {
bool sameBounds(const Bounds2& l, const Bounds2& r) {
    return l.min.x == r.min.x && l.min.y == r.min.y && l.max.x == r.max.x && l.max.y == r.max.y;
}
}  // namespace

bool OverlapPass::readBoxes() {
    live_.clear();
    idle_.clear();
    if (orderStale_ || order_.size() > boxes_.size()) {
        order_.clear();
        orderStale_ = false;
    }
    // Boxes added since the last pass go last.
    for (auto slot = static_cast<std::uint32_t>(order_.size()); slot < boxes_.size(); ++slot) order_.push_back(slot);
    const bool remembered = layoutKept_ && lastBounds_.size() == boxes_.size();
    for (const std::uint32_t slot : order_) {
        const HitBox* b = boxes_[slot].tryGet();
        if (!b) {
            boxes();
            return false;
        }
        if (!b->takesPart()) {
            idle_.push_back(slot);
            continue;
        }
        const Bounds2 bounds = b->worldBounds();
        // Boxes with a bound that is no number meet nothing.
        if (!(std::isfinite(bounds.min.x) && std::isfinite(bounds.min.y) && std::isfinite(bounds.max.x) &&
              std::isfinite(bounds.max.y))) {
            idle_.push_back(slot);
            continue;
        }
        const bool still = remembered && wasLive_.at(slot) && lastSession_.at(slot) == b->session() &&
                           sameBounds(lastBounds_.at(slot), bounds);
        live_.push_back({bounds, &b->object(), slot, still});
    }
    return true;
}

// The boxes come in the order of the last sweep, so an insertion sort usually
// moves a few of them; when they were shuffled it hands over to a full sort.
template <int Axis>
void OverlapPass::sortAlong() {
    auto before = [](const Live& l, const Live& r) { return l.bounds.min[Axis] < r.bounds.min[Axis]; };
    const std::size_t n = live_.size();
    const std::size_t budget = 4 * n + 16;
    std::size_t moved = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (!before(live_[i], live_[i - 1])) continue;
        const Live x = live_[i];
        std::size_t j = i;
        do {
            live_[j] = live_[j - 1];
            --j;
        } while (j > 0 && before(x, live_[j - 1]));
        live_[j] = x;
        moved += i - j;
        if (moved > budget) {
            std::sort(live_.begin(), live_.end(), before);
            return;
        }
    }
}

// Only boxes whose ranges on the axis meet are compared.
template <int Axis>
void OverlapPass::sweepAlong() {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Live& p = live_[i];
        const float reach = p.bounds.max[Axis];
        for (std::size_t j = i + 1; j < n; ++j) {
            const Live& q = live_[j];
            if (q.bounds.min[Axis] >= reach) break;
            if (p.object != q.object && p.bounds.overlaps(q.bounds)) meet(p, q);
        }
    }
}

// The pairs with a box that moved (or began to take part) since the last
// pass: each such box is swept forwards over every box, and backwards over
// the still ones whose range reaches it.
template <int Axis>
void OverlapPass::sweepMovedAlong() {
    const std::size_t n = live_.size();
    reachUpTo_.resize(n);
    float reach = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        reach = std::max(reach, live_[i].bounds.max[Axis]);
        reachUpTo_[i] = reach;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Live& p = live_[i];
        if (p.still) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const Live& q = live_[j];
            if (q.bounds.min[Axis] >= p.bounds.max[Axis]) break;
            if (p.object != q.object && p.bounds.overlaps(q.bounds)) meet(p, q);
        }
        for (std::size_t j = i; j-- > 0 && reachUpTo_[j] > p.bounds.min[Axis];) {
            const Live& q = live_[j];
            if (q.still && p.object != q.object && p.bounds.overlaps(q.bounds)) meet(q, p);
        }
    }
}

void OverlapPass::collectOverlaps() {
    lastFound_.swap(found_);
    found_.clear();
    while (!readBoxes()) {
    }
    // What this pass read, for the next one. Boxes added or let go by a
    // callback of this pass make the next one read everything afresh.
    const std::size_t n = boxes_.size();
    const bool remembered = layoutKept_ && stillAt_.size() == n;
    lastBounds_.resize(n);
    lastSession_.resize(n);
    wasLive_.assign(n, 0);
    stillAt_.assign(n, 0);
    std::size_t moved = 0;
    for (const Live& l : live_) {
        lastBounds_[l.slot] = l.bounds;
        lastSession_[l.slot] = boxes_[l.slot].rawUnchecked()->session();
        wasLive_[l.slot] = 1;
        stillAt_[l.slot] = l.still ? 1 : 0;
        if (!l.still) ++moved;
    }
    layoutKept_ = true;
    // Most boxes stand still (targets), a few move (the dragged tool): then
    // the still boxes keep their pairs among themselves, and only the moved
    // ones are swept. Otherwise every box is.
    const bool sweepMoved = remembered && 2 * moved < live_.size();
    carried_.clear();
    if (sweepMoved)
        for (const Found& f : lastFound_)
            if (stillAt_.at(f.slotA) && stillAt_.at(f.slotB)) carried_.push_back(f);

    // Sweep along the axis the boxes spread over most (a column of boxes is
    // swept upwards, a row sideways).
    float lowX = 0.0f, highX = 0.0f, lowY = 0.0f, highY = 0.0f;
    if (!live_.empty()) {
        lowX = highX = live_.front().bounds.min.x;
        lowY = highY = live_.front().bounds.min.y;
    }
    for (const Live& l : live_) {
        lowX = std::min(lowX, l.bounds.min.x);
        highX = std::max(highX, l.bounds.min.x);
        lowY = std::min(lowY, l.bounds.min.y);
        highY = std::max(highY, l.bounds.min.y);
    }
    if (highY - lowY > highX - lowX) {
        sortAlong<1>();
        sweepMoved ? sweepMovedAlong<1>() : sweepAlong<1>();
    } else {
        sortAlong<0>();
        sweepMoved ? sweepMovedAlong<0>() : sweepAlong<0>();
    }
    // The next pass starts from this order.
    order_.clear();
    for (const Live& l : live_) order_.push_back(l.slot);
    order_.insert(order_.end(), idle_.begin(), idle_.end());
    auto keyLess = [](const Found& l, const Found& r) { return l.keyLess(r); };
    std::sort(found_.begin(), found_.end(), keyLess);
    if (!carried_.empty()) {
        merged_.clear();
        std::merge(carried_.begin(), carried_.end(), found_.begin(), found_.end(), std::back_inserter(merged_),
                   keyLess);
        found_.swap(merged_);
    }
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
        // A registered kind names the part's own class, so a script kind is
        // an ObjectScript; parts of no known kind are asked.
        auto* script = part->type() ? static_cast<ObjectScript*>(part) : dynamic_cast<ObjectScript*>(part);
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
    isNew_.assign(found_.size(), 1);
    renews_.assign(found_.size(), kNone);
    matchOf_.assign(found_.size(), kNone);
    std::size_t p = 0;
    for (std::size_t c = 0; c < found_.size(); ++c) {
        const Found& cur = found_[c];
        while (p < pairs_.size() &&
               (pairs_[p].keyA != cur.keyA ? pairs_[p].keyA < cur.keyA : pairs_[p].keyB < cur.keyB))
            ++p;
        for (std::size_t q = p; q < pairs_.size() && pairs_[q].keyA == cur.keyA && pairs_[q].keyB == cur.keyB; ++q) {
            if (matched_[q]) continue;
            if (pairs_[q].sessionA == cur.sessionA && pairs_[q].sessionB == cur.sessionB) {
                matched_[q] = 1;
                isNew_[c] = 0;
                renews_[c] = kNone;
                matchOf_[c] = q;
                break;
            }
            if (renews_[c] == kNone) renews_[c] = q;
        }
    }
    forgotten_.assign(found_.size(), 0);
    renewed_.assign(pairs_.size(), 0);
    for (std::size_t r : renews_)
        if (r != kNone) matched_[r] = renewed_[r] = 1;
    // A pair that goes on keeps its record (the same boxes and objects); the
    // others get new ones, before any callback can add boxes.
    current_.clear();
    for (std::size_t c = 0; c < found_.size(); ++c)
        current_.push_back(matchOf_[c] != kNone ? std::move(pairs_[matchOf_[c]]) : record(found_[c]));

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
