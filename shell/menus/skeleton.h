#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureView.h"

namespace careday {

// Dresses a pony rig built from separate picture parts as the pony chosen in
// the chooser: at its scene's first frame each part takes the picture of the
// stored pony number from its list. Both ears share the left-ear list. The
// mane and tail are dressed too where the scene gives them (the drawn ponies
// carry their own hair colours); a rig without them leaves them out.
class skeleton : public ObjectScript {
public:
    Ref<PictureView> FrontLeg1;
    Ref<PictureView> FrontLeg2;
    Ref<PictureView> BacktLeg1;
    Ref<PictureView> BacktLeg2;
    Ref<PictureView> Body;
    Ref<PictureView> face;
    Ref<PictureView> CloseEye;
    Ref<PictureView> LeftEar;
    Ref<PictureView> RightEar;
    Ref<PictureView> Mane;
    Ref<PictureView> Tail;

private:
    int CurrentPony = 0;

public:
    std::vector<Picture> FrontLeg1Image;
    std::vector<Picture> FrontLeg2Image;
    std::vector<Picture> BacktLeg1Image;
    std::vector<Picture> BacktLeg2Image;
    std::vector<Picture> BodyImage;
    std::vector<Picture> faceImage;
    std::vector<Picture> CloseEyeImages;
    std::vector<Picture> LeftEarImages;
    std::vector<Picture> ManeImages;
    std::vector<Picture> TailImages;

    static void describe(ClassBuilder<skeleton>& c);

    void onFirstFrame() override;

private:
    // One part and the list it is dressed from.
    struct PartRow {
        Ref<PictureView> skeleton::*part;
        std::vector<Picture> skeleton::*pictures;
        bool optional;  // left out when the scene gives no part
    };
    static const std::array<PartRow, 11> kParts;
    bool dresses(const PartRow& row) const { return !row.optional || (this->*row.part).present(); }
};

}  // namespace careday
