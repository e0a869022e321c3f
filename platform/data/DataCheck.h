#pragma once
#include <ostream>
#include <string>

namespace careday {

// `careday --check-data`: reads the catalog, the shared templates and every
// scene of the index of dataDir, building nothing. Writes one line per scene
// ("Name: OK", or "Name: N errors" followed by the errors, indented), the
// problems of the index, catalog and shared templates, and warnings: among
// them every bound-call text argument of a scene-loading method (see
// isSceneLoadingMethod) that names no scene of the index. Returns the exit
// status: 0 when nothing is wrong (warnings allowed), 1 otherwise.
int checkData(const std::string& dataDir, std::ostream& out);

}  // namespace careday
