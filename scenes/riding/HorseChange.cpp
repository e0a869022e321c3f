/*
 * Swaps the pictures of a layered horse rig for those of one stored skin, once, at the first
 * frame. A table ties each picture list to the child path of the part it dresses; one pass over it
 * checks that every list has the skin, and a second pass sets the pictures.
 */
#include "scenes/riding/HorseChange.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"

namespace careday {

namespace {
constexpr const char* kCurrentHorse = "CurrentHorse";
}  // namespace

// The number after each path is how many of its entries are walked. Ears, {0, 1, 0, 0} with 4,
// goes four levels down; faces, {0, 1, 0} with 3, stops at the third, and the zero that fills its
// fourth place is not used.
const std::array<HorseChange::PartRow, 11> HorseChange::kParts{{
    {&HorseChange::Body, {0}, 1},
    {&HorseChange::faces, {0, 1, 0}, 3},
    {&HorseChange::Ears, {0, 1, 0, 0}, 4},
    {&HorseChange::BackRight1, {0, 2, 0}, 3},
    {&HorseChange::BackRight2, {0, 2, 0, 0}, 4},
    {&HorseChange::BackLeft1, {0, 3, 0}, 3},
    {&HorseChange::BackLeft2, {0, 3, 0, 0}, 4},
    {&HorseChange::FrontRight1, {0, 4, 0}, 3},
    {&HorseChange::FrontRight2, {0, 4, 1}, 3},
    {&HorseChange::FrontLeft1, {0, 5, 0}, 3},
    {&HorseChange::FrontLeft2, {0, 5, 0, 0}, 4},
}};

void HorseChange::describe(ClassBuilder<HorseChange>& c) {
    c.field("Body", &HorseChange::Body)
        .field("faces", &HorseChange::faces)
        .field("Ears", &HorseChange::Ears)
        .field("BackRight1", &HorseChange::BackRight1)
        .field("BackRight2", &HorseChange::BackRight2)
        .field("BackLeft1", &HorseChange::BackLeft1)
        .field("BackLeft2", &HorseChange::BackLeft2)
        .field("FrontRight1", &HorseChange::FrontRight1)
        .field("FrontRight2", &HorseChange::FrontRight2)
        .field("FrontLeft1", &HorseChange::FrontLeft1)
        .field("FrontLeft2", &HorseChange::FrontLeft2)
        .field("CurrentHorse", &HorseChange::CurrentHorse);
}
CAREDAY_REGISTER(HorseChange);

void HorseChange::onFirstFrame() {
    CurrentHorse = game().settings().readInt(kCurrentHorse);
    if (CurrentHorse == 0) return;
    const int stored = CurrentHorse;
    // Skins are stored from 1 and lists count from 0: a stored 3 picks index 2. A negative number
    // stays negative and is caught by the check below.
    CurrentHorse = stored - 1;
    // A skin that some list lacks would leave a patchwork horse: keep the rig's pictures.
    for (const PartRow& row : kParts) {
        const auto& pictures = this->*row.pictures;
        if (CurrentHorse < 0 || CurrentHorse >= static_cast<int>(pictures.size())) {
            game().log().line("HorseChange: no horse " + std::to_string(stored) + "; the rig keeps its pictures");
            return;
        }
    }
    const auto skin = static_cast<std::size_t>(CurrentHorse);
    for (const PartRow& row : kParts) {
        // Every path starts again from this script's own object, so a change in the rig's child
        // order must be followed in kParts.
        Ref<SceneObject> part = objectRef();
        for (std::size_t i = 0; i < row.depth; ++i) part = part->childAt(row.path.at(i));
        part->find<PictureView>()->picture = (this->*row.pictures).at(skin);
    }
}

}  // namespace careday
