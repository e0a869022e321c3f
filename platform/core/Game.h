#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/FrameOrder.h"
#include "platform/core/GameTime.h"
#include "platform/core/ObjectScript.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AppServices.h"
#include "platform/services/DebugLog.h"
#include "platform/services/RandomSource.h"
#include "platform/services/SettingsStore.h"

namespace careday {

class Game;
class Config;

// A platform service that lives with the game (scheduler, tweens, overlaps,
// input, media...). Created on first use; told about objects leaving play.
class GameSystem {
public:
    virtual ~GameSystem() = default;
    virtual void objectShownChanged(SceneObject& /*object*/, bool /*shown*/) {}
    virtual void objectRemoved(SceneObject& /*object*/) {}
    virtual void scriptRemoved(ObjectScript& /*script*/) {}
    virtual void sceneChanged(const std::string& /*name*/) {}
};

// Where scenes come from: the scene data loader, or code fixtures in tests.
class SceneProvider {
public:
    virtual ~SceneProvider() = default;
    virtual bool has(const std::string& name) const = 0;
    // Builds the scene's objects into the game (between beginBuild and endBuild);
    // false when it could not (its errors are in the log).
    virtual bool build(const std::string& name, Game& game) = 0;
};

class SceneSwitcher {
public:
    explicit SceneSwitcher(Game& game) : game_(&game) {}
    // Takes effect at the scene-load step of the next frame; the caller runs to its end.
    // A name with no scene writes one debug line and stays.
    void load(const std::string& name);
    void reload() { load(active_); }
    const std::string& activeName() const { return active_; }
    const std::string& pending() const { return pending_; }
    // The active scene was built from its data (false when its load failed
    // and the world stands empty).
    bool built() const { return built_; }
    void setProvider(std::shared_ptr<SceneProvider> provider) { provider_ = std::move(provider); }
    SceneProvider* provider() const { return provider_.get(); }

private:
    friend class Game;
    Game* game_;
    std::shared_ptr<SceneProvider> provider_;
    std::string active_;
    std::string pending_;
    bool hasPending_ = false;
    bool built_ = false;
};

struct GameOptions {
    std::string dataDir;        // empty: the source tree's data folder
    std::string settingsPath;   // empty: the user's data folder
    std::uint32_t seed = 1;
    std::string firstScene = CAREDAY_FIRST_SCENE;
    bool echoLog = true;
};

class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Services.
    DebugLog& log() { return log_; }
    // platform/services/Config.h reads it.
    Config& config() { return *config_; }
    SettingsStore& settings() { return *settings_; }
    AppServices& app() { return *app_; }
    RandomSource& random() { return random_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    SceneSwitcher& scenes() { return switcher_; }
    const GameOptions& options() const { return options_; }

    // Asks for the first scene; it opens at the scene-load step of the next frame.
    void start() { switcher_.load(options_.firstScene); }

    // Objects. Made in play (in the active scene) unless they are templates.
    Ref<SceneObject> create(std::string name, Ref<SceneObject> parent = {});
    // A template: built like an object, never in play, copied by spawn.
    Ref<SceneObject> createTemplate(std::string name, Ref<SceneObject> parent = {}, bool keptAcrossScenes = false);
    // Between these, new scripts wait: endBuild gives them onCreate in creation
    // order, then onSwitchOn to the active ones.
    void beginBuild() { ++building_; }
    void endBuild();
    bool building() const { return building_ > 0; }

    // Takes the object and its children out of play now, or after delay game
    // seconds (falling due like a wait).
    void destroy(Ref<SceneObject> object, float delaySeconds = 0.0f);
    // A copy of a template or of any object, at the top level of the active
    // scene, at a world position with no rotation.
    Ref<SceneObject> spawn(Ref<SceneObject> original, const Vec3& worldPosition);
    void keepAcrossScenes(Ref<SceneObject> object);

    // Scene-wide queries over shown objects in play, in scene order.
    Ref<SceneObject> findWithTag(const std::string& tag) const;
    std::vector<Ref<SceneObject>> findAllWithTag(const std::string& tag) const;
    Ref<SceneObject> findByName(const std::string& name) const;
    std::vector<Ref<SceneObject>> allShown() const;
    // Every object in play, shown or not, in scene order (depth first).
    std::vector<SceneObject*> sceneOrder() const;
    const std::vector<SceneObject*>& roots() const { return roots_; }

    // One frame of dt real seconds.
    void step(double dt);

    // Systems.
    template <class T>
    T& system() {
        auto key = std::type_index(typeid(T));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systemIndex_[key] = systems_.size();
        systems_.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* findSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }
    // Lower priorities run first within a stage.
    void addStage(Stage stage, int priority, std::function<void()> fn);
    void addStage(FrameSlot slot, std::function<void()> fn) { addStage(slot.stage, slot.priority, std::move(fn)); }

    // The scripts active now, in creation order (kept objects first, then data
    // order, then spawned copies): what a step calls.
    std::vector<ObjectScript*> activeScripts() const;
    // Every live script, active or not, in creation order.
    std::vector<ObjectScript*> liveScripts() const;

    // Runs f; a ScriptFault (or any std::exception) ends only f, with one debug
    // line naming the class and method.
    template <class F>
    bool guard(const Part* who, std::string_view method, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            reportFault(who ? who->kindName() : std::string("Game"), method, e.what());
            return false;
        }
    }
    void reportFault(std::string_view kind, std::string_view method, std::string_view what);

private:
    // The wiring below is called only from an object's and a part's own changes.
    friend class SceneObject;
    friend void Part::setEnabled(bool on);

    void attached(Part& part);
    void partRemoving(Part& part);
    void shownChanged(SceneObject& object, bool shown);
    void refreshActive(ObjectScript& script);

    struct StageFn {
        Stage stage;
        int priority;
        std::uint64_t order;
        std::shared_ptr<std::function<void()>> fn;  // stable while it runs
    };
    struct TimedDestroy {
        Ref<SceneObject> object;
        double due;
    };

    SceneObject& newObject(std::string name, Ref<SceneObject> parent, bool isTemplate);
    void runStage(Stage stage);
    // Takes the changes of active since the last call into the lists below.
    void syncActive();
    void applySceneLoad();
    void removeNow(SceneObject& object);
    void freeRemoved();
    void timedDestroys();

    GameOptions options_;
    DebugLog log_;
    std::unique_ptr<Config> config_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<AppServices> app_;
    RandomSource random_;
    GameTime time_;
    SceneSwitcher switcher_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // ownership, creation order
    std::vector<SceneObject*> roots_;                    // top level in play
    std::vector<SceneObject*> templateRoots_;
    std::vector<ObjectScript*> scripts_;                 // creation order
    // The active scripts in creation order, as of the last syncActive, and
    // those of them whose kind has a frame or physics-step hook. Switches in
    // between only mark the lists (activeAdded_, activeDirty_), so a step
    // calls the scripts active when it begins.
    std::vector<ObjectScript*> active_;
    std::vector<ObjectScript*> activeFrame_;
    std::vector<ObjectScript*> activePhysics_;
    std::vector<ObjectScript*> activeAdded_;
    bool activeDirty_ = false;
    std::uint64_t activeVersion_ = 0;
    std::uint64_t firstFramesLookedAt_ = ~std::uint64_t{0};  // version the first-frame pass last went through
    std::vector<Part*> pendingAttach_;                   // made during a build
    std::vector<TimedDestroy> timedDestroys_;
    std::uint64_t nextCreation_ = 1;
    int building_ = 0;
    bool anyRemoved_ = false;
    double physicsAccumulator_ = 0.0;

    std::vector<std::unique_ptr<GameSystem>> systems_;
    std::map<std::type_index, std::size_t> systemIndex_;
    std::vector<StageFn> stages_;
    std::uint64_t stageOrder_ = 0;
};

// The scene-data reading of a test or fixture: scenes built by code.
class CodeScenes : public SceneProvider {
public:
    void add(const std::string& name, std::function<void(Game&)> build) { scenes_[name] = std::move(build); }
    bool has(const std::string& name) const override { return scenes_.count(name) != 0; }
    bool build(const std::string& name, Game& game) override;

private:
    std::map<std::string, std::function<void(Game&)>> scenes_;
};

}  // namespace careday
