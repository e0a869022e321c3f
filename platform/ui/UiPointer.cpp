/*
 * Turns the pointer's press, hold and release into button clicks, press triggers and scroll drags.
 * On a press, the topmost widget under the pointer is found, then the object and button that
 * receive it; both are remembered until the release or a scene change. The release looks up the
 * widget under the pointer again and clicks only if it leads to the same button. A second stage
 * puts the contents of the attached scroll views in place.
 */
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiGroup.h"

#include "platform/input/PointerInput.h"
#include "platform/input/PressTrigger.h"
#include "platform/input/Viewport.h"
#include "platform/ui/UiSelection.h"

namespace careday {

namespace {
bool hasTrigger(const SceneObject& o) {
    for (const auto& t : o.findAll<PressTrigger>())
        if (t->enabled()) return true;
    return false;
}

// A button with no press area of its own takes presses through its object.
bool usesOwnObject(const UiButton& b) { return b.pressArea.rawUnchecked() == nullptr; }
}  // namespace

UiPointer::UiPointer(Game& game) : game_(&game) {
    game.system<PointerInput>();
    game.addStage(frame::kUiChannel, [this] { dispatch(); });
    game.addStage(frame::kScrollContents, [this] { placeContents(); });
}

std::vector<Ref<UiWidget>> uiWidgetsInOrder(Game& game, bool drawnOnly) {
    // Objects kept across scenes (the exit panel) stay on top of every scene's
    // own UI: they come last, for drawing and for presses alike.
    std::vector<Ref<UiWidget>> out, kept;
    for (SceneObject* o : game.sceneOrder()) {
        if (!o->shown()) continue;
        // Kept is read from the topmost ancestor, so a whole tree goes into one list.
        const SceneObject* root = o;
        while (root->parent()) root = root->parent().tryGet();
        auto& list = root->kept() ? kept : out;
        for (const auto& w : o->findAll<UiWidget>())
            if (w->enabled() && (!drawnOnly || w->drawn())) list.push_back(w);
    }
    out.insert(out.end(), kept.begin(), kept.end());
    return out;
}

UiWidget* UiPointer::widgetAt(Vec2 world) {
    const auto all = uiWidgetsInOrder(*game_, false);
    // Walked from the back of the draw order, so the first widget that passes is the one on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        UiWidget& w = it->get();
        if (!w.acceptsPointer() || !w.contains(world)) continue;
        // A UI group that catches no presses lets them through to what is below.
        if (!uiGroupEffect(w.object()).catchesPresses) continue;
        if (!cutOffByScrollView(w.object(), world)) return &w;
    }
    return nullptr;
}

UiPointer::Receiver UiPointer::receiverOf(UiWidget& hit) {
    SceneObject& h = hit.object();
    // Buttons naming the hit object as their press area are looked for first, over the whole
    // scene, so they win over a button on the object itself or above it.
    for (SceneObject* o : game_->sceneOrder())
        for (const auto& b : o->findAll<UiButton>())
            if (b->enabled() && b->pressArea.tryGet() == &h) return {o->ref(), b};
    for (SceneObject* o = &h; o; o = o->parent().tryGet()) {
        for (const auto& b : o->findAll<UiButton>())
            if (b->enabled() && usesOwnObject(b.get())) return {o->ref(), b};
        // A trigger nearer than any button ends the climb with no button: the trigger runs and
        // nothing clicks. On one object the button wins.
        if (hasTrigger(*o)) return {o->ref(), {}};
    }
    return {h.ref(), {}};
}

void UiPointer::dispatch() {
    PointerInput& in = game_->system<PointerInput>();
    Viewport& viewport = game_->system<Viewport>();
    if (in.wasPressed()) {
        pressed_ = {};
        dragging_ = {};
        const Vec2 at(viewport.screenToWorld(in.pressPixels()));
        if (UiWidget* hit = widgetAt(at)) {
            pressed_ = receiverOf(*hit);
            // The break leaves only the inner loop; the test of dragging_ ends the climb at the
            // nearest view.
            for (const SceneObject* o = &hit->object(); o && !dragging_; o = o->parent().tryGet())
                for (const auto& view : o->findAll<UiScrollView>())
                    if (view->visible()) {
                        dragging_ = view;
                        break;
                    }
            lastWorld_ = at;
            game_->system<UiSelection>().pressed = pressed_.object;
            // An object pressed on both channels runs its triggers once.
            if (pressed_.object && pressed_.object != in.hitBoxPress()) PressTrigger::fire(pressed_.object.get(), true);
        }
    }
    // A press alone moves nothing, but a press and release in the same pass still drag from the
    // press point to the release point.
    if (UiScrollView* view = dragging_.tryGet(); view && ((in.isHeld() && !in.wasPressed()) || in.wasReleased())) {
        const Vec2 now(viewport.screenToWorld(in.wasReleased() ? in.releasePixels() : in.pointerPixels()));
        game_->guard(view, "drag", [&] { view->drag(lastWorld_, now); });
        lastWorld_ = now;
    }
    if (!in.wasReleased()) return;
    // Copied and cleared first, so the handlers below run with no press or drag held.
    const Receiver r = pressed_;
    pressed_ = {};
    dragging_ = {};
    if (!r.object || !r.object->shown()) return;
    if (r.object != in.hitBoxPress()) PressTrigger::fire(r.object.get(), false);
    // Looked up after the release trigger has run, since that may have removed or disabled the
    // button.
    UiButton* button = r.button.tryGet();
    if (!button || !button->canClick()) return;
    UiWidget* over = widgetAt(Vec2(viewport.screenToWorld(in.releasePixels())));
    // Buttons are compared, not widgets, so pressing one child picture of a button and releasing
    // over another still clicks.
    if (over && receiverOf(*over).button == r.button) button->onClick.invoke(*game_);
}

void UiPointer::placeContents() {
    std::erase_if(views_, [](const Ref<UiScrollView>& v) { return !v.present(); });
    // Placing runs over a copy, so a view added meanwhile cannot upset the loop.
    const auto views = views_;
    for (const auto& v : views)
        if (UiScrollView* view = v.tryGet()) game_->guard(view, "place", [&] { view->place(); });
}

void UiPointer::sceneChanged(const std::string&) {
    pressed_ = {};
    dragging_ = {};
}

}  // namespace careday
