/*
 * Holds the world of objects, parts and scripts and moves it on one frame per call of step, which
 * runs script hooks and the systems' stages in a fixed order. Creation and removal both have two
 * phases. During a build, new parts wait in pendingAttach_ until endBuild runs their hooks;
 * removed things are marked and told at once, but stay in memory until freeRemoved. That is what
 * lets the loops here hold plain pointers while hooks create and destroy. The lists of active
 * scripts change in syncActive, between loops and not under them.
 */
#include "platform/core/Game.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Reflection.h"
#include "platform/services/Config.h"

namespace careday {

namespace {
// Game time is a sum of frame times and may stop just short: a destroy due at 1.0 is carried out
// at 0.9999995.
constexpr double kWaitTolerance = 1e-6;
// Lets a remainder a hair under one step count as a whole one, instead of putting the step off to
// the next frame.
constexpr double kPhysicsTolerance = 1e-9;
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

// ---- SceneSwitcher ------------------------------------------------------

void SceneSwitcher::load(const std::string& name) {
    // An unknown name changes nothing, not even a load already waiting.
    if (!provider_ || !provider_->has(name)) {
        game_->log().line("SceneSwitcher: there is no scene named \"" + name + "\"; staying on \"" + active_ + "\"");
        return;
    }
    // Just noted here; applySceneLoad does the work. Of two loads asked for before that, the later
    // name wins.
    pending_ = name;
    hasPending_ = true;
}

bool CodeScenes::build(const std::string& name, Game& game) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return false;
    it->second(game);
    return true;
}

// ---- Game -----------------------------------------------------------------

Game::Game(GameOptions options)
    : options_(std::move(options)), config_(std::make_unique<Config>()), random_(options_.seed), switcher_(*this) {
    // Filled in before the configuration is read, since its path is built from it.
    if (options_.dataDir.empty()) options_.dataDir = defaultDataDir();
    log_.setEcho(options_.echoLog);
    try {
        *config_ = Config::loadDir(options_.dataDir + "/config");
    } catch (const std::exception& e) {
        // A configuration that cannot be read is logged and the game goes on with the empty Config
        // made above, so readers must cope with absent sections.
        log_.line(std::string("config: ") + e.what());
    }
    settings_ = std::make_unique<SettingsStore>(options_.settingsPath, &log_);
    app_ = std::make_unique<AppServices>(*config_, log_);
    // Timed destroys fall due like waits: after them, before named calls.
    addStage(frame::kTimedDestroys, [this] { timedDestroys(); });
}

Game::~Game() {
    // Parts never call into systems from their destructors, so objects go first.
    roots_.clear();
    // Like roots_, these are lists of plain pointers to what objects_ owns, so they are emptied
    // before it.
    templateRoots_.clear();
    scripts_.clear();
    objects_.clear();
    systems_.clear();
}

SceneObject& Game::newObject(std::string name, Ref<SceneObject> parentRef, bool isTemplate) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    o.creationIndex_ = nextCreation_++;
    SceneObject* parent = parentRef.tryGet();
    // A child of a template is a template too, even when it comes from create, which passes false.
    o.template_ = isTemplate || (parent && parent->template_);
    o.shownInTree_ = !parent || parent->shownInTree_;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    } else {
        (o.template_ ? templateRoots_ : roots_).push_back(&o);
    }
    objects_.push_back(std::move(owned));
    return o;
}

Ref<SceneObject> Game::create(std::string name, Ref<SceneObject> parent) {
    return newObject(std::move(name), std::move(parent), false).ref();
}

Ref<SceneObject> Game::createTemplate(std::string name, Ref<SceneObject> parent, bool keptAcrossScenes) {
    SceneObject& o = newObject(std::move(name), std::move(parent), true);
    // Scene changes look at the kept_ flag of roots alone. A template with a parent stays or
    // leaves with its root, so the wish is ignored for it.
    if (keptAcrossScenes && !o.parent_) o.kept_ = true;
    return o.ref();
}

void Game::attached(Part& part) {
    // Parts and objects draw from one counter, so a part's index tells its age against both;
    // syncActive sorts scripts by it.
    part.creationIndex_ = nextCreation_++;
    auto* script = dynamic_cast<ObjectScript*>(&part);
    if (script) scripts_.push_back(script);
    // Parts of a template get no hooks, and their scripts never become live here; the copies made
    // by spawn do.
    if (part.object().isTemplate()) return;
    if (building_ > 0) {
        pendingAttach_.push_back(&part);
        return;
    }
    guard(&part, "onAttached", [&] { part.onAttached(); });
    // onAttached may have removed the part again, in which case it must not be created or switched
    // on.
    if (script && !part.removed()) {
        script->live_ = true;
        guard(script, "onCreate", [&] { script->onCreate(); });
        refreshActive(*script);
    }
}

void Game::endBuild() {
    if (building_ > 0) --building_;
    // Builds nest: a spawn made while a scene is being built leaves its parts to the outermost
    // endBuild.
    if (building_ > 0) return;
    // Loops because onCreate may spawn (which builds and ends on its own).
    while (!pendingAttach_.empty()) {
        // Moved out first, because a spawn inside a hook fills pendingAttach_ and empties it in
        // its own endBuild while this batch is still being walked.
        auto batch = std::move(pendingAttach_);
        pendingAttach_.clear();
        std::vector<Ref<Part>> refs;
        refs.reserve(batch.size());
        // Held with life tokens, so that a part removed by an earlier hook of the batch is passed
        // over.
        for (Part* p : batch) refs.emplace_back(p, p->lifetime().token());
        for (auto& r : refs)
            if (Part* p = r.tryGet(); p && !p->removed())
                guard(p, "onAttached", [&] { p->onAttached(); });
        // Three passes over the batch: onAttached for all its parts, then onCreate for its
        // scripts, then onSwitchOn. A script's onCreate can thus count on its neighbours being
        // attached, whatever their order.
        for (auto& r : refs) {
            Part* p = r.tryGet();
            auto* s = dynamic_cast<ObjectScript*>(p);
            if (!s || s->removed() || s->object().removed()) continue;
            s->live_ = true;
            guard(s, "onCreate", [&] { s->onCreate(); });
        }
        for (auto& r : refs) {
            Part* p = r.tryGet();
            auto* s = dynamic_cast<ObjectScript*>(p);
            if (s && !s->removed() && s->live_) refreshActive(*s);
        }
    }
}

// Compares what the script is now with what it was last told and calls a hook on a difference
// alone, so it may be called freely. It returns at once for a script whose onCreate has not been
// reached.
void Game::refreshActive(ObjectScript& s) {
    if (!s.live_) return;
    const bool now = s.active();
    if (now == s.wasActive_) return;
    // Stored before the hook, so a nested call from inside it does not report the same change
    // twice.
    s.wasActive_ = now;
    activeDirty_ = true;
    // The frame and physics lists take the script in at the next syncActive, not while one of them
    // may be being walked.
    if (now) activeAdded_.push_back(&s);
    if (now)
        guard(&s, "onSwitchOn", [&] { s.onSwitchOn(); });
    else
        guard(&s, "onSwitchOff", [&] { s.onSwitchOff(); });
}

void Game::shownChanged(SceneObject& root, bool shown) {
    if (root.template_) return;
    // Only the part of the subtree whose own flags are on changes visibility.
    std::vector<Ref<SceneObject>> affected;
    std::function<void(SceneObject&, bool)> collect = [&](SceneObject& o, bool isRoot) {
        // A child switched off by its own flag stays hidden whatever happens above it, so neither
        // it nor its subtree is told. The root's own flag is not looked at, as it is the one that
        // changed.
        if (!isRoot && !o.shownSelf_) return;
        affected.push_back(o.ref());
        for (auto* c : o.children_) collect(*c, false);
    };
    collect(root, true);
    for (auto& r : affected) {
        SceneObject* o = r.tryGet();
        // A hook run for an earlier object may have removed this one.
        if (!o || o->removed_) continue;
        for (auto& p : o->parts_) {
            if (p->removed()) continue;
            Part* part = p.get();
            guard(part, shown ? "onShown" : "onHidden", [&] { part->onShownChanged(shown); });
        }
        for (auto& sys : systems_) sys->objectShownChanged(*o, shown);
        // By index, with the size read anew on every turn, because onSwitchOn and onSwitchOff may
        // attach parts.
        for (std::size_t i = 0; i < o->parts_.size(); ++i)
            if (auto* s = dynamic_cast<ObjectScript*>(o->parts_[i].get()); s && !s->removed()) refreshActive(*s);
    }
}

// Takes one part off an object that stays. It is told and its token ended here; the part itself is
// freed later by freeRemoved, so callers up the stack may still touch it.
void Game::partRemoving(Part& part) {
    if (part.removed_) return;
    auto* script = dynamic_cast<ObjectScript*>(&part);
    if (script && script->wasActive_) {
        script->wasActive_ = false;
        activeDirty_ = true;
        guard(script, "onSwitchOff", [&] { script->onSwitchOff(); });
    }
    part.removed_ = true;
    guard(&part, "onRemoved", [&] { part.onRemoved(); });
    if (script)
        for (auto& sys : systems_) sys->scriptRemoved(*script);
    // Ended after the hooks and systems have been told, so references to the part can still
    // resolve while they run.
    part.lifetime_.kill();
    anyRemoved_ = true;
}

void Game::removeNow(SceneObject& root) {
    if (root.removed_) return;
    std::vector<SceneObject*> nodes;
    root.walk([&](SceneObject& o) {
        if (!o.removed_) nodes.push_back(&o);
    });
    // Active scripts are told first, then everything leaves at once.
    for (auto* o : nodes) o->removed_ = true;
    for (auto* o : nodes)
        for (std::size_t i = 0; i < o->parts_.size(); ++i)
            if (auto* s = dynamic_cast<ObjectScript*>(o->parts_[i].get()); s && s->wasActive_ && !s->removed_) {
                s->wasActive_ = false;
                activeDirty_ = true;
                guard(s, "onSwitchOff", [&] { s->onSwitchOff(); });
            }
    // A second walk, begun after the switch-off hooks of the whole subtree: in its onSwitchOff a
    // script still finds the parts of the other nodes unremoved.
    for (auto* o : nodes) {
        for (auto& p : o->parts_) {
            if (p->removed_) continue;
            p->removed_ = true;
            Part* part = p.get();
            guard(part, "onRemoved", [&] { part->onRemoved(); });
            if (auto* s = dynamic_cast<ObjectScript*>(part))
                for (auto& sys : systems_) sys->scriptRemoved(*s);
            part->lifetime_.kill();
        }
        for (auto& sys : systems_) sys->objectRemoved(*o);
        o->lifetime_.kill();
    }
    anyRemoved_ = true;
}

void Game::destroy(Ref<SceneObject> object, float delaySeconds) {
    SceneObject* o = object.tryGet();
    if (!o) return;
    // The delay runs in game time, so it stretches when the game is slowed. A zero or negative
    // delay removes at once.
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({object, time_.time + static_cast<double>(delaySeconds)});
        return;
    }
    removeNow(*o);
}

void Game::timedDestroys() {
    if (timedDestroys_.empty()) return;
    // Gathered first and removed after the list is settled, because the hooks run by removeNow may
    // call destroy and add to timedDestroys_.
    std::vector<Ref<SceneObject>> due;
    auto it = std::remove_if(timedDestroys_.begin(), timedDestroys_.end(), [&](const TimedDestroy& t) {
        if (!t.object) return true;
        if (time_.time + kWaitTolerance >= t.due) {
            due.push_back(t.object);
            return true;
        }
        return false;
    });
    timedDestroys_.erase(it, timedDestroys_.end());
    for (auto& r : due)
        if (SceneObject* o = r.tryGet()) removeNow(*o);
}

void Game::freeRemoved() {
    if (!anyRemoved_) return;
    anyRemoved_ = false;
    // The lists of raw pointers go first, while every pointer is still valid.
    activeDirty_ = true;
    // Made dirty above so that this surely runs: it drops removed scripts from active_ and its two
    // sublists while they can still be read.
    syncActive();
    scripts_.erase(std::remove_if(scripts_.begin(), scripts_.end(),
                                  [](ObjectScript* s) { return s->removed_ || s->object().removed_; }),
                   scripts_.end());
    pendingAttach_.erase(std::remove_if(pendingAttach_.begin(), pendingAttach_.end(),
                                        [](Part* p) { return p->removed_ || p->object().removed_; }),
                         pendingAttach_.end());
    // Parts removed from objects that stay.
    for (auto& owned : objects_) {
        auto& parts = owned->parts_;
        if (owned->removed_) continue;
        parts.erase(std::remove_if(parts.begin(), parts.end(), [](const auto& p) { return p->removed_; }),
                    parts.end());
    }
    for (auto& owned : objects_) {
        SceneObject* o = owned.get();
        if (!o->removed_) continue;
        // A removed child is unlinked from a parent that stays. Where the parent goes as well, its
        // list is freed with it. This runs before objects_ is pruned, as it reads parents that may
        // be about to go.
        if (o->parent_ && !o->parent_->removed_) {
            auto& sib = o->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
        }
    }
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](SceneObject* o) { return o->removed_; }),
                 roots_.end());
    templateRoots_.erase(
        std::remove_if(templateRoots_.begin(), templateRoots_.end(), [](SceneObject* o) { return o->removed_; }),
        templateRoots_.end());
    // The owning list comes last: this is where the objects and their parts are really freed.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->removed_; }),
                   objects_.end());
}

namespace {

class SpawnRemap : public RemapContext {
public:
    // From an original to its copy. spawn fills it for the whole tree before fields are copied, so
    // a reference to a node further down resolves as well.
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    Ref<SceneObject> map(const Ref<SceneObject>& original) const override {
        // A reference into the copied tree is turned to the copy, one to the outside stays. If a
        // door refers to its own handle and to a lamp elsewhere, the new door gets its own new
        // handle and shares the lamp.
        if (const SceneObject* o = original.tryGet()) {
            auto it = objects.find(o);
            if (it != objects.end()) return it->second->ref();
        }
        return original;
    }
    Ref<Part> map(const Ref<Part>& original) const override {
        if (const Part* p = original.tryGet()) {
            auto it = objects.find(&p->object());
            if (it != objects.end()) {
                const auto& src = p->object().parts();
                const auto& dst = it->second->parts();
                for (std::size_t i = 0; i < src.size() && i < dst.size(); ++i)
                    if (src[i].get() == p) return Ref<Part>(dst[i].get(), dst[i]->lifetime().token());
                return {};
            }
        }
        return original;
    }
};

}  // namespace

Ref<SceneObject> Game::spawn(Ref<SceneObject> originalRef, const Vec3& worldPosition) {
    // An absent original faults here, before a build is begun that would then never be ended.
    SceneObject& original = originalRef.get();
    SpawnRemap remap;
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    // Holds back the hooks: onAttached and onCreate see the copied fields, not the defaults a part
    // is made with.
    beginBuild();
    std::function<SceneObject&(const SceneObject&, SceneObject*)> copyNode = [&](const SceneObject& src,
                                                                                 SceneObject* parent) -> SceneObject& {
        // Passed as no template, so copying a template gives an ordinary object. Removed children
        // are left out below.
        SceneObject& dst = newObject(src.name_, parent ? parent->ref() : Ref<SceneObject>(), false);
        dst.tag_ = src.tag_;
        dst.shownSelf_ = src.shownSelf_;
        dst.refreshShownTree();
        dst.localPosition_ = src.localPosition_;
        dst.localEuler_ = src.localEuler_;
        dst.localScale_ = src.localScale_;
        remap.objects[&src] = &dst;
        pairs.emplace_back(&src, &dst);
        for (const auto* c : src.children_)
            if (!c->removed_) copyNode(*c, &dst);
        return dst;
    };
    SceneObject& root = copyNode(original, nullptr);
    // The root takes the given position and no rotation but keeps the original's scale; the nodes
    // below keep their own placing.
    root.localEuler_ = Vec3(0.0f);
    root.localPosition_ = worldPosition;
    // Parts first on every node, so that references between them resolve.
    for (auto& [src, dst] : pairs) {
        for (const auto& p : src->parts_) {
            if (p->removed_ || !p->type_) continue;
            auto copy = p->type_->make();
            copy->enabled_ = p->enabled_;
            dst->attach(std::move(copy));
        }
    }
    for (auto& [src, dst] : pairs) {
        // Counts copied parts only. It must skip exactly what the loop above skipped, or fields
        // would be copied between different parts.
        std::size_t j = 0;
        for (const auto& p : src->parts_) {
            if (p->removed_ || !p->type_) continue;
            Part& d = *dst->parts_.at(j++);
            for (const auto& f : p->type_->fields) f.copy(d, *p, remap);
        }
    }
    endBuild();
    // Still valid if a hook in endBuild destroyed the copy, because removed objects stay in memory
    // until freeRemoved.
    return root.ref();
}

void Game::keepAcrossScenes(Ref<SceneObject> object) {
    SceneObject& o = object.get();
    // Scene changes check roots alone, so the object must become one, or it would leave with its
    // parent.
    if (o.parent_) o.setParent({}, true);
    o.kept_ = true;
}

// Depth first, a parent before its children; templates are not included. The list is made anew on
// each call, and so on each find below, which adds up when done every frame in a large scene. The
// pointers hold until the next freeRemoved.
std::vector<SceneObject*> Game::sceneOrder() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    std::function<void(SceneObject*)> add = [&](SceneObject* o) {
        if (o->removed_) return;
        out.push_back(o);
        for (auto* c : o->children_) add(c);
    };
    for (auto* r : roots_) add(r);
    return out;
}

Ref<SceneObject> Game::findWithTag(const std::string& tag) const {
    for (auto* o : sceneOrder())
        if (o->tag_ == tag && o->shown()) return o->ref();
    return {};
}

std::vector<Ref<SceneObject>> Game::findAllWithTag(const std::string& tag) const {
    std::vector<Ref<SceneObject>> out;
    for (auto* o : sceneOrder())
        if (o->tag_ == tag && o->shown()) out.push_back(o->ref());
    return out;
}

Ref<SceneObject> Game::findByName(const std::string& name) const {
    for (auto* o : sceneOrder())
        if (o->name_ == name && o->shown()) return o->ref();
    return {};
}

std::vector<Ref<SceneObject>> Game::allShown() const {
    std::vector<Ref<SceneObject>> out;
    for (auto* o : sceneOrder())
        if (o->shown()) out.push_back(o->ref());
    return out;
}

// Up to date at the moment of the call, unlike active_, which catches up in syncActive.
std::vector<ObjectScript*> Game::activeScripts() const {
    std::vector<ObjectScript*> out;
    out.reserve(scripts_.size());
    for (auto* s : scripts_)
        if (s->live_ && s->wasActive_) out.push_back(s);
    return out;
}

void Game::syncActive() {
    if (!activeDirty_) return;
    activeDirty_ = false;
    // step compares this number to learn whether a script waiting for onFirstFrame may have come
    // in.
    ++activeVersion_;
    // Reads the scripts themselves, so it must run before freeRemoved lets them go.
    auto gone = [](const ObjectScript* s) { return !s->wasActive_ || s->removed_ || s->object().removed_; };
    active_.erase(std::remove_if(active_.begin(), active_.end(), gone), active_.end());
    activeAdded_.erase(std::remove_if(activeAdded_.begin(), activeAdded_.end(), gone), activeAdded_.end());
    if (!activeAdded_.empty()) {
        // Creation indices grow with scripts_, so this is its order.
        auto byCreation = [](const ObjectScript* a, const ObjectScript* b) {
            return a->creationIndex() < b->creationIndex();
        };
        std::sort(activeAdded_.begin(), activeAdded_.end(), byCreation);
        const auto kept = static_cast<std::ptrdiff_t>(active_.size());
        active_.insert(active_.end(), activeAdded_.begin(), activeAdded_.end());
        // Both halves are sorted, so a merge is enough. With active_ holding scripts 2 and 5 and 5
        // and 3 added, the merge gives 2, 3, 5, 5 and the pass below leaves 2, 3, 5.
        std::inplace_merge(active_.begin(), active_.begin() + kept, active_.end(), byCreation);
        // Switched off and on again: listed once.
        active_.erase(std::unique(active_.begin(), active_.end()), active_.end());
        activeAdded_.clear();
    }
    activeFrame_.clear();
    activePhysics_.clear();
    for (auto* s : active_) {
        const TypeInfo* kind = s->type();
        // Scripts whose type does not use a hook are left out of its list to save the call. A
        // script without type information goes into both.
        if (!kind || kind->callsFrame) activeFrame_.push_back(s);
        if (!kind || kind->callsPhysicsStep) activePhysics_.push_back(s);
    }
}

// Includes scripts that are switched off, which activeScripts leaves out.
std::vector<ObjectScript*> Game::liveScripts() const {
    std::vector<ObjectScript*> out;
    out.reserve(scripts_.size());
    for (auto* s : scripts_)
        if (s->live_ && !s->removed_ && !s->object().removed_) out.push_back(s);
    return out;
}

void Game::addStage(Stage stage, int priority, std::function<void()> fn) {
    stages_.push_back({stage, priority, stageOrder_++, std::make_shared<std::function<void()>>(std::move(fn))});
    // New entries are appended and the sort is stable, so equal stage and priority run in the
    // order added.
    std::stable_sort(stages_.begin(), stages_.end(), [](const StageFn& a, const StageFn& b) {
        if (a.stage != b.stage) return a.stage < b.stage;
        return a.priority < b.priority;
    });
}

void Game::runStage(Stage stage) {
    // A stage may add stages (a system made on first use); those run from the
    // next frame. Walk by index and find our place again if the list moved.
    const std::uint64_t before = stageOrder_;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        if (stages_[i].stage != stage || stages_[i].order >= before) continue;
        const std::uint64_t order = stages_[i].order;
        // A share of the function is kept, since adding a stage may move the list while it runs.
        const std::shared_ptr<std::function<void()>> fn = stages_[i].fn;
        guard(nullptr, "stage", *fn);
        // With A, B in the list and B adding C ahead of itself, the list becomes A, C, B: the
        // index now points at C, and B is found again at 2 so that it does not run twice.
        if (stages_[i].order != order)
            for (std::size_t j = 0; j < stages_.size(); ++j)
                if (stages_[j].order == order) i = j;
    }
}

// Gives, for example, "ScriptFault in AdSdk.closed: no ad held", and logs it with the current
// frame.
void Game::reportFault(std::string_view kind, std::string_view method, std::string_view what) {
    std::string line = "ScriptFault in ";
    line += kind;
    line += ".";
    line += method;
    line += ": ";
    line += what;
    log_.fault(line, time_.frame);
}

void Game::applySceneLoad() {
    if (!switcher_.hasPending_) return;
    // Cleared before hooks run, so a load asked for while this scene leaves or is built stays for
    // the next frame. One asked for in this frame's BeforeFrame stage is taken now, as that stage
    // runs first.
    switcher_.hasPending_ = false;
    const std::string name = switcher_.pending_;
    switcher_.pending_.clear();

    // Everything not kept leaves: its active scripts get onSwitchOff.
    const auto roots = roots_;
    for (auto* r : roots)
        if (!r->kept_) removeNow(*r);
    const auto templates = templateRoots_;
    for (auto* t : templates)
        if (!t->kept_) removeNow(*t);
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [](const TimedDestroy& t) { return !t.object; }),
                         timedDestroys_.end());
    // The old scene is freed before systems hear of the change and before the new one is built, so
    // the two do not sit in memory together.
    freeRemoved();

    switcher_.active_ = name;
    log_.note("scene \"" + name + "\" opens at frame " + std::to_string(time_.frame));
    for (auto& sys : systems_) sys->sceneChanged(name);
    beginBuild();
    bool ok = false;
    try {
        ok = switcher_.provider_ && switcher_.provider_->build(name, *this);
    } catch (const std::exception& e) {
        log_.line("SceneSwitcher: building \"" + name + "\" failed: " + e.what());
    }
    // Run after a failed build too: it closes the beginBuild above and gives whatever was made its
    // hooks. The new name stays active, with built_ false.
    endBuild();
    switcher_.built_ = ok;
    if (!ok) log_.line("SceneSwitcher: scene \"" + name + "\" could not be built");
}

void Game::step(double dt) {
    // A negative, infinite or not-a-number time counts as 0; the frame is still counted and its
    // stages still run.
    if (dt < 0.0 || !std::isfinite(dt)) dt = 0.0;
    time_.unscaledDelta = static_cast<float>(dt);
    time_.unscaledTime += dt;
    // Game time follows the speed factor, unscaled time does not. At factor 0 waits stand still
    // while frames and unscaled timers go on.
    const double scaled = dt * static_cast<double>(time_.speedFactor);
    time_.time += scaled;
    time_.frameDelta = static_cast<float>(scaled);
    ++time_.frame;
    runStage(Stage::BeforeFrame);

    // Scene load: one asked for in the previous frame
    applySceneLoad();

    // First frames: only a change of the list can bring a pending one
    syncActive();
    if (firstFramesLookedAt_ != activeVersion_) {
        firstFramesLookedAt_ = activeVersion_;
        for (auto* s : active_) {
            if (!s->firstFramePending_) continue;
            // Switched off by an earlier script's onFirstFrame in this loop; it gets its own once
            // it is on again.
            if (!s->active() || !s->wasActive_) {
                // A value the version does not reach, so the comparison above is bound to differ
                // next frame.
                firstFramesLookedAt_ = ~std::uint64_t{0};  // still pending: look again next frame
                continue;
            }
            s->firstFramePending_ = false;
            guard(s, "onFirstFrame", [&] { s->onFirstFrame(); });
        }
    }

    // Physics: the fixed steps
    physicsAccumulator_ += scaled;
    const double stepLength = static_cast<double>(time_.physicsStep);
    int steps = 0;
    if (stepLength > 0.0) {
        const float frameDelta = time_.frameDelta;
        while (physicsAccumulator_ >= stepLength - kPhysicsTolerance && steps < kMaxPhysicsStepsPerFrame) {
            physicsAccumulator_ -= stepLength;
            ++steps;
            // Scripts and systems read the fixed step as the frame's delta during a step; the real
            // value is put back after the loop.
            time_.frameDelta = time_.physicsStep;
            time_.inPhysicsStep = true;
            // Repeated for each step, so a script switched on in one step takes part in the next.
            syncActive();
            for (auto* s : activePhysics_)
                if (s->active() && s->wasActive_) guard(s, "onPhysicsStep", [&] { s->onPhysicsStep(); });
            runStage(Stage::Physics);
            time_.inPhysicsStep = false;
        }
        // A long stall drops its backlog instead of spiralling.
        if (steps == kMaxPhysicsStepsPerFrame && physicsAccumulator_ >= stepLength) physicsAccumulator_ = 0.0;
        time_.frameDelta = frameDelta;
    }

    // Pointer
    runStage(Stage::Pointer);

    // The scripts' frame hooks
    syncActive();
    // Hooks do not change this list, but they may switch off or remove a script further on, so its
    // state is checked again just before its turn.
    for (auto* s : activeFrame_)
        if (s->active() && s->wasActive_) guard(s, "onFrame", [&] { s->onFrame(); });

    // Timers: waits, timed destroys, named calls, ad reports, queued actions
    runStage(Stage::Timers);

    // Animate: tweens, fades, effects, clips, state machines, scroll contents, sounds
    runStage(Stage::Animate);

    // Deferred frees, then EndOfFrame
    freeRemoved();
    runStage(Stage::EndOfFrame);

    // Draw
    runStage(Stage::Draw);
}

}  // namespace careday
