#pragma once
#include <climits>
#include <vector>

#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/media/PlaneMap.h"

namespace careday {

class Game;

// How a picture meets the masks: not at all, shown only where a mask covers
// it, or only where none does.
enum class MaskMode { none, insideMasks, outsideMasks };
template <>
struct FieldCodec<MaskMode> {
    static void load(MaskMode& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(MaskMode& d, const MaskMode& s, const RemapContext&) { d = s; }
};
// The whole rule of the modes, for one point.
bool maskModeAllows(MaskMode mode, bool coveredByMask);

enum class MaskShape { box, ellipse };
template <>
struct FieldCodec<MaskShape> {
    static void load(MaskShape& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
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

private:
    struct Entry {
        PlaneMap map;
        MaskShape shape;
        Vec2 size, offset;
        int from, to;
    };
    std::vector<Entry> masks_;
};

}  // namespace careday
