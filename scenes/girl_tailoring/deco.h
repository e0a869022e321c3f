#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureView.h"

namespace careday {

// The tailoring level's decoration panel, beside its manager: when the
// stitching is done the row of category buttons slides in; a category button
// brings its panel of item buttons, and an item button puts its picture on
// the category's spot on the dress, with a copy flying there from the button.
// Its sounds come from the scene's sound bank.
class deco : public ObjectScript {
public:
    // The panel of the loaded scene, set when it is created and never cleared.
    static Ref<deco> instance;
    static Ref<deco> Instance() { return instance; }

    Ref<SceneObject> ButtonGrid;               // the category buttons
    std::vector<Ref<SceneObject>> decogrids;   // the category panels, by the buttons' names
    Ref<SceneObject> RightPos;   // where the open panel sits (parent-relative)
    Ref<SceneObject> LeftPos;    // where the category buttons come to rest (parent-relative)
    Ref<SceneObject> skipButton;
    Ref<SceneObject> captureButton;
    Ref<PictureView> Deco1Image;
    Ref<PictureView> Deco2Image;
    Ref<PictureView> Deco3Image;
    std::vector<Picture> Deco1ImageSprites;
    std::vector<Picture> Deco2ImageSprites;
    std::vector<Picture> Deco3ImageSprites;
    Ref<SceneObject> DecoPrefabe;  // the flying copy, with a PictureView

    static void describe(ClassBuilder<deco>& c);

    void onCreate() override;

    // Called by the manager when the stitching is done.
    void ShowButtonGrid();
    // Bound to the category buttons and to the item buttons of each category.
    void showGrid();
    void Deco1Func();
    void Deco2Func();
    void Deco3Func();
    // Bound to the spa button: off to the pony hand spa.
    void loadLevel2C();

    // One category's items: its spot on the dress and its pictures.
    struct DecoRow {
        Ref<PictureView> deco::*spot;
        std::vector<Picture> deco::*pictures;
        bool firstChildToo;  // the spot's child 0, when there is one, wears the same picture
    };
    static const std::array<DecoRow, 3> kDecoRows;

private:
    // The pressed button grows by a tenth and its siblings take its former size;
    // pressing the grown one again changes nothing.
    void IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent);
    void placeItem(const DecoRow& row);

    Vec3 tempSize{0.0f};  // the size IncreaseSize gave last
};

}  // namespace careday
