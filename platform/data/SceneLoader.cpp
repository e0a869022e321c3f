/*
 * Turns scene JSON into live game objects in two stages. A Reader first fills a Plan with nodes,
 * detached parts and noted references; then resolveAll looks the references up, and only an
 * error-free plan is built. Reading carries on past most problems, so one run can report many of
 * them together. The shared templates go through the same Reader before a scene does, and stay in
 * a per-game system that scene references are looked up in. A SceneLoader holds the index of scene
 * names and files, whose parsed form is shared between loaders of the same data folder.
 */
#include "platform/data/SceneLoader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "platform/core/Reflection.h"
#include "platform/data/DataJson.h"
#include "platform/data/FieldCodec.h"

namespace careday {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Bound calls sit near the top of a field's value; deeper nesting is not looked into.
constexpr int kMaxScanDepth = 16;
// Ends in a slash because it is joined straight onto a file name, giving "scenes/intro.json"; the
// templates folder is joined as a path or with its own slash.
constexpr const char* kScenesFolder = "scenes/";
constexpr const char* kTemplatesFolder = "templates";
constexpr const char* kDefaultTag = "Untagged";

// ---- what a file describes, before anything is built ---------------------

struct Attachment {
    const TypeInfo* kind = nullptr;
    std::unique_ptr<Part> owned;  // until the object takes it
    Part* part = nullptr;         // stays valid once the object owns it
};

// One object as the data describes it. Ids, references and calls point at nodes by raw pointer, so
// a node must stay at its address until the plan has been built; holding nodes by unique_ptr lets
// the lists around them grow.
struct Node {
    std::string name;
    std::string path;  // for messages: names from the top, "Root/Child"
    std::string tag = kDefaultTag;
    bool shown = true;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};
    Vec3 scale{1.0f};
    std::vector<Attachment> parts;  // parts, then scripts, in data order
    std::vector<std::unique_ptr<Node>> children;
    // Null until buildNode has made the object; build reads it only after all nodes have been
    // through there.
    SceneObject* built = nullptr;
};

// The ids of one file.
struct Scope {
    std::string file;
    // Ids belong to one file, so two files may use the same id. A plain "@id" is looked up in the
    // scope it was read in.
    std::map<std::string, Node*> ids;
};

// What a reference ends up naming.
struct Target {
    Node* node = nullptr;           // in the file(s) being read
    SceneObject* object = nullptr;  // a shared template already built
    Part* part = nullptr;           // when a part was asked for
    bool found() const { return node || object; }
};

// A reference noted during reading, together with the node and file it was read in, because the
// reader has moved on by the time it is resolved. wantPart says which of the two setters is
// filled. A setter may write straight into a field of a part, so the part has to stay alive until
// build calls it.
struct PendingRef {
    LoadError where;
    std::string ref;
    Node* self = nullptr;
    Scope* scope = nullptr;
    bool wantPart = false;
    const TypeInfo* kind = nullptr;
    std::function<void(Ref<SceneObject>)> setObject;
    std::function<void(Ref<Part>)> setPart;
    Target target;
};

// A bound call whose target must carry the call's script kind.
struct PendingCall {
    LoadError where;
    std::string ref;
    std::string kind;
    Node* self = nullptr;
    Scope* scope = nullptr;
};

// The name here is the file's stem, which references use. The node's own name may differ, because
// a "name" key in the file replaces the default.
struct SharedRoot {
    std::string name;
    std::unique_ptr<Node> node;
};

// Everything read but not yet built. A plan dropped before building takes its nodes and the parts
// they still own with it. Scopes are held by pointer so that the Scope addresses in refs and calls
// survive more files being added.
struct Plan {
    std::vector<std::unique_ptr<Scope>> scopes;
    std::vector<std::unique_ptr<Node>> objects;
    std::vector<std::unique_ptr<Node>> templates;
    std::vector<SharedRoot> shared;  // only when the shared templates are read
    std::vector<PendingRef> refs;
    std::vector<PendingCall> calls;
};

// The shared templates of one game: built once, kept across scenes.
class SharedTemplates : public GameSystem {
public:
    explicit SharedTemplates(Game&) {}
    // Set before reading begins and left set when the templates have errors, so a failed read is
    // not repeated for the same data folder.
    bool loaded = false;
    std::string dataDir;
    std::set<std::string> names;  // every template file, good or bad
    // Filled only when the whole set was built without errors. One bad file therefore leaves this
    // empty while names still lists the files, and Reader::find tells "has errors" from "does not
    // exist" by that difference.
    std::map<std::string, Ref<SceneObject>> roots;
    SceneReport report;
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One stat, without building a path: the index asks this of every scene file.
bool isRegularFile(const std::string& path) {
    // A stat that fails counts as no file. Links are followed, so a link to a regular file passes.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned. An empty prefix matches any text, which placeOf has to guard against.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The kind's registration says whether the method's argument names a scene.
bool takesSceneName(const std::string& kindName, const std::string& methodName) {
    // An unknown kind or method gives false without a report.
    const TypeInfo* kind = Registry::instance().find(kindName);
    const MethodInfo* method = kind ? kind->method(methodName) : nullptr;
    return method && method->takesSceneName;
}

// The place is taken by value, so the caller's copy keeps its empty message and can be used for
// the next problem.
LoadError problemAt(LoadError where, std::string message) {
    where.message = std::move(message);
    return where;
}
LoadError inFile(const std::string& file, std::string message) { return {file, "", "", std::move(message)}; }
// Adds no separator of its own: "parts" grown by "[2]" gives "parts[2]", and a named inner field
// has to bring its dot.
LoadError withField(LoadError where, const std::string& more) {
    where.field += more;
    return where;
}

class Reader;
using KeyReader = void (*)(Reader&, Node&, const json& value, const LoadError& where, int depth);
struct ObjectKey {
    const char* key;
    KeyReader read;
};
// The pointer to member picks the Plan list a key fills, so a new list of objects in a scene needs
// a table row rather than another branch.
struct ListKey {
    const char* key;
    std::vector<std::unique_ptr<Node>> Plan::*list;
};

// Reads files into a plan (parts made and their fields set, but nothing
// attached), checks every reference, and builds the plan when all is well.
class Reader : public LoadContext {
public:
    Reader(Game& game, Plan& plan, SceneReport& report, SharedTemplates* shared)
        : game_(game), plan_(plan), report_(report), shared_(shared) {}

    // ---- LoadContext: fields name their places as text grown from the one
    // they were handed (see enter), so the place splits back into its parts.
    void error(const std::string& where, const std::string& message) override { error(placeOf(where), message); }
    void warning(const std::string& where, const std::string& message) override {
        report_.warnings.push_back(problemAt(placeOf(where), message));
    }
    void resolveObject(const std::string& where, const std::string& ref,
                       std::function<void(Ref<SceneObject>)> set) override {
        // The target may stand later in the file, or in a template file not read yet, so nothing
        // is looked up here. self_ and scope_ are copied now because both change as reading goes
        // on.
        PendingRef p;
        p.where = placeOf(where);
        p.ref = ref;
        p.self = self_;
        p.scope = scope_;
        p.setObject = std::move(set);
        plan_.refs.push_back(std::move(p));
    }
    void resolvePart(const std::string& where, const std::string& ref, const TypeInfo* kind,
                     std::function<void(Ref<Part>)> set) override {
        PendingRef p;
        p.where = placeOf(where);
        p.ref = ref;
        p.self = self_;
        p.scope = scope_;
        p.wantPart = true;
        p.kind = kind;
        p.setPart = std::move(set);
        plan_.refs.push_back(std::move(p));
    }
    Game& game() override { return game_; }

    void error(const LoadError& where, const std::string& message) {
        report_.errors.push_back(problemAt(where, message));
    }
    // The place a field is read at, as the text its reading is handed.
    const std::string& enter(const LoadError& where) {
        // Keeps the structured place beside its text so that placeOf can turn the text back. Only
        // the latest place is held: the next call overwrites the returned string, so one field's
        // reading must end before another is entered. The place should carry no message, as that
        // would become part of the text.
        current_ = where;
        where.writeLine(currentText_);
        return currentText_;
    }

    // ---- reading
    Scope& newScope(const std::string& file) {
        plan_.scopes.push_back(std::make_unique<Scope>());
        plan_.scopes.back()->file = file;
        return *plan_.scopes.back();
    }

    void readScene(const json& doc, Scope& scope);
    void readSharedTemplate(const json& doc, Scope& scope, const std::string& name);
    void readObjectList(const json& list, const LoadError& where, const std::string& listName,
                        const std::string& parentPath, int depth, std::vector<std::unique_ptr<Node>>& out);
    std::unique_ptr<Node> readObject(const json& j, const std::string& parentPath, const std::string& fallback,
                                     int depth, const std::string& defaultName);
    void readId(Node& node, const json& value, const LoadError& where);
    void readAttachments(Node& node, const json& list, const LoadError& where, bool scripts);
    // where's field grows with the value's inner places and is given back as it was.
    void scanBoundCalls(const json& value, LoadError& where, int depth);

    LoadError at(const std::string& path, const std::string& field = "") const {
        // Takes the file from the current scope, so scope_ must be set before any place is made.
        return {scope_->file, path, field, ""};
    }

    // ---- checking and building
    void resolveAll();
    // Call once, after resolveAll, and only with an error-free report: targets are used without a
    // check, and the parts are moved out of their nodes.
    void build();

private:
    Target find(const std::string& ref, Node* self, Scope* scope, std::string& problem) const;
    static Part* partOn(const Target& t, const TypeInfo* kind);
    static std::string describe(const std::string& ref, const Target& t);
    void buildNode(Node& node, Ref<SceneObject> parent, bool asTemplate, bool kept);
    // A place a field's reading named: the entered one, grown by a suffix.
    LoadError placeOf(const std::string& where) const {
        // With "scenes/a.json: Root: Mover.path" entered, a list codec reports "scenes/a.json:
        // Root: Mover.path[2]"; the suffix "[2]" is added to the entered field, giving
        // "Mover.path[2]". The test for empty text is needed because an empty prefix would match
        // everything.
        if (startsWith(where, currentText_) && !currentText_.empty())
            return withField(current_, where.substr(currentText_.size()));
        // Text that did not grow from the entered place goes whole into the first slot, where it
        // still prints unchanged.
        return {where, "", "", ""};
    }

    Game& game_;
    Plan& plan_;
    SceneReport& report_;
    SharedTemplates* shared_;  // null while the shared templates themselves are read
    Scope* scope_ = nullptr;
    Node* self_ = nullptr;
    LoadError current_;
    std::string currentText_;
};

// ---- the keys of an object, read in this order ----------------------------

void readName(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    // On a wrong type the node keeps the name it had, which is the file's stem for a shared
    // template and empty for other objects. The reported error keeps the plan from being built.
    if (!v.is_string()) return r.error(where, "expected text, found " + jsonTypeName(v));
    n.name = v.get<std::string>();
}
void readIdKey(Reader& r, Node& n, const json& v, const LoadError& where, int) { r.readId(n, v, where); }
void readTag(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    if (!v.is_string()) return r.error(where, "expected text, found " + jsonTypeName(v));
    n.tag = v.get<std::string>();
}
void readShown(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    FieldCodec<bool>::load(n.shown, v, r, r.enter(where));
}
void readPosition(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    FieldCodec<Vec3>::load(n.position, v, r, r.enter(where));
}
void readRotation(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    // A bare number turns about z, the only turn most 2D objects have.
    if (v.is_number()) {
        float z = 0.0f;
        FieldCodec<float>::load(z, v, r, r.enter(where));
        n.rotation = Vec3(0.0f, 0.0f, z);
        return;
    }
    FieldCodec<Vec3>::load(n.rotation, v, r, r.enter(where));
}
void readScale(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    // A bare number scales all three axes alike: 2 gives (2, 2, 2).
    if (v.is_number()) {
        float s = 1.0f;
        FieldCodec<float>::load(s, v, r, r.enter(where));
        n.scale = Vec3(s);
        return;
    }
    FieldCodec<Vec3>::load(n.scale, v, r, r.enter(where));
    // [x, y] keeps depth unscaled rather than flattening it to zero.
    if (v.is_array() && v.size() == 2) n.scale.z = 1.0f;
}
void readParts(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    r.readAttachments(n, v, where, false);
}
void readScripts(Reader& r, Node& n, const json& v, const LoadError& where, int) {
    r.readAttachments(n, v, where, true);
}
void readChildren(Reader& r, Node& n, const json& v, const LoadError& where, int depth) {
    // Roots are at depth 0, so a limit of 3 would allow depths 0, 1 and 2, and a "children" key on
    // a node at depth 2 is refused even if its list is empty. This also bounds the recursion here
    // and in buildNode.
    if (depth + 1 >= SceneLoader::kMaxDepth)
        return r.error(where, "objects nested deeper than " + std::to_string(SceneLoader::kMaxDepth));
    r.readObjectList(v, where, "children", n.path, depth + 1, n.children);
}

// The row order is the reading order, whatever order the data has. "parts" before "scripts" fixes
// the order they are attached in, and "id" before "children" means that an id repeated further
// down is reported on the descendant.
const ObjectKey kObjectKeys[] = {
    {"name", readName},         {"id", readIdKey},        {"tag", readTag},         {"shown", readShown},
    {"position", readPosition}, {"rotation", readRotation}, {"scale", readScale}, {"parts", readParts},
    {"scripts", readScripts},   {"children", readChildren},
};

const ListKey kSceneKeys[] = {
    {"objects", &Plan::objects},
    {"templates", &Plan::templates},
};

// An object with any other key is not taken for a bound call.
const char* const kBoundCallKeys[] = {"target", "script", "method", "arg"};

template <class Row, std::size_t N>
bool inTable(const Row (&rows)[N], const std::string& key) {
    return std::any_of(std::begin(rows), std::end(rows), [&](const Row& row) { return key == row.key; });
}
template <std::size_t N>
bool inList(const char* const (&names)[N], const std::string& key) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return key == n; });
}

// ---- Reader ---------------------------------------------------------------

void Reader::readScene(const json& doc, Scope& scope) {
    // Must come first, since the places used in the errors below read the scope's file.
    scope_ = &scope;
    if (!doc.is_object())
        return error(at(""), "expected {\"objects\": [...], \"templates\": [...]}, found " + jsonTypeName(doc));
    // Unknown keys are reported without stopping, so the known lists are still read and their
    // problems show up in the same run.
    for (const auto& [key, _] : doc.items())
        if (!inTable(kSceneKeys, key)) error(at("", key), "unknown key");
    // Both keys may be missing, which leaves an empty scene. The two lists share one scope, so an
    // object can refer to a template by id and the other way round.
    for (const auto& row : kSceneKeys)
        if (auto it = doc.find(row.key); it != doc.end())
            readObjectList(*it, at("", row.key), row.key, "", 0, plan_.*row.list);
}

void Reader::readSharedTemplate(const json& doc, Scope& scope, const std::string& name) {
    scope_ = &scope;
    // The stem is passed twice, as the path segment for messages and as the default name. With a
    // default name given, readObject does not ask for a "name" key.
    if (auto node = readObject(doc, "", name, 0, name)) plan_.shared.push_back({name, std::move(node)});
}

void Reader::readObjectList(const json& list, const LoadError& where, const std::string& listName,
                            const std::string& parentPath, int depth, std::vector<std::unique_ptr<Node>>& out) {
    if (!list.is_array()) return error(where, "expected a list of objects, found " + jsonTypeName(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Counts places in the data, including entries that are dropped, so "objects[3]" is the
        // fourth entry the writer of the file sees.
        const std::string fallback = listName + "[" + std::to_string(i) + "]";
        if (auto node = readObject(list[i], parentPath, fallback, depth, "")) out.push_back(std::move(node));
    }
}

std::unique_ptr<Node> Reader::readObject(const json& j, const std::string& parentPath, const std::string& fallback,
                                         int depth, const std::string& defaultName) {
    // The name is looked at ahead of readName because the path is needed for messages about any
    // key. A second child without a usable name under "Root" becomes "Root/children[1]".
    std::string segment = fallback;
    if (j.is_object())
        if (auto it = j.find("name"); it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            segment = it->get<std::string>();
    auto node = std::make_unique<Node>();
    node->name = defaultName;
    node->path = parentPath.empty() ? segment : parentPath + "/" + segment;
    // The only case that returns null, and it comes before any key is read, so no id or reference
    // can point at a node that is thrown away.
    if (!j.is_object()) {
        error(at(node->path), "expected an object {\"name\": ...}, found " + jsonTypeName(j));
        return nullptr;
    }
    // The object's keys in one pass; then read in the table's order.
    const json* values[std::size(kObjectKeys)] = {};
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::size_t row = 0;
        while (row < std::size(kObjectKeys) && it.key() != kObjectKeys[row].key) ++row;
        if (row == std::size(kObjectKeys)) error(at(node->path, it.key()), "unknown key");
        else values[row] = &*it;
    }
    // Asks only whether the key is there; a name of the wrong type is reported by readName, so one
    // mistake does not give two errors.
    if (defaultName.empty() && !j.contains("name")) error(at(node->path), "an object needs a \"name\"");
    LoadError where = at(node->path);
    for (std::size_t row = 0; row < std::size(kObjectKeys); ++row) {
        if (!values[row]) continue;
        where.field = kObjectKeys[row].key;
        kObjectKeys[row].read(*this, *node, *values[row], where, depth);
    }
    return node;
}

void Reader::readId(Node& node, const json& value, const LoadError& where) {
    if (!value.is_string()) return error(where, "expected text, found " + jsonTypeName(value));
    const std::string id = value.get<std::string>();
    if (id.empty() || id.front() == '@') return error(where, "an id is a name without \"@\", found " + inQuotes(id));
    // The id is tested in the form a reference would have. find tries the special forms before
    // ids, so an id "self" could never be reached: "@self" means the object holding the reference.
    const std::string asRef = "@" + id;
    if (asRef == kSelfRef || startsWith(asRef, kSharedTemplateRefPrefix))
        return error(where, "the id " + inQuotes(id) + " would read as " + inQuotes(asRef) + ", which means something else");
    // emplace leaves an existing entry alone, so the first node keeps the id and the message can
    // name its path.
    auto [it, fresh] = scope_->ids.emplace(id, &node);
    if (!fresh) return error(where, "the id " + inQuotes(id) + " is already on " + inQuotes(it->second->path));
}

void Reader::readAttachments(Node& node, const json& list, const LoadError& where, bool scripts) {
    const char* what = scripts ? "script" : "part";
    if (!list.is_array())
        return error(where, std::string("expected a list of {\"kind\": ...}, found ") + jsonTypeName(list));
    // One place for every field of the list, its field named anew for each.
    LoadError fieldWhere = at(node.path);
    // A bad entry is reported and skipped, and the rest of the list is still read.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        auto entryError = [&](const std::string& message) {
            error(withField(where, "[" + std::to_string(i) + "]"), message);
        };
        if (!entry.is_object()) {
            entryError(std::string("expected {\"kind\": ..., fields...}, found ") + jsonTypeName(entry));
            continue;
        }
        auto kindIt = entry.find("kind");
        if (kindIt == entry.end() || !kindIt->is_string()) {
            entryError(std::string("a ") + what + " needs its \"kind\" as text");
            continue;
        }
        const std::string kindName = kindIt->get<std::string>();
        const TypeInfo* info = Registry::instance().find(kindName);
        if (!info) {
            entryError(std::string("unknown ") + what + " kind " + inQuotes(kindName));
            continue;
        }
        // Both lists draw on the same registry, so a known kind can still be in the wrong list;
        // the message names the list it belongs in.
        if (info->isScript != scripts) {
            entryError(inQuotes(kindName) + (scripts ? " is a part kind: list it under \"parts\""
                                                    : " is a script: list it under \"scripts\""));
            continue;
        }
        std::unique_ptr<Part> part;
        // An exception from making a part becomes an error on its entry, so the remaining entries
        // are still read.
        try {
            part = info->make();
        } catch (const std::exception& e) {
            entryError(inQuotes(kindName) + " could not be made: " + e.what());
            continue;
        }
        if (!part) continue;
        // From here to the reset below, references and bound calls take this node as their
        // "@self".
        self_ = &node;
        for (const auto& [key, value] : entry.items()) {
            if (key == "kind") continue;
            fieldWhere.field.assign(kindName).append(".").append(key);
            if (key == "enabled") {
                bool on = true;
                // The codec returns nothing, so a grown error count is the sign that it failed. In
                // that case the part keeps the enabled state it was made with.
                const std::size_t before = report_.errors.size();
                FieldCodec<bool>::load(on, value, *this, enter(fieldWhere));
                if (report_.errors.size() == before) part->setEnabled(on);
                continue;
            }
            const FieldInfo* field = info->field(key);
            if (!field) {
                error(fieldWhere, "unknown field");
                continue;
            }
            // A field reader that throws costs only its own field; the loop goes on to the next
            // key.
            try {
                field->load(*part, value, *this, enter(fieldWhere));
            } catch (const std::exception& e) {
                error(fieldWhere, std::string("could not be read: ") + e.what());
            }
            // Works on the raw JSON, whatever type the field has, and also after the field's own
            // reading failed.
            scanBoundCalls(value, fieldWhere, 0);
        }
        self_ = nullptr;
        // Taken before the move below, which leaves part null. resolveAll and build both reach the
        // part through this pointer.
        Part* raw = part.get();
        node.parts.push_back({info, std::move(part), raw});
    }
}

void Reader::scanBoundCalls(const json& value, LoadError& where, int depth) {
    // The field's own value is depth 0, so depths 0 to 16 are looked into and anything deeper is
    // passed over without a report.
    if (depth > kMaxScanDepth) return;
    // Inner places are written onto the same string and cut off again. "Menu.calls" has length 10,
    // grows to "Menu.calls[0]" for the first item, and is resized to 10 before the next.
    const std::size_t fieldLength = where.field.size();
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_structured()) continue;
            where.field.append("[").append(std::to_string(i)).append("]");
            scanBoundCalls(value[i], where, depth + 1);
            where.field.resize(fieldLength);
        }
        return;
    }
    if (!value.is_object()) return;
    const auto script = value.find("script");
    const auto method = value.find("method");
    // A bound call is known by its shape alone: a "target" of any type, "script" and "method" as
    // text, and nothing else but "arg". An object that also had a "delay" key would be treated as
    // a plain object and its values scanned.
    const bool boundCall = value.contains("target") && script != value.end() && script->is_string() &&
                           method != value.end() && method->is_string() &&
                           std::all_of(value.items().begin(), value.items().end(),
                                       [](const auto& kv) { return inList(kBoundCallKeys, kv.key()); });
    if (boundCall) {
        const json& target = value["target"];
        // Only text of at least two characters starting with "@" is noted for checking, so the
        // part after the "@" is never empty when find looks it up.
        if (target.is_string() && target.get_ref<const std::string&>().size() > 1 &&
            target.get_ref<const std::string&>().front() == '@')
            plan_.calls.push_back({where, target.get<std::string>(), script->get<std::string>(), self_, scope_});
        // Scene names are only collected for the report here, and this does not depend on the
        // target being a reference.
        const auto arg = value.find("arg");
        if (arg != value.end() && arg->is_string() &&
            takesSceneName(script->get<std::string>(), method->get<std::string>()))
            report_.sceneNames.push_back(
                {where, script->get<std::string>() + "." + method->get<std::string>(), arg->get<std::string>()});
        return;
    }
    for (const auto& [key, v] : value.items()) {
        if (!v.is_structured()) continue;
        where.field.append(".").append(key);
        scanBoundCalls(v, where, depth + 1);
        where.field.resize(fieldLength);
    }
}

// Looks a reference up without reporting anything itself: when nothing is found, problem receives
// the text and the caller decides whether to use it. The order of the cases matters, since the
// special forms also begin with "@" and would otherwise be taken for ids.
Target Reader::find(const std::string& ref, Node* self, Scope* scope, std::string& problem) const {
    Target t;
    if (ref == kSelfRef) {
        t.node = self;
        if (!self) problem = "\"@self\" means nothing here";
        return t;
    }
    if (startsWith(ref, kSharedTemplateRefPrefix)) {
        const std::string name = ref.substr(std::string(kSharedTemplateRefPrefix).size());
        // While the templates themselves are read, nothing is built yet, so they find each other
        // as nodes of the same plan. A scene finds them as objects built earlier.
        if (!shared_) {
            for (auto& s : plan_.shared)
                if (s.name == name) t.node = s.node.get();
        } else if (auto it = shared_->roots.find(name); it != shared_->roots.end() && it->second) {
            t.object = it->second.tryGet();
        } else if (shared_->names.count(name)) {
            problem = "the shared templates have errors, so " + inQuotes(name) + " is not loaded";
            return t;
        }
        if (!t.found()) problem = "no shared template " + inQuotes(name);
        return t;
    }
    // Drops the leading "@". The reference must have at least one character, as substr throws on
    // an empty string here.
    const std::string id = ref.substr(1);
    if (scope)
        if (auto it = scope->ids.find(id); it != scope->ids.end()) t.node = it->second;
    if (!t.found()) problem = "no object with id " + inQuotes(id);
    return t;
}

// Returns the first match, so with two parts of one kind on an object a reference means the
// earlier one. A null kind accepts any part or script. Parts of a built object that are marked
// removed are passed over; those of a node cannot have been removed yet.
Part* Reader::partOn(const Target& t, const TypeInfo* kind) {
    if (t.node) {
        for (auto& a : t.node->parts)
            if (!kind || kind->isInstance(*a.part)) return a.part;
    } else if (t.object) {
        for (const auto& p : t.object->parts())
            if (!p->removed() && (!kind || kind->isInstance(*p))) return p.get();
    }
    return nullptr;
}

// Needs a found target, because without a node it reads the object's name. The result looks like
// "@door" (object "Door"), each in its own quotes.
std::string Reader::describe(const std::string& ref, const Target& t) {
    const std::string& name = t.node ? t.node->name : t.object->name();
    return inQuotes(ref) + " (object " + inQuotes(name) + ")";
}

void Reader::resolveAll() {
    for (auto& p : plan_.refs) {
        std::string problem;
        // The result is stored in the pending entry, so build does not have to search again.
        p.target = find(p.ref, p.self, p.scope, problem);
        if (!problem.empty()) {
            error(p.where, problem);
            continue;
        }
        if (!p.wantPart) continue;
        p.target.part = partOn(p.target, p.kind);
        if (!p.target.part)
            error(p.where, describe(p.ref, p.target) + " has no " + (p.kind ? p.kind->name : "part or script"));
    }
    for (const auto& c : plan_.calls) {
        // An unknown kind or a dangling target is already reported by the call's own reading.
        const TypeInfo* kind = Registry::instance().find(c.kind);
        std::string problem;
        const Target t = find(c.ref, c.self, c.scope, problem);
        // partOn takes a null kind to mean any part, so an unknown kind has to be left out here
        // rather than passed on.
        if (!kind || !t.found()) continue;
        if (!partOn(t, kind)) error(c.where, "the target " + describe(c.ref, t) + " has no " + c.kind);
    }
}

void Reader::buildNode(Node& node, Ref<SceneObject> parent, bool asTemplate, bool kept) {
    Ref<SceneObject> ref =
        asTemplate ? game_.createTemplate(node.name, parent, kept && !parent) : game_.create(node.name, parent);
    SceneObject& o = ref.get();
    node.built = &o;
    o.setTag(node.tag);
    o.setShown(node.shown);
    o.setLocalPosition(node.position);
    o.setLocalRotation(node.rotation);
    o.setLocalScale(node.scale);
    // Ownership passes to the object in list order, parts before scripts. Each attachment's raw
    // pointer stays behind for the references that are set later.
    for (auto& a : node.parts) o.attach(std::move(a.owned));
    for (auto& c : node.children) buildNode(*c, ref, asTemplate, kept);
}

void Reader::build() {
    // All three lists are built before any reference is set, since a reference may name an object
    // that comes later or sits in another list.
    for (auto& n : plan_.objects) buildNode(*n, {}, false, false);
    for (auto& n : plan_.templates) buildNode(*n, {}, true, false);
    for (auto& s : plan_.shared) buildNode(*s.node, {}, true, true);
    for (auto& p : plan_.refs) {
        if (p.wantPart) {
            Part* part = p.target.part;
            p.setPart(Ref<Part>(part, part->lifetime().token()));
        } else {
            // A node's object exists by now. Without a node, the target is a shared template that
            // was built before this plan.
            SceneObject* o = p.target.node ? p.target.node->built : p.target.object;
            p.setObject(o->ref());
        }
    }
}

}  // namespace

// ---- SceneLoader ------------------------------------------------------------

void LoadError::writeLine(std::string& out) const {
    // Joins the pieces that are not empty, so a missing one leaves no stray separator: file
    // "scenes/a.json", no object and message "cannot be read" give "scenes/a.json: cannot be
    // read". Refilling the caller's string lets enter reuse its storage for each field.
    out.clear();
    for (const std::string* part : {&file, &object, &field, &message}) {
        if (part->empty()) continue;
        if (!out.empty()) out += ": ";
        out += *part;
    }
}

std::string LoadError::line() const {
    std::string out;
    writeLine(out);
    return out;
}

std::ostream& operator<<(std::ostream& out, const LoadError& e) { return out << e.line(); }

std::vector<std::string> lines(const std::vector<LoadError>& errors) {
    std::vector<std::string> out;
    out.reserve(errors.size());
    for (const auto& e : errors) out.push_back(e.line());
    return out;
}

SceneLoader::SceneLoader(std::string dataDir) : dataDir_(std::move(dataDir)) { reloadIndex(); }

namespace {

// What an index's text alone says, before its files are looked for.
struct IndexRow {
    std::string name;
    std::string file;  // as in the index, made normal
    std::vector<LoadError> errors;
    // Stays false when the text alone already rules the file out, so such a row gets no second
    // error about a missing file.
    bool lookForFile = false;
};
// Shared between loaders through a pointer to const, so it must not depend on the state of the
// disk. The text is kept to tell whether the index has changed.
struct ReadIndex {
    std::string text;
    std::vector<LoadError> errors;  // of the index as a whole
    std::vector<IndexRow> rows;     // in name order
};

// Does not return null: when the text cannot be used, the result has errors and no rows. That
// result is kept like any other, so the same bad text is not parsed again.
std::shared_ptr<const ReadIndex> readIndexText(std::string text) {
    auto read = std::make_shared<ReadIndex>();
    read->text = std::move(text);
    std::vector<LoadError>& errors = read->errors;
    const std::string indexFile = kSceneIndexFile;
    auto doc = parseDataJson(read->text, [&](const std::string& m) { errors.push_back(inFile(indexFile, m)); });
    if (!doc) return read;
    const std::string shape = "expected {\"scenes\": {\"Name\": \"file.json\", ...}}";
    if (!doc->is_object()) {
        errors.push_back(inFile(indexFile, shape + ", found " + jsonTypeName(*doc)));
        return read;
    }
    for (const auto& [key, _] : doc->items())
        if (key != "scenes") errors.push_back({indexFile, "", key, "unknown key"});
    auto scenes = doc->find("scenes");
    if (scenes == doc->end() || !scenes->is_object()) {
        errors.push_back(inFile(indexFile, shape));
        return read;
    }
    for (const auto& [name, value] : scenes->items()) {
        // Without a name there is no row to hang the error on, so it goes to the index as a whole.
        if (name.empty()) {
            errors.push_back(inFile(indexFile, "a scene needs a name"));
            continue;
        }
        IndexRow row;
        row.name = name;
        const LoadError where{indexFile, "", "scene " + inQuotes(name), ""};
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            row.errors.push_back(problemAt(where, "expected its file name as text, found " + jsonTypeName(value)));
        } else {
            // Works on the text without touching the disk. "a/../b.json" becomes "b.json", while
            // "../b.json" keeps its leading ".." and is refused below. It also makes "./b.json"
            // and "b.json" equal when files are compared later.
            const fs::path file = fs::path(value.get<std::string>()).lexically_normal();
            row.file = file.generic_string();
            if (file.is_absolute() || row.file.empty() || startsWith(row.file, ".."))
                row.errors.push_back(problemAt(
                    where, "the file " + inQuotes(value.get<std::string>()) + " is not inside the scenes folder"));
            else
                row.lookForFile = true;
        }
        // A row with errors is kept, so asking for that scene reports what is wrong with it rather
        // than that no such scene exists.
        read->rows.push_back(std::move(row));
    }
    return read;
}

// Each data folder's index as last read, by its exact text: a loader made
// per game reads the text again but does not take it apart again.
std::mutex readIndexLock;
// Call this only while holding readIndexLock, as reloadIndex does: the map is shared by all
// loaders in the process.
std::map<std::string, std::shared_ptr<const ReadIndex>>& readIndexes() {
    static std::map<std::string, std::shared_ptr<const ReadIndex>> byFolder;
    return byFolder;
}

}  // namespace

void SceneLoader::reloadIndex() {
    index_.clear();
    indexErrors_.clear();
    const std::string indexFile = kSceneIndexFile;
    std::string text;
    // With no index there are no entries, so a later load by name fails with "no scene named".
    if (!readTextFile(dataDir_ + "/" + indexFile, text)) {
        indexErrors_.push_back(inFile(indexFile, "missing from the data folder " + inQuotes(dataDir_)));
        return;
    }
    std::shared_ptr<const ReadIndex> read;
    {
        std::lock_guard<std::mutex> hold(readIndexLock);
        auto& kept = readIndexes()[dataDir_];
        if (!kept || kept->text != text) kept = readIndexText(std::move(text));
        // The copied pointer keeps this index alive after the lock is released, even if another
        // loader then replaces the entry for the folder.
        read = kept;
    }
    indexErrors_ = read->errors;
    // The files are looked for at every reading: they may come and go.
    const std::string scenesDir =
        (dataDir_.empty() || dataDir_.back() == '/' ? dataDir_ : dataDir_ + "/") + kScenesFolder;
    // Lower-cased file -> the scenes naming it, to find files that differ only by case.
    std::map<std::string, std::vector<std::string>> byFolded;
    for (const IndexRow& row : read->rows) {
        // The row's errors are copied because the shared index is const and what is found on disk
        // belongs to this loader alone.
        IndexEntry entry{row.file, row.errors};
        if (row.lookForFile) {
            if (!isRegularFile(scenesDir + row.file))
                entry.errors.push_back({indexFile, "", "scene " + inQuotes(row.name),
                                        "no file " + inQuotes(kScenesFolder + row.file)});
            else
                byFolded[lowered(row.file)].push_back(row.name);
        }
        index_[row.name] = std::move(entry);
    }
    // A disk that ignores case finds one file under both "Intro.json" and "intro.json", while one
    // that heeds case does not, so such pairs are refused everywhere. Pairs are visited in both
    // orders, giving each scene an error that names the other. Scenes naming exactly the same file
    // are allowed.
    for (const auto& [_, names] : byFolded) {
        for (const auto& a : names)
            for (const auto& b : names) {
                IndexEntry& ea = index_[a];
                const IndexEntry& eb = index_[b];
                if (ea.file == eb.file) continue;
                ea.errors.push_back({indexFile, "", "scene " + inQuotes(a),
                                     "its file " + inQuotes(kScenesFolder + ea.file) + " differs only by case from " +
                                         inQuotes(kScenesFolder + eb.file) + " of scene " + inQuotes(b)});
            }
    }
}

// Scenes with errors are listed too.
std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    out.reserve(index_.size());
    for (const auto& [name, _] : index_) out.push_back(name);
    return out;
}

// The result speaks for this scene only; problems in the shared templates are logged where those
// are read.
bool SceneLoader::build(const std::string& name, Game& game) {
    const SceneReport r = load(name, game);
    for (const auto& w : r.warnings) game.log().line("scene data: warning: " + w.line());
    for (const auto& e : r.errors) game.log().line("scene data: " + e.line());
    return r.ok();
}

SceneReport SceneLoader::load(const std::string& name, Game& game) { return read(name, game, true); }
// Reads and resolves just as load does but builds nothing of the scene. The shared templates are
// still built if they are not there yet, since the scene's references are checked against them.
SceneReport SceneLoader::check(const std::string& name, Game& game) { return read(name, game, false); }

SceneReport SceneLoader::loadText(const std::string& fileName, const std::string& text, Game& game) {
    return readText(fileName, text, game, true);
}
SceneReport SceneLoader::checkText(const std::string& fileName, const std::string& text, Game& game) {
    return readText(fileName, text, game, false);
}

SceneReport SceneLoader::read(const std::string& name, Game& game, bool build) {
    SceneReport r;
    auto it = index_.find(name);
    if (it == index_.end()) {
        r.errors.push_back(inFile(kSceneIndexFile, "no scene named " + inQuotes(name)));
        return r;
    }
    // The problems found with the index stand in for the load, and the scene file is not opened.
    if (!it->second.errors.empty()) {
        r.errors = it->second.errors;
        return r;
    }
    const std::string file = kScenesFolder + it->second.file;
    std::string text;
    if (!readTextFile(dataDir_ + "/" + file, text)) {
        r.errors.push_back(inFile(file, "cannot be read"));
        return r;
    }
    return readText(file, text, game, build);
}

SceneReport SceneLoader::readText(const std::string& fileName, const std::string& text, Game& game, bool build) {
    SceneReport r;
    // Has to come before the references are resolved, because they are looked up among the built
    // templates. Its report is not merged into this one: broken templates fail a scene only if the
    // scene refers to one.
    loadSharedTemplates(game);
    Plan plan;
    Reader reader(game, plan, r, &game.system<SharedTemplates>());
    auto doc = parseDataJson(text, [&](const std::string& m) { r.errors.push_back(inFile(fileName, m)); });
    if (!doc) return r;
    reader.readScene(*doc, reader.newScope(fileName));
    // Runs even when reading found errors, so that bad references are reported along with them.
    reader.resolveAll();
    if (!r.ok() || !build) return r;
    game.beginBuild();
    reader.build();
    game.endBuild();
    return r;
}

SceneReport SceneLoader::loadSharedTemplates(Game& game) {
    auto& shared = game.system<SharedTemplates>();
    // A game reads its templates once per data folder; a loader with another folder starts the set
    // afresh.
    if (shared.loaded && shared.dataDir == dataDir_) return shared.report;
    shared.loaded = true;
    shared.dataDir = dataDir_;
    shared.names.clear();
    shared.roots.clear();
    shared.report = {};
    // A reference into the system, so what is added below is also what later calls get back.
    SceneReport& r = shared.report;

    const fs::path dir = fs::path(dataDir_) / kTemplatesFolder;
    std::error_code ec;
    // A data folder without templates is no error. The error_code overload makes a failed test
    // count as "not a directory" instead of throwing.
    if (!fs::is_directory(dir, ec)) return r;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same order of errors on each run, and the
    // same choice of which file comes first when two names differ only by case.
    std::sort(files.begin(), files.end());

    Plan plan;
    Reader reader(game, plan, r, nullptr);
    std::map<std::string, std::string> byFolded;  // lower-cased name -> file
    for (const auto& path : files) {
        const std::string name = path.stem().string();
        const std::string file = std::string(kTemplatesFolder) + "/" + path.filename().string();
        // Entered before the file is checked, so a reference to a broken template is told that the
        // templates have errors.
        shared.names.insert(name);
        if (auto [it, fresh] = byFolded.emplace(lowered(name), file); !fresh) {
            r.errors.push_back(inFile(file, "differs only by case from " + inQuotes(it->second)));
            continue;
        }
        std::string text;
        if (!readTextFile(path.string(), text)) {
            r.errors.push_back(inFile(file, "cannot be read"));
            continue;
        }
        auto doc = parseDataJson(text, [&](const std::string& m) { r.errors.push_back(inFile(file, m)); });
        if (doc) reader.readSharedTemplate(*doc, reader.newScope(file), name);
    }
    // Waits until all files are read, so templates can refer to each other whatever their order.
    reader.resolveAll();
    // All or nothing: an error in one file leaves the whole set unbuilt, because the templates may
    // refer to each other.
    if (r.ok()) {
        game.beginBuild();
        reader.build();
        game.endBuild();
        for (auto& s : plan.shared) shared.roots[s.name] = s.node->built->ref();
    }
    // Logged here because readText and sharedTemplate drop the returned report. The early return
    // above keeps the lines from being repeated at each load.
    for (const auto& w : r.warnings) game.log().line("scene data: warning: " + w.line());
    for (const auto& e : r.errors) game.log().line("scene data: " + e.line());
    return r;
}

Ref<SceneObject> SceneLoader::sharedTemplate(Game& game, const std::string& name) {
    loadSharedTemplates(game);
    auto& shared = game.system<SharedTemplates>();
    auto it = shared.roots.find(name);
    // An empty Ref means either that no template has this name or that errors kept the set from
    // being built.
    return it == shared.roots.end() ? Ref<SceneObject>() : it->second;
}

}  // namespace careday
