#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Game.h"

namespace careday {

// One problem found in the data, and where it lies. Parts that do not apply
// stay empty: a file that is not JSON has no object, an object's missing
// name no field.
struct LoadError {
    std::string file;     // "scenes/pony_salon/Level1.json"
    std::string object;   // names from the top, "Root/Child"
    std::string field;    // "tag", "HitBox.size", "UiButton.onClick[0].arg", "scene \"Name\""
    std::string message;

    // "<file>: <object>: <field>: <message>", the empty parts left out.
    std::string line() const;
    // The same line written into out, in place of what it held (its buffer kept).
    void writeLine(std::string& out) const;
    bool operator==(const LoadError&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LoadError& e);
// Each error's line, in order.
std::vector<std::string> lines(const std::vector<LoadError>& errors);

// Everything one read of scene data found wrong, plus what a data check wants
// to know about it.
struct SceneReport {
    // In the order found.
    std::vector<LoadError> errors;
    std::vector<LoadError> warnings;
    // The text argument of every bound call to a method registered as taking
    // a scene name, so a check can tell names with no scene.
    struct BoundSceneName {
        LoadError where;     // with no message
        std::string method;  // "Kind.Method"
        std::string scene;
    };
    std::vector<BoundSceneName> sceneNames;

    bool ok() const { return errors.empty(); }
};

// Scenes from scene files in the data folder.
//
// <data>/scenes/index.json is {"scenes": {"Name": "file.json", ...}}: each
// scene name (case-sensitive) with its file, relative to <data>/scenes. A scene
// file is {"objects": [...], "templates": [...]}; both lists hold objects:
//   {"name": "Tub", "id": "tub", "tag": "tool", "shown": true,
//    "position": [x, y(, z)], "rotation": degrees about z or [x, y, z],
//    "scale": uniform or [x, y(, z)],
//    "parts":   [{"kind": "HitBox", "enabled": true, "<field>": value, ...}],
//    "scripts": [{"kind": "TubManager", "<field>": value, ...}],
//    "children": [...]}
// Only "name" is needed. Fields are those the kind registers; a reference is
// "@id" (an object with that id in the same file: the object itself, or the
// first part or script of the field's kind on it), "@self" (the object being
// read) or "@template:Name" (a shared template). References are resolved once
// every object of the file exists. "templates" are built as templates
// (never in play, copied by spawn). Shared templates are <data>/templates/
// Name.json, one object each ("name" defaults to Name), built once per game
// and kept across scenes.
//
// A file with any error builds nothing; every error is reported.
class SceneLoader : public SceneProvider {
public:
    static constexpr int kMaxDepth = 64;  // deepest nesting of children

    explicit SceneLoader(std::string dataDir);

    const std::string& dataDir() const { return dataDir_; }
    // Reads the index again, as after the files changed.
    void reloadIndex();

    bool has(const std::string& name) const override { return index_.count(name) != 0; }
    // Every scene of the index, in name order.
    std::vector<std::string> sceneNames() const;
    // Problems of the index as a whole (those of one entry belong to its scene).
    const std::vector<LoadError>& indexErrors() const { return indexErrors_; }

    // Builds the scene, writing its errors and warnings to the game's log.
    bool build(const std::string& name, Game& game) override;

    // Reads, checks and builds a scene of the index (nothing when it has errors).
    SceneReport load(const std::string& name, Game& game);
    // Reads and checks a scene of the index, building nothing.
    SceneReport check(const std::string& name, Game& game);
    // The same from text; fileName is how messages name it ("scenes/Test.json").
    SceneReport loadText(const std::string& fileName, const std::string& text, Game& game);
    SceneReport checkText(const std::string& fileName, const std::string& text, Game& game);

    // Builds the shared templates into the game unless it has them already
    // (all of them, or none when any has an error); their problems.
    SceneReport loadSharedTemplates(Game& game);
    // A shared template of the game, absent when there is none of that name.
    Ref<SceneObject> sharedTemplate(Game& game, const std::string& name);

private:
    struct IndexEntry {
        std::string file;  // as in the index
        std::vector<LoadError> errors;
    };
    SceneReport read(const std::string& name, Game& game, bool build);
    SceneReport readText(const std::string& fileName, const std::string& text, Game& game, bool build);

    std::string dataDir_;
    std::map<std::string, IndexEntry> index_;
    std::vector<LoadError> indexErrors_;
};

constexpr const char* kSceneIndexFile = "scenes/index.json";
constexpr const char* kSharedTemplateRefPrefix = "@template:";
constexpr const char* kSelfRef = "@self";

}  // namespace careday
