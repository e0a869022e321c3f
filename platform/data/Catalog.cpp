/*
 * Loads the named JSON entries of a game's catalog folder and answers lookups by kind and name.
 * The constructor takes the folder's tables from a program-wide cache, keyed by path and checked
 * against a signature of the files, and parses them only when that signature differs. Later loads
 * and additions go into the game's own tables, because the shared ones are const and in use by
 * other games. Lookups ask the own tables first, then the shared ones. One mutex guards the folder
 * cache, and each set of tables has another for its parsed forms.
 */
#include "platform/data/Catalog.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/data/DataJson.h"

namespace careday {

namespace {

// What a folder's catalog files are now: their names, sizes and change times
// (one stat each: a game made per test or scene asks this every time).
std::string signatureOf(const std::string& dir) {
    std::error_code ec;
    std::vector<std::string> parts;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        struct stat st {};
        const std::string path = entry.path().string();
        std::string part = entry.path().filename().string();
        // A file whose stat fails still counts by its name, so adding or removing it changes the
        // signature.
        if (::stat(path.c_str(), &st) == 0)
            part += ":" + std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
                    std::to_string(st.st_mtim.tv_nsec);
        parts.push_back(std::move(part));
    }
    // Directory order is unspecified; unsorted, the same files could give another signature and
    // cause a needless parse.
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const std::string& p : parts) out += p + "\n";
    return out;
}

struct CachedFolder {
    std::string signature;
    std::shared_ptr<const Catalog::Tables> tables;
};

std::mutex cacheLock;
std::map<std::string, CachedFolder>& cache() {
    static std::map<std::string, CachedFolder> folders;
    return folders;
}

const nlohmann::json* find(const Catalog::Tables& t, std::string_view kind, const std::string& name) {
    auto k = t.kinds.find(kind);
    if (k == t.kinds.end()) return nullptr;
    auto e = k->second.find(name);
    return e == k->second.end() ? nullptr : &e->second;
}

}  // namespace

Catalog::Catalog(Game& game) {
    const std::string dir = game.options().dataDir + "/catalog";
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) {
        // Taken before the files are read: if one changes after this, the stored signature is the
        // older one, so the next game sees a difference and parses again.
        const std::string signature = signatureOf(dir);
        // Held through the parse, so games starting together on one folder parse it once and the
        // others wait for the result.
        std::lock_guard<std::mutex> lock(cacheLock);
        CachedFolder& cached = cache()[dir];
        if (!cached.tables || cached.signature != signature) {
            auto fresh = std::make_shared<Tables>();
            readDir(*fresh, nullptr, dir);
            // Replaces only the cache's pointer. Games made earlier keep the tables they hold
            // until they let go of them.
            cached.tables = std::move(fresh);
            cached.signature = signature;
        }
        shared_ = cached.tables;
        errors_ = shared_->errors;
    }
    for (const auto& e : errors_) game.log().line("catalog: " + e);
}

void Catalog::loadDir(const std::string& dir) {
    // errors_ also holds the shared folder's problems, so only what this load appends is copied
    // over: with 2 entries in own_.errors before and 3 after, just index 2 is added.
    const std::size_t before = own_.errors.size();
    readDir(own_, shared_.get(), dir);
    errors_.insert(errors_.end(), own_.errors.begin() + static_cast<std::ptrdiff_t>(before), own_.errors.end());
}

void Catalog::loadText(const std::string& fileName, const std::string& text) {
    const std::size_t before = own_.errors.size();
    parseInto(own_, shared_.get(), fileName, text);
    errors_.insert(errors_.end(), own_.errors.begin() + static_cast<std::ptrdiff_t>(before), own_.errors.end());
}

void Catalog::readDir(Tables& into, const Tables* shared, const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Name order decides who owns a duplicate: a.json is read before b.json, so b.json's entry is
    // the one refused.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        parseInto(into, shared, f.filename().string(), s.str());
    }
}

// Merges one file entry by entry: a kind that is not an object, or a duplicate entry, is reported
// and skipped while the rest still loads. Text that does not parse, or whose root is not an
// object, adds no entries.
void Catalog::parseInto(Tables& into, const Tables* shared, const std::string& fileName, const std::string& text) {
    auto parsed = parseDataJson(fileName, text, into.errors);
    if (!parsed) return;
    nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        into.errors.push_back(fileName + ": expected an object of kinds (\"pictures\", \"sounds\", ...)");
        return;
    }
    for (auto& [kind, entries] : doc.items()) {
        if (!entries.is_object()) {
            into.errors.push_back(fileName + ": \"" + kind + "\" must be an object of entries by name");
            continue;
        }
        for (auto& [name, value] : entries.items()) {
            const std::string key = kind + "/" + name;
            auto it = into.origin.find(key);
            const std::string* earlier = it != into.origin.end() ? &it->second : nullptr;
            if (!earlier && shared)
                if (auto s = shared->origin.find(key); s != shared->origin.end()) earlier = &s->second;
            if (earlier) {
                into.errors.push_back(fileName + ": " + kind + " \"" + name + "\" is already defined in " + *earlier);
                continue;
            }
            into.origin[key] = fileName;
            into.kinds[kind][name] = std::move(value);
        }
    }
}

const nlohmann::json* Catalog::entry(std::string_view kind, const std::string& name) const {
    if (const nlohmann::json* mine = find(own_, kind, name)) return mine;
    return shared_ ? find(*shared_, kind, name) : nullptr;
}

std::vector<std::string> Catalog::names(std::string_view kind) const {
    std::set<std::string> all;
    // The shared pointer is null for a catalog made without a folder. The set drops a name found
    // in both tables and puts the result in sorted order.
    for (const Tables* t : {&own_, shared_.get()}) {
        if (!t) continue;
        auto k = t->kinds.find(kind);
        if (k != t->kinds.end())
            for (const auto& [n, _] : k->second) all.insert(n);
    }
    return {all.begin(), all.end()};
}

std::string Catalog::origin(std::string_view kind, const std::string& name) const {
    const std::string key = std::string(kind) + "/" + name;
    if (auto it = own_.origin.find(key); it != own_.origin.end()) return it->second;
    if (shared_)
        if (auto it = shared_->origin.find(key); it != shared_->origin.end()) return it->second;
    return {};
}

std::shared_ptr<const void> Catalog::ParsedEntries::find(std::type_index type, std::string_view kind,
                                                         const std::string& name) const {
    std::lock_guard<std::mutex> hold(lock_);
    // Few types and kinds: a linear look, no key made.
    for (const auto& [key, byName] : entries_)
        if (key.first == type && key.second == kind) {
            auto it = byName.find(name);
            return it == byName.end() ? nullptr : it->second;
        }
    return nullptr;
}

// Two games may parse the same entry at once, since no lock is held between find and keep. emplace
// leaves an existing value alone, so both callers get the object stored first and the later one is
// dropped.
std::shared_ptr<const void> Catalog::ParsedEntries::keep(std::type_index type, std::string_view kind,
                                                         const std::string& name,
                                                         std::shared_ptr<const void> value) const {
    std::lock_guard<std::mutex> hold(lock_);
    return entries_[Key(type, std::string(kind))].emplace(name, std::move(value)).first->second;
}

// Replaces an own entry of the same name without a duplicate report, and hides a shared one, as
// lookups ask own_ first. An own entry also makes parsed() bypass the shared parsed forms.
void Catalog::add(const std::string& kind, const std::string& name, nlohmann::json value) {
    own_.kinds[kind][name] = std::move(value);
}

}  // namespace careday
