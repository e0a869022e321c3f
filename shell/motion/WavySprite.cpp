/*
 * Keeps a grid mesh and a shader material in step with the public settings. Switching on finds the
 * MeshView, attaches mesh and material, builds the grid and takes over the view's sorting values.
 * After that each frame compares the settings with their underscore copies, and any difference
 * sends the values to the material, refreshes the copies and rebuilds the whole mesh. The waving
 * itself is left to the shader: the vertices built here lie flat at z = 0.
 */
#include "shell/motion/WavySprite.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"

namespace careday {

CAREDAY_REGISTER(WavySprite);

namespace {

constexpr const char* kShader = "Custom/WavySprite";
constexpr const char* kMeshName = "WavySpriteMesh";
constexpr const char* kMaterialName = "WavySpriteMaterial";

// The shader's numbers for the settings, by the settings' own numbers.
constexpr std::array<float, 2> kWaveDirectionValues{
    0.0f,  // Vertical
    1.0f,  // Horizontal
};
constexpr std::array<float, 5> kStaticSideValues{
    1.0f,  // Top
    2.0f,  // Right
    3.0f,  // Bottom
    4.0f,  // Left
    0.0f,  // None
};

// Turns a setting into its shader number, with the enum's own number as the index: Bottom is 2 and
// gives 3. A number outside the table throws, with `what` naming the setting in the message.
template <class E, std::size_t N>
float shaderValue(const std::array<float, N>& table, E setting, const char* what) {
    const int n = static_cast<int>(setting);
    if (n < 0 || static_cast<std::size_t>(n) >= N)
        throw ScriptFault(std::string(what) + " " + std::to_string(n) + " is not one of the " + std::to_string(N));
    return table[static_cast<std::size_t>(n)];
}

// The longer side 1, the shorter in proportion; square or none is 1 x 1.
Vec2 meshSizeFor(const Picture& texture) {
    // A 200 x 100 picture gives 1 x 0.5, a 100 x 200 one 0.5 x 1. The equality test comes first,
    // so a picture of size 0 x 0 never reaches a division.
    const Vec2 size = texture.size();
    if (size.x == size.y) return Vec2(1.0f);
    if (size.x > size.y) return Vec2(1.0f, size.y / size.x);
    return Vec2(size.x / size.y, 1.0f);
}

}  // namespace

// The default 10 x 10 divisions make 12 x 12 = 144 vertices, which fit the reserved room without
// the lists growing.
WavySprite::WavySprite() {
    vertices.reserve(kListRoom);
    uvs.reserve(kListRoom);
    colors.reserve(kListRoom);
}

void WavySprite::describe(ClassBuilder<WavySprite>& c) {
    c.field("texture", &WavySprite::texture)
        .field("tint", &WavySprite::tint)
        .field("divisionsX", &WavySprite::divisionsX)
        .field("divisionsY", &WavySprite::divisionsY)
        .field("waveDirection", &WavySprite::waveDirection)
        .field("staticSide", &WavySprite::staticSide)
        .field("waveFrequency", &WavySprite::waveFrequency)
        .field("waveForce", &WavySprite::waveForce)
        .field("waveSpeed", &WavySprite::waveSpeed)
        .field("meshWidth", &WavySprite::meshWidth)
        .field("meshHeight", &WavySprite::meshHeight)
        .field("sortingLayer", &WavySprite::sortingLayer)
        .field("orderInLayer", &WavySprite::orderInLayer);
}

void WavySprite::onSwitchOn() {
    mr = object().find<MeshView>();
    // One MeshView plays both parts, so mesh and material end up on the same component.
    mf = mr;
    setUp();
    // Built here as well because applySettings returns early when no setting differs from its
    // copy, as on a second switch-on without changes.
    buildMesh();
    // The view's own sorting values replace those in the fields, and must do so before
    // applySettings compares and writes them back.
    sortingLayer = mr->sortingLayer;
    orderInLayer = mr->orderInLayer;
    applySettings();
}

void WavySprite::onFrame() { applySettings(); }

// Can be called repeatedly: mesh and material are created once and then kept. A newly created one
// displaces what the view held, while on later calls the view's slot is filled only if it is
// empty.
void WavySprite::setUp() {
    MeshView& holder = mf.get();
    MeshView& renderer = mr.get();
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->name = kMeshName;
        holder.mesh.reset();
    }
    if (!holder.mesh) holder.mesh = mesh;
    if (!mat) {
        mat = std::make_shared<ShaderMaterial>(kShader);
        mat->name = kMaterialName;
        renderer.material.reset();
    }
    if (!renderer.material) renderer.material = mat;
}

void WavySprite::buildMesh() {
    // Clearing keeps the lists' memory, so a rebuild of the same size needs no new allocation.
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    // A negative count would divide by zero below: it counts as none.
    const int cellsX = std::max(divisionsX, 0) + 1;
    const int cellsY = std::max(divisionsY, 0) + 1;
    // Divisions are the inner grid lines: 10 of them make 11 cells across and 12 columns of
    // vertices.
    const int columns = cellsX + 1;
    // Multiplied in 64 bits, so the product can be held against the int limit; vertex indices are
    // ints.
    const std::int64_t total = static_cast<std::int64_t>(columns) * (cellsY + 1);
    if (total > std::numeric_limits<int>::max())
        throw ScriptFault("wavy mesh of " + std::to_string(divisionsX) + " x " + std::to_string(divisionsY) +
                          " divisions has too many vertices");
    // Row by row, the same order in which the loop below adds the vertices; the two have to agree.
    auto index = [columns](int i, int j) { return i * columns + j; };
    for (int i = 0; i <= cellsY; ++i)
        for (int j = 0; j <= cellsX; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(cellsX);
            const float v = static_cast<float>(i) / static_cast<float>(cellsY);
            vertices.emplace_back((u - 0.5f) * meshWidth, v * meshHeight, 0.0f);
            uvs.emplace_back(u, v, 0.0f);
            // Each vertex closes the cell to its lower left, whose other three corners are already
            // in the list. The first row and column have no such cell.
            if (i >= 1 && j >= 1) {
                // Lower left, upper left, upper right, then back through the lower right: both
                // triangles run clockwise as seen with x to the right and y up.
                triangles.insert(triangles.end(), {index(i - 1, j - 1), index(i, j - 1), index(i, j)});
                triangles.insert(triangles.end(), {index(i, j), index(i - 1, j), index(i - 1, j - 1)});
            }
        }
    if (!mesh) throw ScriptFault("WavySprite has no mesh to build");
    mesh->clear();
    mesh->vertices = vertices;
    mesh->uvs = uvs;
    mesh->colors = colors;
    mesh->triangles = triangles;
}

// meshWidth and meshHeight are not compared, so changing only those rebuilds nothing, and the next
// new texture overwrites them.
bool WavySprite::settingsChanged() const {
    return !(texture == _texture) || tint != _tint || divisionsX != _divisionsX || divisionsY != _divisionsY ||
           waveDirection != _waveDirection || staticSide != _staticSide || waveFrequency != _waveFrequency ||
           waveForce != _waveForce || waveSpeed != _waveSpeed || sortingLayer != _sortingLayer ||
           orderInLayer != _orderInLayer;
}

void WavySprite::applySettings() {
    if (!settingsChanged()) return;
    setUp();
    _divisionsX = divisionsX;
    _divisionsY = divisionsY;
    ShaderMaterial& material = *mat;
    if (waveDirection != _waveDirection)
        material.setFloat("_WaveDirection", shaderValue(kWaveDirectionValues, waveDirection, "waveDirection"));
    if (staticSide != _staticSide)
        material.setFloat("_StaticSide", shaderValue(kStaticSideValues, staticSide, "staticSide"));
    material.setFloat("_WaveFrequency", waveFrequency);
    material.setFloat("_WaveForce", waveForce);
    material.setFloat("_WaveSpeed", waveSpeed);
    // Has to come before buildMesh, which scales the vertices by the width and height set here.
    if (!(texture == _texture)) {
        material.setPicture("_MainTex", texture);
        const Vec2 size = meshSizeFor(texture);
        meshWidth = size.x;
        meshHeight = size.y;
    }
    material.setColour("_Color", tint);
    if (sortingLayer != _sortingLayer || orderInLayer != _orderInLayer) {
        MeshView& renderer = mr.get();
        renderer.sortingLayer = sortingLayer;
        renderer.orderInLayer = orderInLayer;
    }
    // Copied only after the comparisons above have used the old values. A direction or side
    // outside its table throws before this point, so its copy still differs and the next call
    // tries again.
    _texture = texture;
    _tint = tint;
    _waveDirection = waveDirection;
    _staticSide = staticSide;
    _waveFrequency = waveFrequency;
    _waveForce = waveForce;
    _waveSpeed = waveSpeed;
    _sortingLayer = sortingLayer;
    _orderInLayer = orderInLayer;
    buildMesh();
}

}  // namespace careday
