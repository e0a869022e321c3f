/*
 * Dresses a rig by copying one picture per part out of parallel lists, all indexed by a single
 * stored number. The kParts table pairs each part member with its list member, so onFirstFrame can
 * treat the parts alike. It makes two passes: the first settles on a number, the second assigns
 * the pictures. The number comes from the setting the chooser writes, which has to be stored
 * before this scene's first frame.
 */
#include "shell/menus/skeleton.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"

namespace careday {

namespace {
constexpr const char* kCurrentPony = "currentPony";
constexpr int kFirstPony = 0;
}  // namespace

// In the order the parts are dressed.
const std::array<skeleton::PartRow, 11> skeleton::kParts{{
    {&skeleton::FrontLeg1, &skeleton::FrontLeg1Image, false},
    {&skeleton::FrontLeg2, &skeleton::FrontLeg2Image, false},
    {&skeleton::BacktLeg1, &skeleton::BacktLeg1Image, false},
    {&skeleton::BacktLeg2, &skeleton::BacktLeg2Image, false},
    {&skeleton::Body, &skeleton::BodyImage, false},
    {&skeleton::face, &skeleton::faceImage, false},
    {&skeleton::CloseEye, &skeleton::CloseEyeImages, false},
    {&skeleton::LeftEar, &skeleton::LeftEarImages, false},
    {&skeleton::RightEar, &skeleton::LeftEarImages, false},
    {&skeleton::Mane, &skeleton::ManeImages, true},
    {&skeleton::Tail, &skeleton::TailImages, true},
}};

void skeleton::describe(ClassBuilder<skeleton>& c) {
    c.field("FrontLeg1", &skeleton::FrontLeg1)
        .field("FrontLeg2", &skeleton::FrontLeg2)
        .field("BacktLeg1", &skeleton::BacktLeg1)
        .field("BacktLeg2", &skeleton::BacktLeg2)
        .field("Body", &skeleton::Body)
        .field("face", &skeleton::face)
        .field("CloseEye", &skeleton::CloseEye)
        .field("LeftEar", &skeleton::LeftEar)
        .field("RightEar", &skeleton::RightEar)
        .field("Mane", &skeleton::Mane)
        .field("Tail", &skeleton::Tail)
        .field("FrontLeg1Image", &skeleton::FrontLeg1Image)
        .field("FrontLeg2Image", &skeleton::FrontLeg2Image)
        .field("BacktLeg1Image", &skeleton::BacktLeg1Image)
        .field("BacktLeg2Image", &skeleton::BacktLeg2Image)
        .field("BodyImage", &skeleton::BodyImage)
        .field("faceImage", &skeleton::faceImage)
        .field("CloseEyeImages", &skeleton::CloseEyeImages)
        .field("LeftEarImages", &skeleton::LeftEarImages)
        .field("ManeImages", &skeleton::ManeImages)
        .field("TailImages", &skeleton::TailImages);
}
CAREDAY_REGISTER(skeleton);

void skeleton::onFirstFrame() {
    CurrentPony = game().settings().readInt(kCurrentPony);
    // The stored number outlives app versions and hand-edited settings: one
    // that some list cannot show dresses the first pony instead of failing
    // the scene.
    for (const PartRow& row : kParts) {
        // A part the scene leaves out is skipped together with its list, so an empty mane or tail
        // list does not force the fallback.
        if (!dresses(row)) continue;
        const auto& pictures = this->*row.pictures;
        // With six pictures in a list, 0 to 5 pass, while 6 and -1 fall through to the fallback.
        if (CurrentPony >= 0 && static_cast<std::size_t>(CurrentPony) < pictures.size()) continue;
        game().log().line("skeleton: stored pony " + std::to_string(CurrentPony) +
                          " is not in the rig lists; dressing pony " + std::to_string(kFirstPony));
        // Only the member changes. The stored setting keeps its value, so the same line is logged
        // again when the scene next opens.
        CurrentPony = kFirstPony;
        // One list that cannot show the number is enough to decide, because a single number
        // dresses the whole rig and parts of two ponies must not mix.
        break;
    }
    // Assigning waits until the number is final; in a single pass, the parts before a short list
    // would already wear the rejected pony.
    for (const PartRow& row : kParts) {
        if (!dresses(row)) continue;
        const auto& pictures = this->*row.pictures;
        // After the first pass the number either fits each list in use or is 0, so this throws
        // only for an empty list. Parts earlier in the table are already dressed by then.
        if (static_cast<std::size_t>(CurrentPony) >= pictures.size())
            throw ScriptFault("a rig list has no picture " + std::to_string(CurrentPony));
        (this->*row.part)->picture = pictures[static_cast<std::size_t>(CurrentPony)];
    }
}

}  // namespace careday
