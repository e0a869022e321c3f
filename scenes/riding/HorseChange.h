#pragma once
#include <array>
#include <initializer_list>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/media/Picture.h"

namespace careday {

// Dresses the horse rig under its object's child 0 in the skin stored as
// "CurrentHorse" (1 is the first picture of every list; 0 keeps the rig's).
class HorseChange : public ObjectScript {
public:
    // One picture per skin, in the same skin order in every list.
    std::vector<Picture> Body;
    std::vector<Picture> faces;
    std::vector<Picture> Ears;
    std::vector<Picture> BackRight1;
    std::vector<Picture> BackRight2;
    std::vector<Picture> BackLeft1;
    std::vector<Picture> BackLeft2;
    std::vector<Picture> FrontRight1;
    std::vector<Picture> FrontRight2;
    std::vector<Picture> FrontLeft1;
    std::vector<Picture> FrontLeft2;
    int CurrentHorse = 0;

    static void describe(ClassBuilder<HorseChange>& c);
    void onFirstFrame() override;

    // A part of the rig: its list and its child path from the object.
    static constexpr std::size_t kDeepest = 4;
    struct PartRow {
        std::vector<Picture> HorseChange::*pictures;
        std::array<int, kDeepest> path;
        std::size_t depth;
    };
    static const std::array<PartRow, 11> kParts;
};

}  // namespace careday
