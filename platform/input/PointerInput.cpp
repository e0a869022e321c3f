/*
 * Turns queued pointer and key events into one state per frame and passes presses to the scripts
 * and triggers of a single object. Feeding only appends to a queue; the sample stage drains it
 * into the frame's flags, and the dispatch stage reads those flags, so sampling has to run first.
 * A press picks its target by depth and scene order, and that captured object then gets the hold
 * and release calls wherever the pointer goes.
 */
#include "platform/input/PointerInput.h"

#include <unordered_map>
#include <vector>

#include "platform/input/PressTrigger.h"
#include "platform/input/Viewport.h"
#include "platform/physics/OverlapPass.h"
#include "platform/ui/UiScrollView.h"

namespace careday {

PointerInput::PointerInput(Game& game) : game_(&game) {
    // Both stages capture this, so the object must stay at its address for as long as the game can
    // run them.
    game.addStage(frame::kPointerSample, [this] { sample(); });
    game.addStage(frame::kHitBoxChannel, [this] { dispatch(); });
}

// Key::Back is only filler here: sample() reads the key of Key events alone.
void PointerInput::feedPress(Vec2 pixels) { queue_.push_back({EventKind::Press, pixels, Key::Back}); }
void PointerInput::feedMove(Vec2 pixels) { queue_.push_back({EventKind::Move, pixels, Key::Back}); }
void PointerInput::feedRelease(Vec2 pixels) { queue_.push_back({EventKind::Release, pixels, Key::Back}); }
void PointerInput::feedKey(Key key) { queue_.push_back({EventKind::Key, Vec2(0.0f), key}); }

Vec3 PointerInput::pointerWorld() const { return game_->system<Viewport>().screenToWorld(pixels_); }

void PointerInput::sample() {
    pressed_ = released_ = false;
    keys_ = 0;
    // One press and one release per frame at most: a second tap waits for
    // the next frame, so no press goes unseen.
    while (!queue_.empty()) {
        const Event e = queue_.front();
        // The waiting press stays at the front, and everything queued behind it, keys included,
        // waits too, so order is kept. Press, release, press gives one tap now and the second
        // press next frame.
        if (e.kind == EventKind::Press && !held_ && pressed_) break;
        queue_.pop_front();
        switch (e.kind) {
            case EventKind::Press:
                // Off the game's screen (the window's letterbox bars) there is
                // nothing to press, not even what is parked just outside.
                if (!held_ && !onScreen(e.pixels)) break;
                pixels_ = e.pixels;
                if (held_) break;  // a press while held only moves
                held_ = pressed_ = true;
                pressPixels_ = e.pixels;
                break;
            case EventKind::Move:
                pixels_ = e.pixels;
                break;
            case EventKind::Release:
                pixels_ = e.pixels;
                if (!held_) break;
                held_ = false;
                released_ = true;
                releasePixels_ = e.pixels;
                break;
            case EventKind::Key:
                // One bit per key: Back is 1 and Space is 2, so both in one frame give 3, and a
                // repeat changes nothing.
                keys_ |= bit(e.key);
                break;
        }
    }
}

// The far edges are outside: at width 800, x = 799.5 counts and x = 800 does not.
bool PointerInput::onScreen(Vec2 pixels) const {
    const Viewport& screen = game_->system<Viewport>();
    return pixels.x >= 0.0f && pixels.y >= 0.0f && pixels.x < static_cast<float>(screen.width()) &&
           pixels.y < static_cast<float>(screen.height());
}

void PointerInput::tell(SceneObject& o, void (ObjectScript::*hook)(), std::string_view method) {
    const auto scripts = o.findAll<ObjectScript>();
    for (const auto& r : scripts) {
        // Looked up again for each script, since an earlier hook may have removed or deactivated
        // it.
        ObjectScript* s = r.tryGet();
        if (!s || !s->active()) continue;
        game_->guard(s, method, [&] { (s->*hook)(); });
    }
}

void PointerInput::press() {
    // Uses the press position, as later moves in the same frame may have changed pixels_.
    const Vec3 world = game_->system<Viewport>().screenToWorld(pressPixels_);
    std::vector<HitBox*> under;
    for (const auto& r : game_->system<OverlapPass>().boxes()) {
        HitBox& b = r.get();
        // A box scrolled out of its list's view is not there for the finger.
        if (b.takesPart() && b.worldBounds().contains(Vec2(world)) && !cutOffByScrollView(b.object(), Vec2(world)))
            under.push_back(&b);
    }
    HitBox* best = nullptr;
    if (under.size() == 1) {
        best = under.front();
    } else if (under.size() > 1) {
        std::unordered_map<const SceneObject*, std::size_t> order;
        const auto all = game_->sceneOrder();
        for (std::size_t i = 0; i < all.size(); ++i) order[all[i]] = i;
        float bestDepth = 0.0f;
        for (HitBox* b : under) {
            const float depth = b->worldDepth();
            // With depths 2, 1, 1 at scene positions 9, 3, 7, the box at position 7 wins.
            if (!best || depth < bestDepth ||
                (depth == bestDepth && order[&b->object()] > order[&best->object()])) {
                best = b;
                bestDepth = depth;
            }
        }
    }
    captured_ = best ? best->object().ref() : Ref<SceneObject>();
    lastPress_ = captured_;
    // A copy, because onPress may hide the object and so empty captured_.
    const Ref<SceneObject> pressed = captured_;
    if (pressed) tell(pressed.get(), &ObjectScript::onPress, "onPress");
    if (pressed && pressed->shown()) PressTrigger::fire(pressed.get(), true);
}

void PointerInput::dispatch() {
    if (pressed_) press();
    const Ref<SceneObject> held = captured_;
    if (!held) return;
    // A tap pressed and released within one frame gets onPress and onRelease but no onHold.
    if (held_ && !pressed_) tell(held.get(), &ObjectScript::onHold, "onHold");
    if (released_) {
        captured_ = {};
        // A handler may hide or remove it between the two.
        if (held && held->shown()) tell(held.get(), &ObjectScript::onRelease, "onRelease");
        if (held && held->shown()) PressTrigger::fire(held.get(), false);
    }
}

void PointerInput::objectShownChanged(SceneObject& object, bool shown) {
    // Hidden during the gesture: it hears nothing more of it, even if shown again.
    if (!shown && captured_.tryGet() == &object) captured_ = {};
}

// held_ is left alone: a finger still down reaches no object until a new press.
void PointerInput::sceneChanged(const std::string&) {
    captured_ = {};
    lastPress_ = {};
}

}  // namespace careday
