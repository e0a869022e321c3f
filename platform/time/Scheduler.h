#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Game.h"
#include "platform/time/Sequence.h"

namespace careday {

// Runs the Sequences and the named calls (callLater, callRepeating) of every
// script. Waits fall due first in the Timers stage, named calls after the
// core's timed destroys, end-of-frame waits in the EndOfFrame stage.
//
// Ownership: a Sequence ends when its script's object is hidden (also by an
// ancestor) or removed, or the script is removed; named calls end with the
// script or its object and survive hiding and switching off. Both go on
// across a scene load on a kept object.
//
// Order: due items run in their scripts' creation order, then in the order
// they were started. A wait asked for during a pass is first tested in the
// next one (a pass looks only at what was there when it began), and a call
// made anywhere in the Timers stage first in the next frame, so a pass always ends.
//
// Main thread only; MainThreadQueue is the way in from other threads.
struct MethodInfo;

class Scheduler : public GameSystem {
public:
    explicit Scheduler(Game& game);
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // ---- Sequences (scripts use startSequence / startByName / stopByName)
    // Takes the sequence and runs its first step now. Refused, with a debug
    // line, when the owner is out of play or its object is not shown.
    SequenceHandle start(ObjectScript& owner, Sequence sequence, const std::string* label, bool byName);
    void stopByName(const ObjectScript& owner, std::string_view name);
    // Ends one sequence (SequenceHandle::stop).
    void stop(Sequence::promise_type& promise);
    // Running copies of the owner's sequences; with a name, only those
    // registered under it (started plainly or by name).
    int running(const ObjectScript& owner, std::string_view name = {}) const;
    int runningTotal() const;

    // ---- Named calls (scripts use callLater / callRepeating / cancelCalls)
    // The method is found by name on the script's registered kind and takes
    // no argument; an unknown one faults in the caller.
    void callLater(ObjectScript& owner, std::string_view method, float delay);
    // First call after delay, then every interval game seconds; each repeat
    // is timed from the frame of the call before, like a wait.
    void callRepeating(ObjectScript& owner, std::string_view method, float delay, float interval);
    // Ends every pending call of that method of the script, later and repeating.
    void cancelCalls(const ObjectScript& owner, std::string_view method);
    bool isCalling(const ObjectScript& owner, std::string_view method) const;

    void objectShownChanged(SceneObject& object, bool shown) override;
    void objectRemoved(SceneObject& object) override;
    void scriptRemoved(ObjectScript& script) override;

private:
    using Promise = Sequence::promise_type;
    using Handle = Sequence::Handle;

    // A waiting sequence, with what the passes read kept beside the frame.
    struct Slot {
        Promise* promise = nullptr;  // null once ended
        ObjectScript* owner = nullptr;
        SceneObject* object = nullptr;
        LifeToken* ownerToken = nullptr;  // kept alive by the promise
        const std::string* name = nullptr;  // set when started by name
        double due = 0.0;                 // seconds, or the frame number
        std::uint64_t order = 0;          // owner's creation index
        std::uint64_t serial = 0;         // start order
        WaitKind kind = WaitKind::NextFrame;
    };
    struct Call {
        ObjectScript* owner = nullptr;
        SceneObject* object = nullptr;
        LifeTokenPtr ownerToken;
        const MethodInfo* method = nullptr;
        double due = 0.0;
        float interval = 0.0f;
        bool repeating = false;
        bool ended = false;
        std::uint64_t earliestFrame = 0;  // made during Timers: not before the next
        std::uint64_t order = 0;
        std::uint64_t serial = 0;
    };

    void waitsPass();
    void endOfFramePass();
    void callsPass();
    void mergeStarted();
    void resume(Slot& slot);
    // Runs one step; false when the sequence is over (finished, faulted or ended).
    bool step(Promise& promise, Slot& slot);
    void schedule(const Promise& promise, Slot& slot) const;
    static void finish(Promise& promise);
    // Ends the sequences pred(owner, object, name) picks: at once, or at the
    // end of the step of one that is running.
    template <class Pred>
    void endWhere(Pred pred);
    template <class Pred>
    void cancelWhere(Pred pred);
    void addCall(ObjectScript& owner, std::string_view method, float delay, float interval, bool repeating);

    Game& game_;
    std::vector<Slot> slots_;     // in (owner creation, start) order
    std::vector<Slot> started_;   // started since the last pass
    std::vector<Slot> mergeBuffer_;
    std::vector<Promise*> firstSteps_;  // sequences inside their first step
    std::vector<Call> calls_;
    std::vector<std::size_t> dueCalls_;
    std::size_t holes_ = 0;
    std::uint64_t serial_ = 0;
    std::uint64_t timersFrame_ = 0;  // the frame whose Timers stage has begun
};

// ---- named calls, for scripts: callLater(this, "Method", 2.0f)
void callLater(ObjectScript* owner, std::string_view method, float delay);
void callRepeating(ObjectScript* owner, std::string_view method, float delay, float interval);
void cancelCalls(ObjectScript* owner, std::string_view method);

}  // namespace careday
