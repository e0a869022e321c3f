/*
 * Turns the scene's visible meshes into one flat list of coloured world-space triangles for the
 * present moment. meshDrawList walks the objects in scene order, asks each view whether it can be
 * drawn and builds its item under a guard. The finished list is sorted by layer and then by order
 * in layer. It is built afresh on each call, so a change to a mesh, material or object shows in
 * the next list.
 */
#include "platform/media/MeshView.h"

#include <algorithm>

#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/MathUtil.h"

namespace careday {

CAREDAY_REGISTER(MeshView);

void Mesh::clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

void MeshView::describe(ClassBuilder<MeshView>& c) {
    c.field("sortingLayer", &MeshView::sortingLayer).field("orderInLayer", &MeshView::orderInLayer);
}

bool MeshView::drawn() const {
    if (!enabled() || removed() || !mesh || !material) return false;
    const SceneObject& o = object();
    return !o.removed() && !o.isTemplate() && o.shown();
}

namespace {

// Triangle indices are filled in by code, so they are checked here, while drawing. The throw
// leaves itemOf before its item reaches the list, so a mesh with one bad index is dropped whole
// and never half drawn.
const Vec3& vertexAt(const std::vector<Vec3>& vertices, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
        throw ScriptFault("mesh triangle names vertex " + std::to_string(index) + " of " +
                          std::to_string(vertices.size()));
    return vertices[static_cast<std::size_t>(index)];
}

Rgba clamped(const Rgba& c) {
    return {MathUtil::clamp01(c.r), MathUtil::clamp01(c.g), MathUtil::clamp01(c.b), MathUtil::clamp01(c.a)};
}

constexpr std::size_t kCorners = 3;

MeshDrawItem itemOf(MeshView& view, double seconds) {
    const Mesh& mesh = *view.mesh;
    const ShaderMaterial& material = *view.material;
    MeshDrawItem item;
    item.view = view.refAs<MeshView>();
    item.sortingLayer = view.sortingLayer;
    item.orderInLayer = view.orderInLayer;
    const Picture texture = material.getPicture("_MainTex");
    item.look = texture.tryLook();
    const Rgba tint = material.getColour("_Color");
    const Rgba base = item.look ? item.look->colour : Rgba{};
    // The tint may push a channel past 1, say 0.8 * 1.5 = 1.2, so the product is clamped, alpha
    // included.
    item.colour = clamped({base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a});

    // The material moves the vertices in the object's own space, before localToWorld, so the
    // displacement turns and scales with the object.
    const std::vector<Vec3> placed = material.displace(mesh.vertices, mesh.uvs, seconds);
    const SceneObject& o = view.object();
    // Integer division rounds down to full triangles: 8 indices give 8 / 3 * 3 = 6, so two
    // triangles are made and the last two indices are not even checked.
    const std::size_t whole = mesh.triangles.size() / kCorners * kCorners;  // a loose end draws nothing
    item.triangles.reserve(whole / kCorners);
    for (std::size_t k = 0; k < whole; k += kCorners) {
        std::array<Vec3, 3> t;
        for (std::size_t c = 0; c < kCorners; ++c)
            t.at(c) = o.localToWorld(vertexAt(placed, mesh.triangles.at(k + c)));
        item.triangles.push_back(t);
    }
    return item;
}

}  // namespace

std::vector<MeshDrawItem> meshDrawList(Game& game) {
    std::vector<MeshDrawItem> items;
    // Read once, so that all meshes in the list are displaced for the same moment.
    const double seconds = game.time().time;
    for (SceneObject* o : game.sceneOrder())
        for (const auto& ref : o->findAll<MeshView>()) {
            MeshView& view = ref.get();
            if (!view.drawn()) continue;
            game.guard(&view, "draw", [&] { items.push_back(itemOf(view, seconds)); });
        }
    // The sort must be stable: items with equal layer and order keep the scene order in which they
    // were added.
    std::stable_sort(items.begin(), items.end(), [](const MeshDrawItem& a, const MeshDrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.orderInLayer < b.orderInLayer;
    });
    return items;
}

}  // namespace careday
