#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"
#include "platform/media/ShaderMaterial.h"

namespace careday {

// Triangles in the space of the object that draws them. Made by code and
// shared between the views that hold it.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> uvs;      // texture coordinates, one per vertex
    std::vector<Rgba> colors;   // per vertex, or none
    std::vector<int> triangles; // three vertex indices per triangle

    void clear();
};

// Holds a mesh and draws it with a material on its object. Meshes sort by
// sorting layer, then order in layer (higher later, on top), then scene order.
class MeshView : public Part {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<ShaderMaterial> material;
    int sortingLayer = 0;
    int orderInLayer = 0;

    static void describe(ClassBuilder<MeshView>& c);

    // Switched on, object shown and in play, with a mesh and a material.
    bool drawn() const;
};

// One mesh ready to paint: its triangles in world x, y, z as its material's
// shader places them now, all in one colour (the material's picture colour
// times its "_Color", clamped).
struct MeshDrawItem {
    Ref<MeshView> view;
    int sortingLayer = 0;
    int orderInLayer = 0;
    Rgba colour;
    const PictureLook* look = nullptr;  // the "_MainTex" picture, null for none
    std::vector<std::array<Vec3, 3>> triangles;
};

// Every drawn mesh, back to front. A mesh whose triangles name a vertex it
// does not have is left out, with a fault line.
std::vector<MeshDrawItem> meshDrawList(Game& game);

}  // namespace careday
