#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/core/ScriptFault.h"

namespace careday {

// A value naming a parsed catalog entry, or none. Def has a `name`, and
// kKind (catalog kind), kWhat (for messages) and
// `static bool parse(Game&, const DataValue&, Def&, std::string& error)`.
template <class Def>
class Named {
public:
    Named() = default;
    explicit Named(std::shared_ptr<const Def> def) : def_(std::move(def)) {}

    bool empty() const { return !def_; }
    explicit operator bool() const { return def_ != nullptr; }
    const std::string& name() const {
        static const std::string none;
        return def_ ? def_->name : none;
    }
    // Faults for none.
    const Def& def() const {
        if (!def_) throw ScriptFault(std::string("no ") + Def::kWhat + " set");
        return *def_;
    }
    const Def* tryDef() const { return def_.get(); }
    bool operator==(const Named& o) const { return name() == o.name(); }

private:
    std::shared_ptr<const Def> def_;
};

}  // namespace careday
