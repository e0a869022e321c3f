#pragma once
#include <memory>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Game.h"
#include "platform/input/Viewport.h"
#include "platform/media/Picture.h"
#include "platform/media/RevealMask.h"
#include "platform/render/Canvas.h"

// One frame as a list of things to paint, back to front, in screen pixels:
// the world's pictures (by drawOrder, then farther first, then scene order)
// and meshes (by sorting layer and order in layer; pictures count as layer 0
// with their drawOrder, and go first among equals),
// the particles of playing effects, the UI widgets in child order, then the
// simulated ad service's banner and, while a full-screen ad is shown, the
// placeholder that covers the screen. It is built from the world after a
// frame; painting it reads no scene object, so a list can be painted after
// the world has moved on (but not after the game is gone: picture looks
// belong to the game's picture library).

namespace careday {

// A picture of the world or of the UI: a catalog look in its box.
struct PictureItem {
    ShapeCorners corners{};             // pixels, in PictureView::worldCorners order
    const PictureLook* look = nullptr;  // null: a plain rectangle (a UI picture with no picture)
    CanvasColor colour;                 // look colour times tint, clamped
    MaskMode maskMode = MaskMode::none;
    int drawOrder = 0;
    int clip = -1;  // into DrawList::clips, -1 for none
};

// A mesh of the world (MeshView): triangles in one colour.
struct MeshItem {
    std::vector<std::array<glm::vec2, 3>> triangles;  // pixels
    CanvasColor colour;
};

struct ParticleItem {
    glm::vec2 centre{0.0f};
    float radius = 1.0f;  // pixels
    CanvasColor colour;
};

struct LabelItem {
    std::string text;
    glm::vec2 centre{0.0f};
    float pixelHeight = 0.0f;
    CanvasColor colour;
    int clip = -1;
};

// A slider's track and fill, or a scrollbar's track and handle.
struct BarItem {
    ShapeCorners back{};
    ShapeCorners front{};
    CanvasColor backColour;
    CanvasColor frontColour;
    bool hasFront = true;  // an empty slider has no fill
    int clip = -1;
};

struct AdBannerItem {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
    std::string text;
};

struct AdCoverItem {
    std::string title;
    std::string detail;
};

using DrawItem = std::variant<PictureItem, MeshItem, ParticleItem, LabelItem, BarItem, AdBannerItem, AdCoverItem>;

// The part of the screen a scroll view shows; its content is cut off outside.
// Nested views chain through outer.
struct ClipArea {
    ShapeCorners corners{};
    int outer = -1;
};

struct DrawList {
    int width = Viewport::kDefaultWidth;
    int height = Viewport::kDefaultHeight;
    Viewport::View view;
    std::vector<DrawItem> items;
    std::vector<ClipArea> clips;
    // The masks of the frame; null when no picture of the list is masked.
    std::shared_ptr<const MaskSnapshot> masks;

    // The world point at the centre of a pixel position, through the list's view.
    Vec2 worldAt(glm::vec2 pixels) const;
};

// The frame of the world as it is now, through the game's viewport.
DrawList buildDrawList(Game& game);
// The same into a list kept from frame to frame, which keeps its room.
void buildDrawList(Game& game, DrawList& list);

}  // namespace careday
