#pragma once
#include <array>
#include <vector>

#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/media/Picture.h"
#include "platform/media/RevealMask.h"

namespace careday {

class Game;

// A picture drawn on a scene object. Its size is the picture's size times the
// object's world scale. The part's on/off switch is its visible switch
// (visible()/setVisible(), "visible" in scene data), apart from the object's
// shown flag: a picture is drawn only when both are on.
class PictureView : public Part {
public:
    Picture picture;
    Rgba tintColor;  // stored as given; clamped to 0..1 only when drawn
    int drawOrder = 0;  // higher draws later, on top
    MaskMode maskMode = MaskMode::none;
    bool mirrorX = false;

    static void describe(ClassBuilder<PictureView>& c);

    bool visible() const { return enabled(); }
    void setVisible(bool on) { setEnabled(on); }

    // In the draw list: visible, object shown and in play, a picture set.
    bool drawn() const;
    // The picture's colour times the tint, each channel clamped to 0..1.
    Rgba drawColour() const;
    // World units: the picture's size times the object's world scale.
    Vec2 drawSize() const;
    // The world x, y of the picture box's corners (-0.5,-0.5), (0.5,-0.5),
    // (0.5,0.5), (-0.5,0.5) in box units, y up; mirrorX swaps left and right.
    std::array<Vec2, 4> worldCorners() const;
    // The world point lies in the picture's shape (visibility and masks aside).
    bool covers(Vec2 world) const;
    // The point of this picture shows: drawn, not fully transparent, inside
    // its shape and let through by the masks.
    bool drawnAt(Vec2 world) const;
    bool drawnAt(Vec2 world, const MaskSnapshot& masks) const;
};

// Whether a point in box units (-0.5..0.5, y up) lies in the look's shape;
// sideX and sideY are the box's sides in world units (for rounded corners).
bool lookCovers(const PictureLook& look, Vec2 boxPoint, float sideX, float sideY);

// One entry of the draw list.
struct PictureDraw {
    Ref<PictureView> view;
    const PictureLook* look = nullptr;  // lives while the view keeps its picture
    Rgba colour;                        // clamped
    std::array<Vec2, 4> corners{};      // as PictureView::worldCorners
    MaskMode maskMode = MaskMode::none;
    int drawOrder = 0;
};

// Every drawn picture, back to front: by drawOrder, then farther (greater
// world z) first, then scene order.
std::vector<PictureDraw> pictureDrawList(Game& game);

}  // namespace careday
