#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Game.h"
#include "platform/physics/HitBox.h"

namespace careday {

// The trigger pass of the hit boxes, once per fixed physics step (after the
// bodies). Each pass reports, per pair of boxes on different objects:
//   begin for pairs new in this step, then stay for every overlapping pair
//   (new ones too), then end for pairs that stopped (also because a box was
//   switched off, hidden or removed).
// Every script of both objects hears it, switched on or not, told the other
// object; an end reaches only a side whose box still takes part. Pairs go in
// their boxes' creation order, the earlier box's object first. A box that
// stops taking part inside a callback hears nothing more in that step; its
// pair ends in the next one (or is forgotten if nobody had heard it begin).
// A box switched off and on again while over
// another begins anew (its old pair ending just before).
class OverlapPass : public GameSystem {
public:
    explicit OverlapPass(Game& game);

    void add(HitBox& box);
    // Boxes still attached, in creation order (some may be switched off).
    const std::vector<Ref<HitBox>>& boxes();

    // One pass; the game calls it from its physics step.
    void run();

private:
    struct Pair {
        Ref<HitBox> a, b;  // a was created first
        Ref<SceneObject> objectA, objectB;
        std::uint64_t keyA = 0, keyB = 0;
        std::uint32_t sessionA = 0, sessionB = 0;
        bool keyLess(const Pair& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
        bool sameKey(const Pair& o) const { return keyA == o.keyA && keyB == o.keyB; }
    };
    // A box taking part in this pass, as the sweep reads it.
    struct Live {
        Bounds2 bounds;
        const SceneObject* object;
        std::uint32_t slot;  // in boxes_
        bool still;          // as it was in the last pass: its pairs with other still boxes stand
    };
    // A pair met in this pass before its record is made: a pair that goes on
    // keeps its remembered record instead.
    struct Found {
        std::uint64_t keyA = 0, keyB = 0;
        std::uint32_t slotA = 0, slotB = 0;
        std::uint32_t sessionA = 0, sessionB = 0;
        bool keyLess(const Found& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
    };
    struct Stopped {
        std::size_t index;  // into pairs_
        bool aWasOn, bWasOn;
        std::uint32_t sessionA, sessionB;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    using Hook = void (ObjectScript::*)(Ref<SceneObject>);

    void collectOverlaps();
    // Reads every box once; false when one had been removed (the list is
    // compacted then, and the caller reads again).
    bool readBoxes();
    template <int Axis>
    void sortAlong();
    template <int Axis>
    void sweepAlong();
    template <int Axis>
    void sweepMovedAlong();
    void meet(const Live& p, const Live& q);
    Pair record(const Found& f) const;
    // Tells every script of receiver about other while stillOn() holds.
    template <class StillOn>
    void tell(const Ref<SceneObject>& receiver, const Ref<SceneObject>& other, Hook hook, std::string_view method,
              StillOn&& stillOn);
    static bool unbroken(const Ref<HitBox>& box, std::uint32_t session);
    static bool takesPart(const Ref<HitBox>& box);
    void end(const Stopped& s, bool renewed);

    Game* game_;
    std::vector<Ref<HitBox>> boxes_;
    std::vector<Pair> pairs_;  // remembered, in key order
    // The boxes' slots in the order of the last sweep, those that took part
    // first: the next sweep starts from it, so its sort has little to do.
    std::vector<std::uint32_t> order_;
    bool orderStale_ = false;  // slots moved since order_ was written
    // Each box as the last pass read it, by slot, while no box was added or
    // let go since: a box with the same bounds and session keeps its pairs
    // with the others that stood still, so only moved boxes are swept.
    bool layoutKept_ = false;
    std::vector<Bounds2> lastBounds_;
    std::vector<std::uint32_t> lastSession_;
    std::vector<char> wasLive_;
    std::vector<char> stillAt_;
    std::vector<Found> lastFound_;  // the last pass's pairs
    std::vector<Found> carried_;
    std::vector<Found> merged_;
    std::vector<float> reachUpTo_;  // per place in live_: the furthest upper bound so far
    // Scratch of one pass, kept to spare allocations.
    std::vector<Live> live_;
    std::vector<std::uint32_t> idle_;  // slots of boxes not taking part
    std::vector<Found> found_;
    std::vector<std::size_t> matchOf_;  // per found pair: the remembered pair it goes on as
    std::vector<Pair> current_;
    std::vector<Pair> next_;
    std::vector<char> matched_;
    std::vector<char> isNew_;
    std::vector<char> forgotten_;       // per current pair: broken before its begin
    std::vector<std::size_t> renews_;   // per current pair: the broken pair it renews
    std::vector<char> renewed_;         // per remembered pair
    std::vector<std::size_t> startOf_;  // per remembered pair: its entry in stopped_
    std::vector<Stopped> stopped_;
};

}  // namespace careday
