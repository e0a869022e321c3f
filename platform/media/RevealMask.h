#pragma once
#include <climits>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/media/PlaneMap.h"

namespace careday {

struct DataValue;

class Game;

// How a picture meets the masks: not at all, shown only where a mask covers
// it, or only where none does.
enum class MaskMode { none, insideMasks, outsideMasks };
template <>
struct FieldCodec<MaskMode> {
    static void load(MaskMode& v, const DataValue& j, LoadContext& ctx, const std::string& where);
    static void copy(MaskMode& d, const MaskMode& s, const RemapContext&) { d = s; }
};
// The whole rule of the modes, for one point.
bool maskModeAllows(MaskMode mode, bool coveredByMask);

enum class MaskShape { box, ellipse };
template <>
struct FieldCodec<MaskShape> {
    static void load(MaskShape& v, const DataValue& j, LoadContext& ctx, const std::string& where);
    static void copy(MaskShape& d, const MaskShape& s, const RemapContext&) { d = s; }
};

// A flat shape that reveals masked pictures (insideMasks) or hides them
// (outsideMasks) where it lies. It counts while switched on and its object is
// shown. Every mask in play affects every masked picture whose drawOrder lies
// in fromDrawOrder..toDrawOrder (by default all of them).
class RevealMask : public Part {
public:
    MaskShape shape = MaskShape::box;
    Vec2 size{1.0f, 1.0f};    // local units: scaled and turned with the object
    Vec2 offset{0.0f, 0.0f};  // of the shape's centre from the object's origin, local units
    int fromDrawOrder = INT_MIN;
    int toDrawOrder = INT_MAX;

    static void describe(ClassBuilder<RevealMask>& c);

    // Switched on, its object shown and in play.
    bool counts() const;
    bool affects(int drawOrder) const { return drawOrder >= fromDrawOrder && drawOrder <= toDrawOrder; }
    // The world point lies in the shape (ignoring the switch).
    bool covers(Vec2 world) const;
};

// For a rule that holds on a prefix or a suffix of the pixels [first, end)
// (or on all or none of them), the pixels where it holds, [first, end) of
// the result, found in a few asks instead of one per pixel.
template <class Holds>
std::pair<int, int> monotoneRun(int first, int end, Holds&& holds) {
    if (first >= end) return {first, first};
    const bool atFirst = holds(first), atLast = holds(end - 1);
    if (atFirst == atLast) return atFirst ? std::pair{first, end} : std::pair{first, first};
    int lo = first, hi = end - 1;  // holds(lo) == atFirst, holds(hi) == atLast
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (holds(mid) == atFirst ? lo : hi) = mid;
    }
    return atFirst ? std::pair{first, hi} : std::pair{hi, end};
}

// The masks that count at one moment, ready to be asked per point (the
// renderer takes one per frame; a query on a PictureView takes its own).
class MaskSnapshot {
public:
    explicit MaskSnapshot(Game& game);
    // Some counting mask that affects drawOrder covers the point.
    bool covered(Vec2 world, int drawOrder) const;
    // Whether a picture in mode at drawOrder shows at the point.
    bool allows(MaskMode mode, int drawOrder, Vec2 world) const;
    std::size_t size() const { return masks_.size(); }
    // The masks (by their place in the snapshot) that affect drawOrder:
    // pictures whose draw orders give the same list are masked alike.
    std::vector<std::size_t> affecting(int drawOrder) const;

    // Where along one row of pixels a picture in mode at drawOrder shows:
    // the pixels x in [first, end) whose centres lie at the world point
    // (worldX[x], worldY), each decided exactly as allows() decides it, as
    // runs in order and apart (into shown, cleared first). worldX must run
    // one way along the row, as a view's columns do, and hold every x asked.
    void shownRuns(MaskMode mode, int drawOrder, std::span<const float> worldX, float worldY, int first, int end,
                   std::vector<std::pair<int, int>>& shown) const;

private:
    struct Entry {
        PlaneMap map;
        MaskShape shape;
        Vec2 size, offset;
        int from, to;
    };
    void coveredRuns(const Entry& m, std::span<const float> worldX, float worldY, int first, int end,
                     std::vector<std::pair<int, int>>& runs) const;

    std::vector<Entry> masks_;
};

}  // namespace careday
