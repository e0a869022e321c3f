#pragma once
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/core/Game.h"
#include "platform/core/Types.h"

namespace careday {

enum class Key { Back, Space };

// The one pointer (the first touch) and the keys. The window, or the test
// world, feeds events as they come; they are taken in once, before the
// frame's first step, so a whole frame sees one state.
//
// It also runs the hit-box press channel at the pointer step: the topmost
// switched-on hit box of a shown object under the press (smallest z, then
// later in scene order) gets onPress; onHold follows in every later frame
// while held and onRelease at the release, both to that object wherever the
// pointer is, even after its box was switched off, but not once it is hidden
// or removed. Press triggers on the object run after its scripts. A press off
// the game's screen is dropped, and a box cut off by its scroll view takes none.
class PointerInput : public GameSystem {
public:
    explicit PointerInput(Game& game);

    // Feeding, in pixels (x right, y down from the top-left corner).
    void feedPress(Vec2 pixels);
    void feedMove(Vec2 pixels);
    void feedRelease(Vec2 pixels);
    void feedKey(Key key);

    // This frame.
    Vec2 pointerPixels() const { return pixels_; }
    bool isHeld() const { return held_; }
    bool wasPressed() const { return pressed_; }
    bool wasReleased() const { return released_; }
    // The key went down in this frame.
    bool keyPressed(Key key) const { return (keys_ & bit(key)) != 0; }
    Vec2 pressPixels() const { return pressPixels_; }
    Vec2 releasePixels() const { return releasePixels_; }
    // The pointer in world units, through the scene camera.
    Vec3 pointerWorld() const;

    // The object the hit-box channel gave the latest press to (kept after the
    // release, until the next press).
    Ref<SceneObject> hitBoxPress() const { return lastPress_; }

    void objectShownChanged(SceneObject& object, bool shown) override;
    void sceneChanged(const std::string& name) override;

private:
    enum class EventKind { Press, Move, Release, Key };
    struct Event {
        EventKind kind;
        Vec2 pixels;
        Key key;
    };
    static std::uint32_t bit(Key key) { return 1u << static_cast<unsigned>(key); }

    bool onScreen(Vec2 pixels) const;
    void sample();
    void dispatch();
    void press();
    void tell(SceneObject& o, void (ObjectScript::*hook)(), std::string_view method);

    Game* game_;
    std::deque<Event> queue_;
    Vec2 pixels_{0.0f};
    Vec2 pressPixels_{0.0f};
    Vec2 releasePixels_{0.0f};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    std::uint32_t keys_ = 0;
    Ref<SceneObject> captured_;
    Ref<SceneObject> lastPress_;
};

}  // namespace careday
