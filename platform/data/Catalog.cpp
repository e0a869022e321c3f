#include "platform/data/Catalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/DataJson.h"

namespace careday {

Catalog::Catalog(Game& game) {
    loadDir(game.options().dataDir + "/catalog");
    for (const auto& e : errors_) game.log().line("catalog: " + e);
}

void Catalog::loadDir(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        loadText(f.filename().string(), s.str());
    }
}

void Catalog::loadText(const std::string& fileName, const std::string& text) {
    auto parsed = parseDataJson(fileName, text, errors_);
    if (!parsed) return;
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        errors_.push_back(fileName + ": expected an object of kinds (\"pictures\", \"sounds\", ...)");
        return;
    }
    for (auto& [kind, entries] : doc.items()) {
        if (!entries.is_object()) {
            errors_.push_back(fileName + ": \"" + kind + "\" must be an object of entries by name");
            continue;
        }
        for (auto& [name, value] : entries.items()) {
            const std::string key = kind + "/" + name;
            if (auto it = origin_.find(key); it != origin_.end()) {
                errors_.push_back(fileName + ": " + kind + " \"" + name + "\" is already defined in " + it->second);
                continue;
            }
            origin_[key] = fileName;
            kinds_[kind][name] = value;
        }
    }
}

const nlohmann::json* Catalog::entry(std::string_view kind, const std::string& name) const {
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) return nullptr;
    auto e = k->second.find(name);
    return e == k->second.end() ? nullptr : &e->second;
}

std::vector<std::string> Catalog::names(std::string_view kind) const {
    std::vector<std::string> out;
    auto k = kinds_.find(kind);
    if (k != kinds_.end())
        for (const auto& [n, _] : k->second) out.push_back(n);
    return out;
}

std::string Catalog::origin(std::string_view kind, const std::string& name) const {
    auto it = origin_.find(std::string(kind) + "/" + name);
    return it == origin_.end() ? std::string() : it->second;
}

void Catalog::add(const std::string& kind, const std::string& name, nlohmann::json value) {
    kinds_[kind][name] = std::move(value);
}

}  // namespace careday
