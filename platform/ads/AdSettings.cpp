/*
 * Turns the advertising section of the configuration into an AdSettings value. read walks a table
 * that ties text keys to fields, then handles the device list and the child-directed choice by
 * themselves. Bad input does not stop it: the field keeps its default and a line goes to problems,
 * so one pass reports everything that is wrong.
 */
#include "platform/ads/AdSettings.h"

#include <array>

#include "platform/data/FieldCodec.h"

namespace careday {

namespace {

struct TextSetting {
    const char* key;
    // A pointer to member, so one loop in read can check and fill these fields; a further text
    // setting needs just a field and a row.
    std::string AdSettings::*field;
};
const std::array<TextSetting, 6> kTextSettings{{
    {"bannerUnitId", &AdSettings::bannerUnitId},
    {"fullScreenUnitId", &AdSettings::fullScreenUnitId},
    {"rewardedUnitId", &AdSettings::rewardedUnitId},
    {"rewardedFullScreenUnitId", &AdSettings::rewardedFullScreenUnitId},
    {"appOpenUnitId", &AdSettings::appOpenUnitId},
    {"keyword", &AdSettings::keyword},
}};

struct ChildDirectedName {
    const char* name;
    ChildDirected value;
};
const std::array<ChildDirectedName, 3> kChildDirectedNames{{
    {"unspecified", ChildDirected::Unspecified},
    {"yes", ChildDirected::Yes},
    {"no", ChildDirected::No},
}};

// Null both for an absent key and for a section that is no object. Such a section therefore yields
// seven "missing" lines, six texts and testDevices, and no exception.
const nlohmann::json* member(const nlohmann::json& section, const char* key) {
    if (!section.is_object()) return nullptr;
    auto it = section.find(key);
    return it == section.end() ? nullptr : &*it;
}

}  // namespace

AdSettings AdSettings::read(const DataValue& data, std::vector<std::string>& problems) {
    const nlohmann::json& section = data;
    AdSettings s;
    auto problem = [&](const std::string& key, const std::string& what) { problems.push_back(key + ": " + what); };
    for (const auto& t : kTextSettings) {
        const auto* v = member(section, t.key);
        if (!v) problem(t.key, "missing");
        else if (!v->is_string()) problem(t.key, "must be text");
        else s.*t.field = v->get<std::string>();
    }
    if (const auto* v = member(section, "testDevices"); !v) {
        problem("testDevices", "missing");
    } else if (!v->is_array()) {
        problem("testDevices", "must be a list of text");
    } else {
        for (const auto& d : *v) {
            // Entries are judged one by one: a list of two texts and a number keeps the two texts
            // and adds one problem.
            if (d.is_string()) s.testDevices.push_back(d.get<std::string>());
            else problem("testDevices", "must be a list of text");
        }
    }
    // Left unspecified unless the build says otherwise.
    if (const auto* v = member(section, "childDirected")) {
        bool known = false;
        // The match is exact, so "Yes" is refused, as is a plain true or false.
        for (const auto& n : kChildDirectedNames)
            if (v->is_string() && v->get<std::string>() == n.name) {
                s.childDirected = n.value;
                known = true;
            }
        if (!known) problem("childDirected", "must be \"unspecified\", \"yes\" or \"no\"");
    }
    return s;
}

}  // namespace careday
