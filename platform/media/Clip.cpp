/*
 * Parses catalog clips into tracks and events, and plays them on an object and its descendants.
 * ClipDef::parse splits authored keys into one track per path and property and sorts them by time,
 * which the sampling helpers rely on. ClipRun::step advances the time, fires the events it passes
 * through fireClipEvent, then sets the pose with applyClipPose. Event methods may start or stop
 * the same run, so step compares generation_ after each event and gives up when it has changed.
 */
#include "platform/media/Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/vec4.hpp>
#include <map>

#include "platform/core/Game.h"
#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"

namespace careday {

namespace {

// Clock noise of summed frame deltas: an event or end this close counts as reached.
constexpr double kTimeTolerance = 1e-6;
// A looping clip far shorter than a frame ends at most this many passes per step.
constexpr int kMaxPassesPerStep = 64;

using KeyReader = void (*)(ClipKey&, const nlohmann::json&, LoadContext&, const std::string&);

// Ties a key name in the data to its track property and to the reader that fills the matching
// member of ClipKey. The parser uses the table both to reject unknown names and to read the
// values, so a new property needs a row here and a case in applyTrack.
struct PropertyRow {
    const char* key;
    ClipProperty property;
    KeyReader read;
};

const std::array<PropertyRow, 6> kProperties{{
    {"position", ClipProperty::position,
     [](ClipKey& k, const nlohmann::json& j, LoadContext& c, const std::string& w) {
         FieldCodec<Vec3>::load(k.vector, j, c, w);
     }},
    {"rotation", ClipProperty::rotation,
     [](ClipKey& k, const nlohmann::json& j, LoadContext& c, const std::string& w) {
         FieldCodec<Vec3>::load(k.vector, j, c, w);
     }},
    {"scale", ClipProperty::scale,
     [](ClipKey& k, const nlohmann::json& j, LoadContext& c, const std::string& w) {
         // ClipKey starts its vector at 0; a component the reader leaves untouched should mean no
         // scaling, so this starts at 1.
         k.vector = Vec3(1.0f);
         FieldCodec<Vec3>::load(k.vector, j, c, w);
     }},
    {"shown", ClipProperty::shown,
     [](ClipKey& k, const nlohmann::json& j, LoadContext& c, const std::string& w) {
         FieldCodec<bool>::load(k.shown, j, c, w);
     }},
    {"picture", ClipProperty::picture,
     [](ClipKey& k, const nlohmann::json& j, LoadContext& c, const std::string& w) {
         FieldCodec<Picture>::load(k.picture, j, c, w);
     }},
    {"tint", ClipProperty::tint,
     [](ClipKey& k, const nlohmann::json& j, LoadContext& c, const std::string& w) {
         FieldCodec<Rgba>::load(k.tint, j, c, w);
     }},
}};

bool readTime(const nlohmann::json& item, float& time, EntryParseContext& ctx, const std::string& where) {
    auto it = item.find("time");
    if (it == item.end()) {
        ctx.error(where, "needs a \"time\"");
        return false;
    }
    FieldCodec<float>::load(time, *it, ctx, where + ".time");
    // The sign is checked only after a successful load, so a bad value is not reported as a
    // negative time as well.
    if (ctx.ok() && time < 0.0f) ctx.error(where + ".time", "a time cannot be negative");
    return ctx.ok();
}

// A missing or null argument becomes monostate. Numbers are stored as double even when written
// whole, so 3 arrives as 3.0. Lists and objects are errors.
bool readArg(const nlohmann::json& item, CallArg& arg, EntryParseContext& ctx, const std::string& where) {
    auto it = item.find("arg");
    if (it == item.end() || it->is_null()) arg = std::monostate{};
    else if (it->is_string()) arg = it->get<std::string>();
    else if (it->is_boolean()) arg = it->get<bool>();
    else if (it->is_number()) arg = it->get<double>();
    else ctx.error(where + ".arg", "a clip event takes text, a number or true/false, found " + jsonTypeName(*it));
    return ctx.ok();
}

// Goes down one child name per turn: "a/b" finds the child "a", then "b" among its children. An
// empty path gives the object itself, a missing name null. The first child with a matching name is
// taken without trying its namesakes, so if two are called "a" and just the second has a "b", the
// result is null.
SceneObject* targetOf(SceneObject& object, const std::string& path) {
    SceneObject* at = &object;
    std::size_t start = 0;
    while (at && start <= path.size() && !path.empty()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        SceneObject* next = nullptr;
        for (int i = 0; i < at->childTotal() && !next; ++i) {
            SceneObject* c = at->childAt(i).tryGet();
            if (c && c->name() == name) next = c;
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The last key at or before t (the first before the first key).
const ClipKey& stepKey(const std::vector<ClipKey>& keys, double t) {
    // Needs at least one key, sorted by time. Of several keys at the same time the last one wins.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    return keys[i];
}

// The two keys around t and the blend between them.
template <class Get>
auto blendKeys(const std::vector<ClipKey>& keys, double t, Get get) {
    // Before the first key and after the last the value is held. Between them it is linear: keys
    // at 1 and 3 with values 10 and 20 give f = 0.25 and 12.5 at t = 1.5. Two keys at one time
    // between others make a jump: at exactly that time the first of them applies, right after it
    // the second.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    std::size_t i = 1;
    while (keys[i].time < t) ++i;
    const ClipKey& a = keys[i - 1];
    const ClipKey& b = keys[i];
    const float span = b.time - a.time;
    const float f = span > 0.0f ? static_cast<float>((t - a.time) / span) : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
}

void applyTrack(const ClipTrack& track, SceneObject& target, double t) {
    switch (track.property) {
        case ClipProperty::position:
            target.setLocalPosition(blendKeys(track.keys, t, [](const ClipKey& k) { return k.vector; }));
            break;
        // Euler angles blend component by component, not along the shortest turn: from 350 to 10
        // degrees the angle runs down through 180.
        case ClipProperty::rotation:
            target.setLocalRotation(blendKeys(track.keys, t, [](const ClipKey& k) { return k.vector; }));
            break;
        case ClipProperty::scale:
            target.setLocalScale(blendKeys(track.keys, t, [](const ClipKey& k) { return k.vector; }));
            break;
        case ClipProperty::shown: {
            const bool shown = stepKey(track.keys, t).shown;
            // The pose is set on each step and setShown runs hooks, so it is called on a change
            // alone.
            if (target.shownSelf() != shown) target.setShown(shown);
            break;
        }
        case ClipProperty::picture:
            if (auto view = target.find<PictureView>()) view->picture = stepKey(track.keys, t).picture;
            break;
        case ClipProperty::tint:
            if (auto view = target.find<PictureView>()) {
                // Blended as a vec4, which has the sums and products blendKeys needs. A target
                // without a PictureView is left as it is.
                const glm::vec4 c = blendKeys(track.keys, t, [](const ClipKey& k) {
                    return glm::vec4(k.tint.r, k.tint.g, k.tint.b, k.tint.a);
                });
                view->tintColor = Rgba{c.r, c.g, c.b, c.a};
            }
            break;
    }
}

}  // namespace

// The caller sets out.name beforehand; it is carried over into the result. Everything is built in
// a local def, so on failure out stays untouched and error holds the first problem found.
bool ClipDef::parse(Game& game, const DataValue& data, ClipDef& out, std::string& error) {
    const nlohmann::json& entry = data;
    EntryParseContext ctx(&game);
    if (!entry.is_object()) {
        error = "expected an object {\"duration\", \"loop\", \"keys\", \"events\"}, found " + jsonTypeName(entry);
        return false;
    }
    ClipDef def;
    def.name = out.name;
    if (onlyKeys(entry, {"duration", "loop", "keys", "events"}, ctx, "")) {
        readKey(entry, "loop", def.loop, ctx);
        float latest = 0.0f;
        // Maps a path and property to a position in def.tracks. An index stays right when
        // push_back moves the tracks to new memory; a pointer would not.
        std::map<std::pair<std::string, int>, std::size_t> trackIndex;
        if (auto keys = entry.find("keys"); keys != entry.end() && ctx.ok()) {
            if (!keys->is_array()) ctx.error("keys", "expected a list of keys, found " + jsonTypeName(*keys));
            for (std::size_t i = 0; ctx.ok() && i < keys->size(); ++i) {
                const auto& item = (*keys)[i];
                const std::string where = "keys[" + std::to_string(i) + "]";
                if (!item.is_object()) {
                    ctx.error(where, "expected a key {\"time\", \"path\", \"position\", ...}");
                    break;
                }
                ClipKey key;
                if (!readTime(item, key.time, ctx, where)) break;
                latest = std::max(latest, key.time);
                std::string path;
                bool any = false;
                // This loop checks the names and finds the path. The values wait for the loop over
                // kProperties, when the path is known wherever it stood in the key.
                for (const auto& [k, value] : item.items()) {
                    if (k == "time") continue;
                    if (k == "path") {
                        FieldCodec<std::string>::load(path, value, ctx, where + ".path");
                        continue;
                    }
                    auto row = std::find_if(kProperties.begin(), kProperties.end(),
                                            [&](const PropertyRow& r) { return k == r.key; });
                    if (row == kProperties.end()) {
                        ctx.error(where, "unknown key \"" + k +
                                             "\" (time, path, position, rotation, scale, shown, picture, tint)");
                        break;
                    }
                    any = true;
                }
                if (ctx.ok() && !any) ctx.error(where, "a key sets nothing");
                for (const auto& row : kProperties) {
                    auto v = item.find(row.key);
                    if (v == item.end() || !ctx.ok()) continue;
                    // One authored key becomes a separate ClipKey for each property it sets. A key
                    // at time 1 with path "a", a position and a shown value adds one key to the
                    // track of "a" and position, and one to that of "a" and shown.
                    ClipKey k = key;
                    row.read(k, *v, ctx, where + "." + row.key);
                    const auto id = std::make_pair(path, static_cast<int>(row.property));
                    auto [it, isNew] = trackIndex.try_emplace(id, def.tracks.size());
                    if (isNew) def.tracks.push_back(ClipTrack{path, row.property, {}});
                    def.tracks[it->second].keys.push_back(std::move(k));
                }
            }
        }
        if (auto events = entry.find("events"); events != entry.end() && ctx.ok()) {
            if (!events->is_array()) ctx.error("events", "expected a list of events, found " + jsonTypeName(*events));
            for (std::size_t i = 0; ctx.ok() && i < events->size(); ++i) {
                const auto& item = (*events)[i];
                const std::string where = "events[" + std::to_string(i) + "]";
                if (!item.is_object()) {
                    ctx.error(where, "expected an event {\"time\", \"method\", \"arg\"}");
                    break;
                }
                ClipEvent ev;
                if (!onlyKeys(item, {"time", "method", "arg"}, ctx, where) || !readTime(item, ev.time, ctx, where))
                    break;
                auto m = item.find("method");
                if (m == item.end()) ctx.error(where, "needs a \"method\"");
                else FieldCodec<std::string>::load(ev.method, *m, ctx, where + ".method");
                if (ctx.ok() && ev.method.empty()) ctx.error(where + ".method", "the method name is empty");
                if (!readArg(item, ev.arg, ctx, where)) break;
                latest = std::max(latest, ev.time);
                def.events.push_back(std::move(ev));
            }
        }
        // Without a duration the clip ends at its latest key or event: keys at 0 and 2 and an
        // event at 2.5 give 2.5. A written duration may be longer but not shorter, so a duration
        // of 2 would be an error here.
        def.duration = latest;
        if (entry.contains("duration") && ctx.ok()) {
            readKey(entry, "duration", def.duration, ctx);
            if (ctx.ok() && def.duration < 0.0f) ctx.error("duration", "a duration cannot be negative");
            if (ctx.ok() && latest > def.duration)
                ctx.error("duration", "a key or event lies after the end of the clip");
        }
    }
    if (!ctx.ok()) {
        error = ctx.firstError();
        return false;
    }
    // Keys may be written in any order. The sort is stable so that keys and events at the same
    // time keep their written order, which decides the winner in stepKey and the order in which
    // events fire.
    for (auto& t : def.tracks)
        std::stable_sort(t.keys.begin(), t.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    std::stable_sort(def.events.begin(), def.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    out = std::move(def);
    return true;
}

void applyClipPose(const ClipDef& clip, SceneObject& object, double time) {
    // Placement and pictures first: showing or hiding runs hooks.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& track : clip.tracks) {
            // The first pass skips the shown tracks and the second skips all others. Tracks
            // without keys are passed over because the sampling helpers read the first key
            // unchecked.
            if ((track.property == ClipProperty::shown) != (pass == 1) || track.keys.empty()) continue;
            // Asked again before each track, since a hook run by an earlier one may have removed
            // the object.
            if (object.removed()) return;
            if (SceneObject* target = targetOf(object, track.path)) applyTrack(track, *target, time);
        }
}

void fireClipEvent(SceneObject& object, const ClipEvent& event) {
    Game& game = object.game();
    for (const auto& ref : object.findAll<ObjectScript>()) {
        // An event method may remove other scripts of the object, or its own. The ref is therefore
        // resolved at each turn and tested again before onClipEvent, which is called even when the
        // script has no method of that name.
        ObjectScript* s = ref.tryGet();
        if (!s) continue;
        if (const MethodInfo* m = s->type() ? s->type()->method(event.method) : nullptr)
            game.guard(s, event.method, [&] { m->invoke(*s, event.arg); });
        if (ref) game.guard(s, "onClipEvent", [&] { s->onClipEvent(event.method); });
    }
}

// Starts at time 0 with the anchor at now, so a step at the same game time has a delta of 0 and
// still fires the events at 0. An empty clip leaves the run stopped. The new generation tells a
// step that is still firing events that its clip was replaced.
void ClipRun::start(const Clip& clip, double now) {
    clip_ = clip;
    time_ = 0.0;
    anchor_ = now;
    nextEvent_ = 0;
    running_ = !clip.empty();
    ++generation_;
}

ClipRun::Step ClipRun::step(const Part& owner, double now, float speed) {
    Step result;
    const double delta = now - anchor_;
    anchor_ = now;
    if (!running_) return result;
    // The copy shares ownership of the ClipDef, so def and ev stay valid when clip_ is
    // overwritten.
    const Clip keep = clip_;  // an event may start another clip
    const ClipDef& def = keep.def();
    const std::uint64_t gen = generation_;
    auto interrupted = [&] {
        return generation_ != gen || owner.removed() || owner.object().removed();
    };

    // A clock that went back or a negative speed counts as 0, so the time never runs backwards.
    double target = time_ + std::max(0.0, delta) * std::max(0.0f, speed);
    const double end = def.duration;
    for (;;) {
        const double upTo = std::min(target, end);
        while (nextEvent_ < def.events.size() && def.events[nextEvent_].time <= upTo + kTimeTolerance) {
            // The index moves on before the call. After the call nextEvent_ may belong to a new
            // run, so it is not touched until interrupted() has been asked.
            const ClipEvent& ev = def.events[nextEvent_++];
            fireClipEvent(owner.object(), ev);
            if (interrupted()) {
                result.interrupted = true;
                return result;
            }
        }
        // Looping example: a clip of 1 s at 0.9 that advances by 0.35 has target 1.25. The first
        // turn fires the events up to 1 and ends a pass, leaving target 0.25. The second fires
        // those from 0 to 0.25 and stops with time_ at 0.25.
        if (target < end - kTimeTolerance) {
            time_ = target;
            break;
        }
        ++result.passesEnded;
        if (!def.loop) {
            time_ = end;
            running_ = false;
            result.finished = true;
            break;
        }
        // An end reached within the tolerance can leave target slightly below end; the difference
        // is kept from going under 0.
        target = std::max(0.0, target - end);
        time_ = 0.0;
        nextEvent_ = 0;
        if (end <= 0.0 || result.passesEnded >= kMaxPassesPerStep) {
            // Events at the start of the next pass fire at the next step.
            if (end <= 0.0) break;
            // At the cap the whole passes still left are dropped and their events do not fire. A
            // 0.01 s clip advanced by 1.005 s uses 0.64 in 64 passes; of the remaining 0.365 about
            // 0.005 is kept, and passesEnded stays 64. Events up to the new time are skipped too,
            // so they do not fire late.
            time_ = std::fmod(target, end);
            while (nextEvent_ < def.events.size() && def.events[nextEvent_].time <= time_) ++nextEvent_;
            break;
        }
    }
    // Reached by a finished run too, which leaves the object in its end pose. An interrupted step
    // has returned before this, so the old clip does not overwrite what the event set up.
    applyClipPose(def, owner.object(), time_);
    return result;
}

}  // namespace careday
