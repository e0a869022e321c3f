#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/media/Picture.h"

namespace careday {

class Catalog;

// What is wrong with a catalog picture's file (error), or would look wrong
// (warning); empty texts for none.
struct PictureFileProblems {
    std::string error;
    std::string warning;
};
// Looks into the file of an image picture; path is in the data folder and
// the file is there. The renderer's reads what only SDL_image can read.
using PictureFileCheck = std::function<PictureFileProblems(const std::string& path, const PictureLook& look)>;

// For `--check-data`: every image picture of the catalog must name a file
// that is in the data folder, and checkFile, when given, looks into it.
// Entries that do not parse are left to the scenes that use them.
void checkPictureFiles(const Catalog& catalog, const std::string& dataDir, const PictureFileCheck& checkFile,
                       std::vector<std::string>& errors, std::vector<std::string>& warnings);

}  // namespace careday
