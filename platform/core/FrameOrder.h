#pragma once

namespace careday {

// A frame, in order. Game time advances and then:
//   BeforeFrame  posted main-thread actions taken, the pointer sampled;
//   scene load   a load asked for in the previous frame takes effect;
//   first frames pending onFirstFrame;
//   Physics      once per fixed step, after the scripts' onPhysicsStep;
//   Pointer      the two pointer channels;
//   onFrame      the scripts' frame hooks;
//   Timers       waits, timed destroys, named calls, ad reports, queued actions;
//   Animate      everything that moves or plays on its own;
//   EndOfFrame   after deferred frees;
//   Draw.
// Only the named stages can be hooked by a system; the rest belong to Game.
enum class Stage {
    BeforeFrame,
    Physics,
    Pointer,
    Timers,
    Animate,
    EndOfFrame,
    Draw,
};

// Where a system runs: its stage, and its place in it (lower first).
struct FrameSlot {
    Stage stage;
    int priority;
    constexpr bool operator==(const FrameSlot&) const = default;
};

// Every system's slot. Two systems never share one: their order would then
// follow which of them was made first.
namespace frame {

// Taken before anything of the frame can post, so nothing posted in a frame
// runs in it.
inline constexpr FrameSlot kTakePosted{Stage::BeforeFrame, -1000};
inline constexpr FrameSlot kPointerSample{Stage::BeforeFrame, 0};

inline constexpr FrameSlot kBodies{Stage::Physics, 0};
// Boxes meet where the bodies have just moved them.
inline constexpr FrameSlot kOverlapPass{Stage::Physics, 10};

inline constexpr FrameSlot kHitBoxChannel{Stage::Pointer, 0};
inline constexpr FrameSlot kUiChannel{Stage::Pointer, 10};

inline constexpr FrameSlot kWaits{Stage::Timers, 0};
inline constexpr FrameSlot kTimedDestroys{Stage::Timers, 5};
inline constexpr FrameSlot kNamedCalls{Stage::Timers, 10};
inline constexpr FrameSlot kAdReports{Stage::Timers, 20};
inline constexpr FrameSlot kQueuedActions{Stage::Timers, 30};

inline constexpr FrameSlot kTweens{Stage::Animate, 0};
// Real-time fades of UI pictures: just after the tweens, before effects.
inline constexpr FrameSlot kRealtimeFades{Stage::Animate, 5};
inline constexpr FrameSlot kEffects{Stage::Animate, 10};
// Clip events fire here.
inline constexpr FrameSlot kClips{Stage::Animate, 20};
inline constexpr FrameSlot kStateMachines{Stage::Animate, 30};
// Scroll contents follow their views' positions once everything above has
// moved things for this frame.
inline constexpr FrameSlot kScrollContents{Stage::Animate, 40};
// Sounds are handed to the audio output last: plays that ran out end, and
// volumes set by anything earlier in the frame (a tween, a clip event, a
// state machine) reach the output in the same frame.
inline constexpr FrameSlot kSoundSettle{Stage::Animate, 50};

inline constexpr FrameSlot kEndOfFrameWaits{Stage::EndOfFrame, 0};

inline constexpr FrameSlot kAll[] = {
    kTakePosted, kPointerSample, kBodies, kOverlapPass, kHitBoxChannel, kUiChannel,
    kWaits, kTimedDestroys, kNamedCalls, kAdReports, kQueuedActions, kTweens,
    kRealtimeFades, kEffects, kClips, kStateMachines, kScrollContents, kSoundSettle,
    kEndOfFrameWaits,
};
constexpr bool slotsDiffer() {
    for (const FrameSlot& a : kAll) {
        int same = 0;
        for (const FrameSlot& b : kAll) same += a == b ? 1 : 0;
        if (same != 1) return false;
    }
    return true;
}
static_assert(slotsDiffer(), "two systems in one frame slot");

}  // namespace frame

}  // namespace careday
