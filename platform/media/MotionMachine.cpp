/*
 * Reads state machines from catalog or scene data and runs them on objects. Parsing turns state
 * names into indices, so running a machine compares numbers and never looks up a transition's
 * states by name. Once per frame stage, MotionSystem steps its live machines; a step advances the
 * current state's clip and then takes at most one transition. setFlag only changes what the next
 * look at the transitions sees, while jumpTo changes state at once. Both may be called from clip
 * events in the middle of a step, which shapes the order of work there.
 */
#include "platform/media/MotionMachine.h"

#include <algorithm>

#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"

namespace careday {

namespace {

constexpr std::size_t kNoState = static_cast<std::size_t>(-1);
const char* const kAnyState = "*";

// A machine without "states" arrives here as a null value and gets the same error as an empty
// list, so a parsed machine has at least one state and start index 0 is valid.
bool parseStates(const nlohmann::json& list, MachineDef& def, EntryParseContext& ctx) {
    if (!list.is_array() || list.empty()) {
        ctx.error("states", "expected a list of states {\"name\", \"clip\"}, at least one");
        return false;
    }
    for (std::size_t i = 0; i < list.size() && ctx.ok(); ++i) {
        const std::string where = "states[" + std::to_string(i) + "]";
        const auto& item = list[i];
        if (!item.is_object()) {
            ctx.error(where, "expected a state {\"name\", \"clip\"}");
            break;
        }
        if (!onlyKeys(item, {"name", "clip"}, ctx, where)) break;
        MachineState s;
        if (!item.contains("name")) ctx.error(where, "a state needs a \"name\"");
        else FieldCodec<std::string>::load(s.name, item["name"], ctx, where + ".name");
        if (auto c = item.find("clip"); c != item.end()) FieldCodec<Clip>::load(s.clip, *c, ctx, where + ".clip");
        // Names must be unique because stateIndex returns the first match; a second state of the
        // same name could never be reached by name.
        if (ctx.ok() && def.stateIndex(s.name) != kNoState) ctx.error(where, "a second state \"" + s.name + "\"");
        if (ctx.ok()) def.states.push_back(std::move(s));
    }
    return ctx.ok();
}

// Accepts two forms. A list such as ["wave", "run"] starts both flags as false, and a repeated
// name is harmless; an object gives each flag its own starting value.
bool parseFlags(const nlohmann::json& flags, MachineDef& def, EntryParseContext& ctx) {
    if (flags.is_array()) {
        for (const auto& f : flags) {
            if (!f.is_string()) {
                ctx.error("flags", "expected flag names, found " + jsonTypeName(f));
                return false;
            }
            def.flags[f.get<std::string>()] = false;
        }
        return true;
    }
    if (!flags.is_object()) {
        ctx.error("flags", "expected {\"flag\": false, ...} or a list of names, found " + jsonTypeName(flags));
        return false;
    }
    for (const auto& [name, value] : flags.items()) {
        bool v = false;
        FieldCodec<bool>::load(v, value, ctx, "flags." + name);
        def.flags[name] = v;
    }
    return ctx.ok();
}

// On an unknown name this records an error and still returns kNoState, so callers must check ctx
// before they keep a definition holding the result.
std::size_t namedState(const MachineDef& def, const std::string& name, EntryParseContext& ctx,
                       const std::string& where) {
    const std::size_t i = def.stateIndex(name);
    if (i == kNoState) ctx.error(where, "no state \"" + name + "\"");
    return i;
}

bool parseTransitions(const nlohmann::json& list, MachineDef& def, EntryParseContext& ctx) {
    if (!list.is_array()) {
        ctx.error("transitions", "expected a list of transitions, found " + jsonTypeName(list));
        return false;
    }
    for (std::size_t i = 0; i < list.size() && ctx.ok(); ++i) {
        const std::string where = "transitions[" + std::to_string(i) + "]";
        const auto& item = list[i];
        if (!item.is_object() || !onlyKeys(item, {"from", "to", "flag", "value", "afterClip"}, ctx, where)) {
            // onlyKeys has already reported an unknown key, so the general message is only for an
            // item that is not an object.
            if (ctx.ok())
                ctx.error(where, "expected a transition {\"from\", \"to\", \"flag\", \"value\", \"afterClip\"}");
            break;
        }
        MachineTransition t;
        std::string from = kAnyState, to;
        readKey(item, "from", from, ctx);
        if (!item.contains("to")) ctx.error(where, "a transition needs \"to\"");
        else FieldCodec<std::string>::load(to, item["to"], ctx, where + ".to");
        readKey(item, "flag", t.flag, ctx);
        readKey(item, "value", t.value, ctx);
        readKey(item, "afterClip", t.afterClip, ctx);
        if (!ctx.ok()) break;
        // A missing "from" kept its "*" from above. The test comes before the name lookup, so "*"
        // means any state even if a state bears that name.
        t.fromAny = from == kAnyState;
        if (!t.fromAny) t.from = namedState(def, from, ctx, where + ".from");
        t.to = namedState(def, to, ctx, where + ".to");
        if (ctx.ok() && !t.flag.empty() && !def.flags.count(t.flag))
            ctx.error(where + ".flag", "no flag \"" + t.flag + "\" among the machine's flags");
        // With no condition at all the transition would be taken on the first step in its state. A
        // "value" without a "flag" does not count as a condition.
        if (ctx.ok() && t.flag.empty() && !t.afterClip)
            ctx.error(where, "a transition needs a \"flag\" or \"afterClip\": true");
        if (ctx.ok()) def.transitions.push_back(std::move(t));
    }
    return ctx.ok();
}

}  // namespace

std::size_t MachineDef::stateIndex(const std::string& n) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return i;
    return kNoState;
}

// Builds into a local definition and moves it to out only on success, so a failed parse leaves out
// as it was. The name is carried over because the entry's own keys do not include one.
bool MachineDef::parse(Game& game, const DataValue& data, MachineDef& out, std::string& error) {
    const nlohmann::json& entry = data;
    EntryParseContext ctx(&game);
    MachineDef def;
    def.name = out.name;
    if (!entry.is_object()) {
        error = "expected an object {\"states\", \"flags\", \"transitions\", \"start\"}, found " + jsonTypeName(entry);
        return false;
    }
    // The order matters: transitions look up states and flags by name, so both must be parsed
    // first. The chain stops at the first part that fails.
    if (onlyKeys(entry, {"states", "flags", "transitions", "start"}, ctx, "") &&
        parseStates(entry.contains("states") ? entry["states"] : nlohmann::json(), def, ctx) &&
        (!entry.contains("flags") || parseFlags(entry["flags"], def, ctx)) &&
        (!entry.contains("transitions") || parseTransitions(entry["transitions"], def, ctx))) {
        std::string start;
        readKey(entry, "start", start, ctx);
        // Without "start", or with an empty one, the index stays 0 and the machine begins in its
        // first listed state.
        if (ctx.ok() && !start.empty()) def.start = namedState(def, start, ctx, "start");
    }
    if (!ctx.ok()) {
        error = ctx.firstError();
        return false;
    }
    out = std::move(def);
    return true;
}

// An object is parsed in place into a definition of its own, named after its position in the data;
// a string is looked up among the catalog's machines; null clears the field. On an error v keeps
// its former value.
void FieldCodec<Machine>::load(Machine& v, const DataValue& data, LoadContext& ctx, const std::string& where) {
    const nlohmann::json& j = data;
    if (j.is_object()) {
        auto def = std::make_shared<MachineDef>();
        def->name = where;
        std::string why;
        if (!MachineDef::parse(ctx.game(), j, *def, why)) return ctx.error(where, why);
        v = Machine(std::move(def));
        return;
    }
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string())
        return ctx.error(where, "expected the name of a state machine or the machine itself, found " + jsonTypeName(j));
    std::string why;
    Machine found = ctx.game().system<EntryLibrary<MachineDef>>().find(j.get<std::string>(), &why);
    if (!found) return ctx.error(where, why);
    v = std::move(found);
}

void MotionMachine::describe(ClassBuilder<MotionMachine>& c) {
    c.field("machine", &MotionMachine::machine).field("speed", &MotionMachine::speed);
    c.method("jumpTo", &MotionMachine::jumpTo);
}
CAREDAY_REGISTER(MotionMachine);

const MachineDef& MotionMachine::def() const {
    if (machine.empty()) throw ScriptFault("MotionMachine on \"" + object().name() + "\" has no states");
    return machine.def();
}

// The part joins the system even without a machine, but then started_ stays false and step passes
// over it. The flags are copied so that setFlag changes this part's values and not the
// definition's starting ones.
void MotionMachine::onAttached() {
    game().system<MotionSystem>().add(*this);
    if (machine.empty()) return;
    flags_ = machine.def().flags;
    enter(machine.def().start, game().time().time);
    started_ = true;
}

// The definition is consulted only when flags_ lacks the name, as it does before onAttached has
// filled it. A misspelt name therefore faults instead of creating a flag that no transition reads.
void MotionMachine::setFlag(const std::string& name, bool value) {
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        if (!def().flags.count(name))
            throw ScriptFault("MotionMachine on \"" + object().name() + "\" has no flag \"" + name + "\"");
        it = flags_.emplace(name, value).first;
    }
    it->second = value;
}

bool MotionMachine::flag(const std::string& name) const {
    auto it = flags_.find(name);
    if (it != flags_.end()) return it->second;
    auto d = def().flags.find(name);
    if (d == def().flags.end())
        throw ScriptFault("MotionMachine on \"" + object().name() + "\" has no flag \"" + name + "\"");
    return d->second;
}

// Goes straight to the state without looking at transitions and leaves the flags as they are. A
// transition whose condition already holds can lead out again on the next step.
void MotionMachine::jumpTo(const std::string& name) {
    const std::size_t i = def().stateIndex(name);
    if (i == kNoState) throw ScriptFault("MotionMachine on \"" + object().name() + "\" has no state \"" + name + "\"");
    enter(i, game().time().time);
}

const std::string& MotionMachine::state() const {
    static const std::string none;
    return machine.empty() ? none : machine.def().states.at(state_).name;
}

// Starting the run again even for the current state is what makes a jump to it restart its clip. A
// state without a clip must stop the run, or the previous state's clip would play on.
void MotionMachine::enter(std::size_t state, double now) {
    state_ = state;
    const Clip& clip = def().states.at(state).clip;
    if (clip.empty()) run_.stop();
    else run_.start(clip, now);
}

void MotionMachine::step(double now) {
    if (machine.empty() || !started_) return;
    if (!enabled() || !object().shown()) {
        // The run is told the time on every step it stands still, so the pause does not count as
        // clip time. Transitions are not looked at either; a flag set meanwhile takes effect after
        // the pause.
        run_.hold(now);
        return;
    }
    // Clip events run inside run_.step and may assign another machine to this part. The copy keeps
    // the definition behind d alive until the step is over.
    const Machine keep = machine;
    const MachineDef& d = keep.def();
    const bool hasClip = !d.states.at(state_).clip.empty();
    ClipRun::Step r;
    if (hasClip) {
        r = run_.step(*this, now, speed);
        if (r.interrupted) return;  // an event moved the machine or removed it
    }
    // A state without a clip counts as ended at once, so its afterClip transition is taken on the
    // first step that reaches it. For a looping clip this is true only in a step where a pass
    // ended.
    const bool clipEnded = !hasClip || r.passesEnded > 0 || !run_.running();
    for (const auto& t : d.transitions) {
        // A transition from any state skips its own target; otherwise "*" to "run" would restart
        // "run" on every step while its flag holds. A transition with a named "from" may lead back
        // to the same state and restart it.
        if (t.fromAny ? t.to == state_ : t.from != state_) continue;
        if (t.afterClip && !clipEnded) continue;
        // Taking a transition does not reset the flag; it keeps its value until setFlag changes
        // it.
        if (!t.flag.empty() && flags_[t.flag] != t.value) continue;
        enter(t.to, now);
        // One transition per step, the first that fits in listed order. If a flag opens both idle
        // to walk and walk to run, this step ends in walk and run is entered on the next step at
        // the earliest.
        break;
    }
}

MotionSystem::MotionSystem(Game& game) : game_(&game) {
    game.addStage(frame::kStateMachines, [this] { stepAll(); });
}

void MotionSystem::stepAll() {
    std::erase_if(machines_, [](const Ref<MotionMachine>& m) { return !m; });
    const double now = game_->time().time;
    // A step can run events that attach new machines, and add would then grow machines_ during the
    // loop. The loop walks a copy, so a newcomer gets its first step in the next pass. Each
    // reference is checked again below because an earlier step may have removed its machine.
    const auto snapshot = machines_;
    for (const auto& ref : snapshot)
        if (MotionMachine* m = ref.tryGet(); m && !m->object().removed())
            game_->guard(m, "step", [&] { m->step(now); });
}

}  // namespace careday
