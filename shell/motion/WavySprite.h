#pragma once
#include <memory>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/MeshView.h"
#include "platform/media/Picture.h"
#include "platform/media/ShaderMaterial.h"

namespace careday {

// Draws a picture as a grid mesh that waves (a flag, water, hair) through the
// "Custom/WavySprite" shader: it builds the mesh on its object's MeshView and
// feeds the shader its settings. The mesh is centred on the object across and
// stands on its origin. Each setting has an underscore copy holding the value
// last applied; a frame in which no setting differs from its copy does
// nothing. The copies start at zero values, so the first update applies
// every setting that differs from zero.
class WavySprite : public ObjectScript {
public:
    enum class waveDirections { Vertical = 0, Horizontal = 1 };
    enum class objSides { Top = 0, Right = 1, Bottom = 2, Left = 3, None = 4 };

    // The lists start with room for this many entries.
    static constexpr std::size_t kListRoom = 200;

    Ref<MeshView> mr;  // the renderer: material, sorting layer, order
    Ref<MeshView> mf;  // the mesh holder
    std::shared_ptr<ShaderMaterial> mat;
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> vertices;
    std::vector<Vec3> uvs;
    std::vector<Rgba> colors;  // none are put in
    std::vector<int> triangles;
    Picture texture, _texture;
    Rgba tint, _tint{0.0f, 0.0f, 0.0f, 0.0f};
    int divisionsX = 10, _divisionsX = 0;
    int divisionsY = 10, _divisionsY = 0;
    waveDirections waveDirection = waveDirections::Vertical, _waveDirection = waveDirections::Vertical;
    objSides staticSide = objSides::Bottom, _staticSide = objSides::Top;
    float waveFrequency = 10.0f, _waveFrequency = 0.0f;
    float waveForce = 0.03f, _waveForce = 0.0f;
    float waveSpeed = 1.0f, _waveSpeed = 0.0f;
    float meshWidth = 1.0f;  // derived from the texture's aspect
    float meshHeight = 1.0f;
    int sortingLayer = 0, _sortingLayer = 0;
    int orderInLayer = 0, _orderInLayer = 0;

    WavySprite();
    static void describe(ClassBuilder<WavySprite>& c);

    void onSwitchOn() override;
    void onFrame() override;

private:
    void setUp();
    void buildMesh();
    void applySettings();
    bool settingsChanged() const;
};

}  // namespace careday
