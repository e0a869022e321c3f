/*
 * Runs coroutine sequences and delayed method calls for scripts, driven by three stages of the
 * game's frame. A sequence takes its first step at once in start(); if it goes on, its Slot waits
 * in started_ until the next pass merges it into slots_, sorted by owner creation and then serial.
 * A pass resumes the slots that are due, and step() either schedules the next wait or tells the
 * caller to destroy the frame. Sequences and calls may start, stop or cancel others while a list
 * is being walked, so entries are marked first and erased later.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Reflection.h"
#include "platform/time/SequenceBinding.h"

namespace careday {

namespace {

// Absorbs rounding between float waits and the double clock: a 0.1f wait begun at 0 is due at
// about 0.1000000015, which a clock reading 0.1 would otherwise miss by a frame.
constexpr double kWaitTolerance = 1e-6;

// The fault line's method for a sequence no class registered by name.
const std::string kUnnamedSequence = "sequence";

// NaN fails the comparison too, so a negative or NaN wait becomes 0.
double nonNegative(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

// Kind and name of every method that addSequence registered.
std::set<std::pair<const TypeInfo*, std::string>, std::less<>>& sequenceMethods() {
    // Built on first use, so a registration made during another source file's static
    // initialisation finds the set ready.
    static std::set<std::pair<const TypeInfo*, std::string>, std::less<>> methods;
    return methods;
}

}  // namespace

namespace detail {

// The label's pointer is kept, not its text, so the string must outlive the sequence. byName
// decides whether stopByName() can find it.
SequenceHandle launchSequence(ObjectScript& owner, Sequence sequence, const std::string* label, bool byName) {
    return owner.game().system<Scheduler>().start(owner, std::move(sequence), label, byName);
}

void markSequenceMethod(const TypeInfo& kind, const std::string& name) { sequenceMethods().emplace(&kind, name); }

}  // namespace detail

Scheduler::Scheduler(Game& game) : game_(game) {
    game.addStage(frame::kWaits, [this] { waitsPass(); });
    game.addStage(frame::kNamedCalls, [this] { callsPass(); });
    game.addStage(frame::kEndOfFrameWaits, [this] { endOfFramePass(); });
}

// start() took the frames over from their Sequence objects, so those still suspended are destroyed
// here.
Scheduler::~Scheduler() {
    for (auto* list : {&slots_, &started_})
        for (auto& s : *list)
            if (s.promise) finish(*s.promise);
}

// ---- sequences ------------------------------------------------------------

SequenceHandle Scheduler::start(ObjectScript& owner, Sequence sequence, const std::string* label, bool byName) {
    // release() hands the frame over: from here on it must end up in a slot or be destroyed.
    Handle h = sequence.release();
    if (!h) return {};
    SceneObject& object = owner.object();
    const char* refused = nullptr;
    if (owner.removed() || object.removed()) refused = "is out of play";
    else if (object.isTemplate()) refused = "is a template";
    else if (!object.shown()) refused = "is hidden";
    if (refused) {
        h.destroy();
        game_.log().line("Sequence " + owner.kindName() + "." + (label ? *label : kUnnamedSequence) +
                         " not started: \"" + object.name() + "\" " + refused);
        return {};
    }

    Promise& p = h.promise();
    p.owner_ = &owner;
    p.object_ = &object;
    p.ownerToken_ = owner.lifetime().token();
    p.kind_ = &owner.kindName();
    p.label_ = label;
    p.name_ = byName ? label : nullptr;
    // The promise holds a strong reference and handles weak ones, so once the frame is destroyed a
    // handle reads as done instead of touching freed memory.
    p.life_ = std::make_shared<detail::SequenceLife>(detail::SequenceLife{&p, this});
    // Made before the first step, which may already end it.
    SequenceHandle handle(p.life_);

    Slot slot;
    slot.promise = &p;
    slot.owner = &owner;
    slot.object = &object;
    // A bare pointer, usable only while the promise exists, since the promise holds the owning
    // one.
    slot.ownerToken = p.ownerToken_.get();
    slot.name = p.name_;
    slot.order = owner.creationIndex();
    slot.serial = ++serial_;

    // The promise is in no slot yet, so endWhere() and the counts look here as well. A first step
    // may start another sequence, hence a stack.
    firstSteps_.push_back(&p);
    const bool goesOn = step(p, slot);
    firstSteps_.pop_back();
    if (!goesOn) {
        finish(p);
        return handle;
    }
    // Not put into slots_ directly: a pass may be walking it, and growth would invalidate the Slot
    // reference in use.
    started_.push_back(slot);
    return handle;
}

void Scheduler::stop(Promise& promise) {
    if (promise.ended_) return;
    if (promise.running_) {
        promise.ended_ = true;  // its step runs to its end first
        return;
    }
    for (auto* list : {&slots_, &started_})
        for (Slot& s : *list)
            if (s.promise == &promise) {
                // Cleared before finish(), so code run by the frame's destructors no longer finds
                // the promise here. The hole stays until mergeStarted(), which keeps a running
                // pass's indexes valid.
                s.promise = nullptr;
                ++holes_;
                finish(promise);
                return;
            }
}

// Also true for an empty handle, and for a sequence marked to stop whose current step is still
// running.
bool SequenceHandle::done() const {
    const auto life = life_.lock();
    return !life || life->promise->ended_;
}

void SequenceHandle::stop() const {
    if (const auto life = life_.lock()) life->scheduler->stop(*life->promise);
}

// Resumes the coroutine up to its next wait, its end or a fault. True means slot holds the new
// wait; false leaves the frame for the caller to finish().
bool Scheduler::step(Promise& p, Slot& slot) {
    Handle h = Handle::from_promise(p);
    p.running_ = true;
    h.resume();
    p.running_ = false;
    if (p.fault_) {
        const std::string& method = p.label_ ? *p.label_ : kUnnamedSequence;
        try {
            std::rethrow_exception(std::exchange(p.fault_, nullptr));
        } catch (const std::exception& e) {
            game_.reportFault(*p.kind_, method, e.what());
        } catch (...) {
            game_.reportFault(*p.kind_, method, "unknown fault");
        }
        return false;
    }
    // ended_ may have been set during the step, for instance by a sequence that hid its own
    // object; the wait it just asked for is then dropped.
    if (h.done() || p.ended_) return false;
    schedule(p, slot);
    return true;
}

// Turns the requested wait into a value of the kind the passes compare with: seconds or a frame
// number. NextFrame asked for in frame 10 gives 11. EndOfFrame needs no value, as its pass tests
// the kind alone.
void Scheduler::schedule(const Promise& p, Slot& slot) const {
    const GameTime& t = game_.time();
    const Wait& w = p.request_;
    slot.kind = w.kind;
    switch (w.kind) {
        case WaitKind::GameSeconds: slot.due = t.time + nonNegative(w.seconds); break;
        case WaitKind::RealSeconds: slot.due = t.unscaledTime + nonNegative(w.seconds); break;
        case WaitKind::NextFrame: slot.due = static_cast<double>(t.frame + 1); break;
        case WaitKind::EndOfFrame: slot.due = 0.0; break;
    }
}

void Scheduler::finish(Promise& p) { Handle::from_promise(p).destroy(); }

void Scheduler::resume(Slot& slot) {
    Promise& p = *slot.promise;
    // The owner left play without the scheduler hearing of it: never resume into it.
    if (!slot.ownerToken->alive || !step(p, slot)) {
        finish(p);
        slot.promise = nullptr;
        ++holes_;
    }
}

// Runs at the start of a pass, before that pass takes any index into slots_, because erasing and
// merging move the entries.
void Scheduler::mergeStarted() {
    if (holes_ > 0) {
        std::erase_if(slots_, [](const Slot& s) { return !s.promise; });
        std::erase_if(started_, [](const Slot& s) { return !s.promise; });
        holes_ = 0;
    }
    if (started_.empty()) return;
    auto before = [](const Slot& a, const Slot& b) { return a.order != b.order ? a.order < b.order : a.serial < b.serial; };
    std::sort(started_.begin(), started_.end(), before);
    // Newcomers that all sort after the last slot are appended. Owners 1 and 4 joined by owner 2
    // need the merge, which gives 1, 2, 4.
    if (slots_.empty() || before(slots_.back(), started_.front())) {
        slots_.insert(slots_.end(), started_.begin(), started_.end());
    } else {
        mergeBuffer_.clear();
        mergeBuffer_.reserve(slots_.size() + started_.size());
        std::merge(slots_.begin(), slots_.end(), started_.begin(), started_.end(), std::back_inserter(mergeBuffer_),
                   before);
        slots_.swap(mergeBuffer_);
    }
    started_.clear();
}

void Scheduler::waitsPass() {
    const GameTime& t = game_.time();
    // addCall() compares with this, so it is set before any sequence resumes and can ask for a
    // call.
    timersFrame_ = t.frame;
    mergeStarted();
    const double now = t.time + kWaitTolerance;
    const double realNow = t.unscaledTime + kWaitTolerance;
    const double frame = static_cast<double>(t.frame);
    // Starts during the pass go to started_, so slots_ keeps its size, and a
    // slot is looked at once: a wait asked for now is tested next frame.
    for (std::size_t i = 0, n = slots_.size(); i < n; ++i) {
        Slot& s = slots_[i];
        // An earlier sequence in this pass may have stopped this one.
        if (!s.promise) continue;
        bool due = false;
        switch (s.kind) {
            case WaitKind::GameSeconds: due = now >= s.due; break;
            case WaitKind::RealSeconds: due = realNow >= s.due; break;
            case WaitKind::NextFrame: due = frame >= s.due; break;
            case WaitKind::EndOfFrame: break;
        }
        if (due) resume(s);
    }
}

// A sequence that asks for the end of the frame again is not resumed twice, since the pass visits
// each slot once.
void Scheduler::endOfFramePass() {
    mergeStarted();
    for (std::size_t i = 0, n = slots_.size(); i < n; ++i) {
        Slot& s = slots_[i];
        if (s.promise && s.kind == WaitKind::EndOfFrame) resume(s);
    }
}

// Ends each sequence whose owner, object and name satisfy pred, whether it sits in slots_,
// started_ or firstSteps_. The size is read afresh on each turn because finish() may add to
// started_; that can also move the slots, so s is not used afterwards.
template <class Pred>
void Scheduler::endWhere(Pred pred) {
    // By index: a frame's destructors may start something.
    for (auto* list : {&slots_, &started_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            Slot& s = (*list)[i];
            if (!s.promise || !pred(s.owner, s.object, s.name)) continue;
            Promise* p = s.promise;
            if (p->running_) {
                p->ended_ = true;  // its step runs to its end first
                continue;
            }
            s.promise = nullptr;
            ++holes_;
            finish(*p);
        }
    }
    // These are in the middle of their first step, so they are only marked; step() then returns
    // false and start() destroys them.
    for (Promise* p : firstSteps_)
        if (pred(p->owner_, p->object_, p->name_)) p->ended_ = true;
}

// Sequences launched without byName have a null name here and keep running, even if their label is
// the same text.
void Scheduler::stopByName(const ObjectScript& owner, std::string_view name) {
    endWhere([&](const ObjectScript* o, const SceneObject*, const std::string* n) {
        return o == &owner && n && *n == name;
    });
}

// Compares the label, so it also counts sequences that stopByName() would pass over. An empty name
// counts all of the owner's sequences.
int Scheduler::running(const ObjectScript& owner, std::string_view name) const {
    auto counts = [&](const Promise& p) {
        return !p.ended_ && p.owner_ == &owner && (name.empty() || (p.label_ && *p.label_ == name));
    };
    int total = 0;
    for (const auto* list : {&slots_, &started_})
        for (const auto& s : *list)
            if (s.promise && counts(*s.promise)) ++total;
    for (const Promise* p : firstSteps_)
        if (counts(*p)) ++total;
    return total;
}

int Scheduler::runningTotal() const {
    int total = 0;
    for (const auto* list : {&slots_, &started_})
        for (const auto& s : *list)
            if (s.promise && !s.promise->ended_) ++total;
    for (const Promise* p : firstSteps_)
        if (!p->ended_) ++total;
    return total;
}

// Hiding ends the object's sequences but leaves its named calls pending; removal cancels both.
void Scheduler::objectShownChanged(SceneObject& object, bool shown) {
    if (shown) return;
    endWhere([&](const ObjectScript*, const SceneObject* o, const std::string*) { return o == &object; });
}

void Scheduler::objectRemoved(SceneObject& object) {
    endWhere([&](const ObjectScript*, const SceneObject* o, const std::string*) { return o == &object; });
    cancelWhere([&](const Call& c) { return c.object == &object; });
}

void Scheduler::scriptRemoved(ObjectScript& script) {
    endWhere([&](const ObjectScript* o, const SceneObject*, const std::string*) { return o == &script; });
    cancelWhere([&](const Call& c) { return c.owner == &script; });
}

// ---- named calls ----------------------------------------------------------

void Scheduler::addCall(ObjectScript& owner, std::string_view method, float delay, float interval, bool repeating) {
    // An owner out of play is ignored without a fault. A hidden object is accepted here, unlike in
    // start().
    if (owner.removed() || owner.object().removed()) return;
    const TypeInfo* type = owner.type();
    const MethodInfo* m = type ? type->method(std::string(method)) : nullptr;
    if (!m) throw ScriptFault(owner.kindName() + " has no method \"" + std::string(method) + "\" to call by name");
    if (m->arg != ArgKind::None)
        throw ScriptFault(owner.kindName() + "." + m->name + " takes an argument; a call by name passes none");
    Call c;
    c.owner = &owner;
    c.object = &owner.object();
    c.ownerToken = owner.lifetime().token();
    c.method = m;
    const GameTime& t = game_.time();
    c.due = t.time + nonNegative(delay);
    // Calls made during the Timers stage (by a sequence, say) are first tested next frame.
    c.earliestFrame = timersFrame_ == t.frame ? t.frame + 1 : t.frame;
    // With interval 0 a repeating call is due again at once, and earliestFrame holds it to one run
    // per frame.
    c.interval = interval > 0.0f ? interval : 0.0f;
    c.repeating = repeating;
    c.order = owner.creationIndex();
    c.serial = ++serial_;
    calls_.push_back(std::move(c));
}

void Scheduler::callLater(ObjectScript& owner, std::string_view method, float delay) {
    addCall(owner, method, delay, 0.0f, false);
}

void Scheduler::callRepeating(ObjectScript& owner, std::string_view method, float delay, float interval) {
    addCall(owner, method, delay, interval, true);
}

template <class Pred>
void Scheduler::cancelWhere(Pred pred) {
    // Marks without erasing, because callsPass() may be holding indexes into calls_.
    for (auto& c : calls_)
        if (!c.ended && pred(c)) c.ended = true;
}

void Scheduler::cancelCalls(const ObjectScript& owner, std::string_view method) {
    cancelWhere([&](const Call& c) { return c.owner == &owner && c.method->name == method; });
}

// A one-shot call is marked ended before its method runs, so from inside that method it no longer
// counts.
bool Scheduler::isCalling(const ObjectScript& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.ended && c.ownerToken->alive && c.owner == &owner && c.method->name == method;
    });
}

void Scheduler::callsPass() {
    if (calls_.empty()) return;
    const double now = game_.time().time;
    const std::uint64_t frame = game_.time().frame;
    dueCalls_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (!c.ended && frame >= c.earliestFrame && now + kWaitTolerance >= c.due) dueCalls_.push_back(i);
    }
    // Among calls due in the same frame, owner creation and then request order decide, not which
    // due time came first.
    std::sort(dueCalls_.begin(), dueCalls_.end(), [&](std::size_t a, std::size_t b) {
        const Call& x = calls_[a];
        const Call& y = calls_[b];
        return x.order != y.order ? x.order < y.order : x.serial < y.serial;
    });
    // Calls made during the pass are not in dueCalls_: they wait for the next frame.
    for (std::size_t index : dueCalls_) {
        // A call may schedule more: calls_ can grow, so nothing is held across it.
        Call& c = calls_[index];
        // An earlier call in this pass may have cancelled this one.
        if (c.ended) continue;
        if (!c.ownerToken->alive) {
            c.ended = true;
            continue;
        }
        ObjectScript* owner = c.owner;
        const MethodInfo* m = c.method;
        if (c.repeating) {
            // Counted from now, not from the old due time: with interval 0.5, a call due at 1.0
            // but run at 1.02 comes next at 1.52. A long frame is therefore not followed by a
            // burst of late calls.
            c.due = now + static_cast<double>(c.interval);
            c.earliestFrame = frame + 1;
        } else {
            // Settled before the invoke, so a method that calls callLater() on itself adds a fresh
            // entry that this line cannot end.
            c.ended = true;
        }
        game_.guard(owner, m->name, [&] { m->invoke(*owner, CallArg{}); });
    }
    std::erase_if(calls_, [](const Call& c) { return c.ended; });
}

// ---- script helpers -------------------------------------------------------

void startByName(ObjectScript* owner, std::string_view name, CallArg arg) {
    if (!owner) throw ScriptFault("startByName without a script");
    const TypeInfo* type = owner->type();
    const MethodInfo* m = type ? type->method(std::string(name)) : nullptr;
    // The name must be both a method of the kind and registered as a sequence under that same
    // TypeInfo, so a plain method is refused instead of being invoked.
    auto& known = sequenceMethods();
    if (!m || known.find(std::make_pair(type, std::string(name))) == known.end())
        throw ScriptFault(owner->kindName() + " has no sequence named \"" + std::string(name) + "\"");
    m->invoke(*owner, arg);
}

void stopByName(ObjectScript* owner, std::string_view name) {
    // As in the helpers below, a null script becomes a ScriptFault before the pointer is used.
    if (!owner) throw ScriptFault("stopByName without a script");
    owner->game().system<Scheduler>().stopByName(*owner, name);
}

void callLater(ObjectScript* owner, std::string_view method, float delay) {
    if (!owner) throw ScriptFault("callLater without a script");
    owner->game().system<Scheduler>().callLater(*owner, method, delay);
}

void callRepeating(ObjectScript* owner, std::string_view method, float delay, float interval) {
    if (!owner) throw ScriptFault("callRepeating without a script");
    owner->game().system<Scheduler>().callRepeating(*owner, method, delay, interval);
}

void cancelCalls(ObjectScript* owner, std::string_view method) {
    if (!owner) throw ScriptFault("cancelCalls without a script");
    owner->game().system<Scheduler>().cancelCalls(*owner, method);
}

}  // namespace careday
