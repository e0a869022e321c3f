#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace careday {

class Catalog;

// A check of the catalog's entries beyond what scenes use of them (the
// pictures' files, say): its problems go to errors and warnings, each a
// line starting with the entry's file.
using CatalogCheck = std::function<void(const Catalog& catalog, const std::string& dataDir,
                                        std::vector<std::string>& errors, std::vector<std::string>& warnings)>;

// `careday --check-data`: reads the catalog, the shared templates and every
// scene of the index of dataDir, building nothing. Writes one line per scene
// ("Name: OK", or "Name: N errors" followed by the errors, indented), the
// problems of the index, catalog and shared templates, and warnings: among
// them every bound-call text argument of a method registered as taking a
// scene name (ClassBuilder::takesSceneName) that names no scene of the
// index; then what
// catalogCheck, when given, finds. Returns the exit status: 0 when nothing is
// wrong (warnings allowed), 1 otherwise.
int checkData(const std::string& dataDir, std::ostream& out, const CatalogCheck& catalogCheck = {});

}  // namespace careday
