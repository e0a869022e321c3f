#pragma once
#include <vector>

#include "platform/core/Game.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidget.h"

namespace careday {

// The UI press channel, after the hit-box channel at the pointer step and fed
// by the same press: the topmost widget that accepts the pointer (last in
// child order, drawn last) takes the press. Its button, or the nearest one
// above it, is pressed and clicks on a release over it; press and release
// triggers of the pressed object run (the release one wherever the pointer is
// let go, unless the object is hidden by then); the nearest scroll view at or
// above it takes the drag. UiSelection.pressed names the pressed object before
// any of its handlers run.
class UiPointer : public GameSystem {
public:
    explicit UiPointer(Game& game);

    void add(UiScrollView& view) { views_.push_back(view.refAs<UiScrollView>()); }

    // The widget a press at this world point lands on, or none.
    UiWidget* widgetAt(Vec2 world);

    void sceneChanged(const std::string& name) override;

private:
    struct Receiver {
        Ref<SceneObject> object;
        Ref<UiButton> button;
    };
    Receiver receiverOf(UiWidget& hit);
    void dispatch();
    void placeContents();

    Game* game_;
    std::vector<Ref<UiScrollView>> views_;
    Receiver pressed_;
    Ref<UiScrollView> dragging_;
    Vec2 lastWorld_{0.0f};
};

// Every switched-on widget on a shown object in scene order (parents before
// children, children in order): the UI's draw order, back to front, drawn
// after the world's pictures. With drawnOnly, those the renderer draws.
std::vector<Ref<UiWidget>> uiWidgetsInOrder(Game& game, bool drawnOnly = true);

}  // namespace careday
