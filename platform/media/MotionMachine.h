#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/media/Clip.h"

namespace careday {

struct DataValue;

struct MachineState {
    std::string name;
    Clip clip;  // none: the state holds the pose it found
};

// Taken at the first step that finds its condition true: the named flag has
// the value, and/or (afterClip) the state's clip has ended a pass.
struct MachineTransition {
    bool fromAny = false;  // "from": "*" or left out; never into the state it is in
    std::size_t from = 0;
    std::size_t to = 0;
    std::string flag;  // empty: no flag condition
    bool value = true;
    bool afterClip = false;
};

// A state machine: a "machines" entry of the catalog, or written in place in
// the scene data ("machine": {...}).
struct MachineDef {
    static constexpr const char* kKind = "machines";
    static constexpr const char* kWhat = "state machine";
    std::string name;
    std::vector<MachineState> states;
    std::vector<MachineTransition> transitions;  // looked at in this order
    std::map<std::string, bool> flags;           // every flag with its starting value
    std::size_t start = 0;

    static bool parse(Game& game, const DataValue& entry, MachineDef& out, std::string& error);
    // The index of a state, or npos.
    std::size_t stateIndex(const std::string& name) const;
};
using Machine = Named<MachineDef>;
template <>
struct FieldCodec<Machine> {
    static void load(Machine& v, const DataValue& j, LoadContext& ctx, const std::string& where);
    static void copy(Machine& d, const Machine& s, const RemapContext&) { d = s; }
};

// Runs a state machine on its object: each state plays its clip (events
// included), transitions follow named flags. Switched off or with its object
// hidden it stands still where it is, flags and state kept, and goes on from
// there when switched on and shown again.
class MotionMachine : public Part {
public:
    Machine machine;
    float speed = 1.0f;  // multiplies the clips' pace

    static void describe(ClassBuilder<MotionMachine>& c);

    // Faults for a flag the machine does not have.
    void setFlag(const std::string& name, bool value);
    bool flag(const std::string& name) const;
    // Enters the state from its start, also the state it is in. Faults for an unknown state.
    void jumpTo(const std::string& state);

    const std::string& state() const;
    double stateTime() const { return run_.time(); }

    // Called by the machine system in the Animate stage.
    void step(double now);

protected:
    void onAttached() override;

private:
    void enter(std::size_t state, double now);
    const MachineDef& def() const;

    ClipRun run_;
    std::size_t state_ = 0;
    std::map<std::string, bool> flags_;
    bool started_ = false;
};

// Steps every state machine in the Animate stage, after the clip players.
class MotionSystem : public GameSystem {
public:
    explicit MotionSystem(Game& game);
    void add(MotionMachine& m) { machines_.push_back(m.refAs<MotionMachine>()); }

private:
    void stepAll();
    Game* game_;
    std::vector<Ref<MotionMachine>> machines_;
};

}  // namespace careday
