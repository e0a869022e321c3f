#pragma once
#include <string>
#include <string_view>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/time/Sequence.h"

// Sequences by name: registered in describe(), started from scene-data
// bindings and by startByName, ended by stopByName.

namespace careday {

namespace detail {
void markSequenceMethod(const TypeInfo& kind, const std::string& name);
}  // namespace detail

// Starts a sequence registered with addSequence under that name, with an
// optional argument; stopByName(name) ends it. A name the kind never
// registered faults in the caller.
void startByName(ObjectScript* owner, std::string_view name, CallArg arg = {});
// Ends every running sequence that the script started by that name. A copy
// that stops itself runs its current step to the end; a copy started after
// the stop runs on.
void stopByName(ObjectScript* owner, std::string_view name);

// In describe(): registers a member coroutine under a name, so startByName and
// scene-data bindings can start it: addSequence(c, "AnimBottle", &C::AnimBottle).
// At most one argument, of a kind a bound call can carry.
template <class C>
void addSequence(ClassBuilder<C>& c, const std::string& name, Sequence (C::*fn)()) {
    const std::string* label = detail::SequenceNames<Sequence (C::*)()>::add(fn, name);
    MethodInfo m;
    m.name = name;
    m.arg = ArgKind::None;
    m.invoke = [fn, label](Part& p, const CallArg&) {
        C& self = static_cast<C&>(p);
        detail::launchSequence(self, (self.*fn)(), label, true);
    };
    c.customMethod(std::move(m));
    detail::markSequenceMethod(c.info(), name);
}

template <class C, class A>
    requires detail::kKeepableParameter<A>
void addSequence(ClassBuilder<C>& c, const std::string& name, Sequence (C::*fn)(A)) {
    const std::string* label = detail::SequenceNames<Sequence (C::*)(A)>::add(fn, name);
    MethodInfo m;
    m.name = name;
    m.arg = ArgAdapter<A>::kind;
    if constexpr (ArgAdapter<A>::kind == ArgKind::Part)
        m.partKind = [] { return Registry::instance().of<typename A::element_type>(); };
    m.invoke = [fn, label](Part& p, const CallArg& a) {
        C& self = static_cast<C&>(p);
        detail::launchSequence(self, (self.*fn)(ArgAdapter<A>::get(a)), label, true);
    };
    c.customMethod(std::move(m));
    detail::markSequenceMethod(c.info(), name);
}

}  // namespace careday
