/*
 * Goes through the catalog's "pictures" entries and, for each one that parses as an image, looks
 * for its file under the data folder before handing the path to the optional callback. Findings
 * are appended to the caller's two lists, which are never cleared here, so one run can report many
 * pictures.
 */
#include "platform/media/PictureFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/data/Catalog.h"
#include "platform/data/FieldCodec.h"

namespace careday {

void checkPictureFiles(const Catalog& catalog, const std::string& dataDir, const PictureFileCheck& checkFile,
                       std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    for (const std::string& name : catalog.names("pictures")) {
        PictureLook look;
        std::string why;
        if (!parsePictureLook(name, *catalog.entry("pictures", name), look, why)) continue;
        if (look.shape != PictureShape::Image) continue;
        const std::string file = catalog.origin("pictures", name);
        const std::string where =
            "catalog/" + (file.empty() ? std::string("(added)") : file) + ": picture \"" + name + "\": \"image\": ";
        const std::string path = dataDir + "/" + look.imagePath;
        std::error_code ec;
        // With an error_code, a path that cannot be examined counts as missing instead of
        // throwing, so the remaining pictures are still checked.
        if (!std::filesystem::is_regular_file(path, ec)) {
            errors.push_back(where + "no file \"" + look.imagePath + "\" in the data folder");
            continue;
        }
        // Calling an empty std::function would throw.
        if (!checkFile) continue;
        const PictureFileProblems found = checkFile(path, look);
        if (!found.error.empty()) errors.push_back(where + look.imagePath + ": " + found.error);
        if (!found.warning.empty()) warnings.push_back(where + look.imagePath + ": " + found.warning);
    }
}

}  // namespace careday
