/*
 * Turns the current state of the game into a flat list of paint items in screen pixels, back to
 * front. A builder that lives for one call first gathers the UI widgets and the areas their scroll
 * views cut, then appends pictures, meshes, particles, widgets and ads in that order. The stages
 * share the list and a map from scene objects to clip indices, and since the order of appending is
 * the order of painting, moving a stage changes what covers what. Items refer to clip areas by
 * index, so clips are only added, not removed, during a build.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/ads/AdSdk.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MeshView.h"
#include "platform/media/PictureView.h"
#include "platform/media/PlaneMap.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

namespace {

// Particles stay visible however far the camera is zoomed out.
constexpr float kMinParticleRadius = 1.0f;
// A scrollbar's handle takes this part of its track.
constexpr float kScrollHandleShare = 0.25f;
// The simulated banner's height when its size leaves it open.
constexpr int kDefaultBannerHeight = 50;

CanvasColor times(const Rgba& a, const Rgba& b, float alpha = 1.0f) {
    return CanvasColor::fromFloats(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha);
}

CanvasColor faded(const Rgba& c, float alpha) { return CanvasColor::fromFloats(c.r, c.g, c.b, c.a * alpha); }

// A fraction 0..1 as drawn; NaN counts as 0.
float fraction(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

class ListBuilder {
public:
    // The list's height and view must be set before this runs. The view shows 2 * halfHeight world
    // units from top to bottom, so 600 pixels and a halfHeight of 5 give 60 pixels per unit.
    ListBuilder(Game& game, DrawList& list) : game_(game), list_(list) {
        pixelsPerUnit_ = static_cast<float>(list.height) / (2.0f * list.view.halfHeight);
    }

    // The UI's widgets and the areas its scroll views cut, before anything is drawn.
    void findWidgets();
    void pictures();
    void meshes();
    void particles();
    void widgets();
    void ads();

    // Each of these returns true once it recognises the widget, even if it then adds nothing, so
    // that widgets() stops looking; false means another kind.
    bool addUiPicture(UiWidget& w);
    bool addUiLabel(UiWidget& w);
    bool addUiSlider(UiWidget& w);
    bool addUiScrollbar(UiWidget& w);

private:
    glm::vec2 toPixels(Vec2 world) const { return toPixels(Vec3(world, 0.0f)); }
    glm::vec2 toPixels(const Vec3& world) const {
        return Viewport::worldToScreen(list_.view, list_.width, list_.height, world);
    }
    // The box of half-sides half about centre, both in the object's own units.
    ShapeCorners localBox(const PlaneMap& map, Vec2 centre, Vec2 half) const {
        // The corners run round the box from (-x, -y), so 0 to 1 is its width and 0 to 3 its
        // height. The painter measures sides and tells mirrored boxes by this order.
        return {toPixels(map.apply(centre + Vec2(-half.x, -half.y))), toPixels(map.apply(centre + Vec2(half.x, -half.y))),
                toPixels(map.apply(centre + Vec2(half.x, half.y))), toPixels(map.apply(centre + Vec2(-half.x, half.y)))};
    }
    // The innermost scroll view at or above the object, as UiPointer cuts presses.
    int clipFor(const SceneObject& object) const {
        if (clipOf_.empty()) return -1;
        // The walk starts at the object itself, so a picture on the scroll view's own object is
        // cut by that view too.
        for (const SceneObject* o = &object; o; o = o->parent().tryGet())
            if (auto it = clipOf_.find(o); it != clipOf_.end()) return it->second;
        return -1;
    }
    void scrollViews(const std::vector<Ref<UiWidget>>& all);
    // A new clip area inside outer.
    int addClip(const ShapeCorners& corners, int outer) {
        // outer is -1 or the index of an area added earlier, so following the chain goes to ever
        // lower indices and ends.
        list_.clips.push_back({corners, outer});
        return static_cast<int>(list_.clips.size()) - 1;
    }
    // The UI groups' fading of a widget.
    static float groupAlpha(const UiWidget& w) { return uiGroupEffect(w.object()).alpha; }

    Game& game_;
    DrawList& list_;
    float pixelsPerUnit_ = 1.0f;
    // Keyed by address and used for lookup only; the entries are good for this one build.
    std::unordered_map<const SceneObject*, int> clipOf_;
    std::vector<Ref<UiWidget>> widgets_;
};

void ListBuilder::pictures() {
    const std::vector<PictureDraw> draws = pictureDrawList(game_);
    list_.items.reserve(draws.size() + widgets_.size());
    for (const PictureDraw& d : draws) {
        PictureItem item;
        item.colour = CanvasColor::fromRgba(d.colour);
        // Invisible pictures leave before the mask step below, so they cause no mask snapshot.
        if (item.colour.a == 0 || !d.look) continue;
        for (std::size_t i = 0; i < d.corners.size(); ++i) item.corners[i] = toPixels(d.corners[i]);
        item.look = d.look;
        item.maskMode = d.maskMode;
        item.drawOrder = d.drawOrder;
        if (const PictureView* v = d.view.tryGet()) item.clip = clipFor(v->object());
        // Taken at the first masked picture that is kept, then shared by the later ones.
        if (item.maskMode != MaskMode::none && !list_.masks) list_.masks = std::make_shared<MaskSnapshot>(game_);
        list_.items.emplace_back(std::move(item));
    }
}

void ListBuilder::meshes() {
    const std::vector<MeshDrawItem> draws = meshDrawList(game_);
    if (draws.empty()) return;
    // Merged into the pictures, which are layer 0 ordered by drawOrder.
    std::vector<DrawItem> pictures;
    // From here the old items are read as PictureItem alone, so this stage must come straight
    // after pictures(); an item of another kind would make std::get throw.
    pictures.swap(list_.items);
    list_.items.reserve(pictures.size() + draws.size() + widgets_.size());
    std::size_t p = 0;
    for (const MeshDrawItem& d : draws) {
        // Pairs compare by layer, then order. A mesh at layer 0, order 5 lets pictures up to
        // drawOrder 5 go first, one at layer -1 comes before every picture, and one at layer 1
        // after them all. One pass is enough because the meshes come sorted the same way.
        while (p < pictures.size() &&
               std::pair(0, std::get<PictureItem>(pictures[p]).drawOrder) <= std::pair(d.sortingLayer, d.orderInLayer))
            list_.items.push_back(std::move(pictures[p++]));
        MeshItem item;
        item.colour = CanvasColor::fromRgba(d.colour);
        if (item.colour.a == 0) continue;
        item.triangles.reserve(d.triangles.size());
        for (const auto& t : d.triangles) item.triangles.push_back({toPixels(t[0]), toPixels(t[1]), toPixels(t[2])});
        list_.items.emplace_back(std::move(item));
    }
    // Pictures above the last mesh are still waiting here.
    for (; p < pictures.size(); ++p) list_.items.push_back(std::move(pictures[p]));
}

void ListBuilder::particles() {
    const EffectSystem* effects = game_.findSystem<EffectSystem>();
    if (!effects) return;
    for (const auto& ref : effects->playing()) {
        const EffectEmitter& e = ref.get();
        const EffectDef& def = e.effect.def();
        const Vec2 at(e.object().position());
        // size is a full width, hence the half. At 60 pixels per unit a size of 0.1 gives a radius
        // of 3, while 0.02 would give 0.6 and is raised to 1.
        const float radius = std::max(kMinParticleRadius, 0.5f * def.size * pixelsPerUnit_);
        for (const Particle& p : e.particles()) {
            Rgba c = def.colour;
            c.a *= 1.0f - p.age;  // fades out over its life
            list_.items.emplace_back(ParticleItem{toPixels(at + p.offset), radius, CanvasColor::fromRgba(c)});
        }
    }
}

void ListBuilder::scrollViews(const std::vector<Ref<UiWidget>>& all) {
    for (const auto& ref : all) {
        // The cast of a null pointer is null, so widgets that are gone and widgets of other kinds
        // drop out in the same test.
        const auto* view = dynamic_cast<const UiScrollView*>(ref.tryGet());
        if (!view || !view->visible()) continue;
        const SceneObject& o = view->object();
        if (clipOf_.count(&o)) continue;
        // The search for the enclosing view starts at the parent. It finds only views already in
        // the map, so an outer view has to come before its inner ones in the widget order.
        const SceneObject* parent = o.parent().tryGet();
        clipOf_[&o] = addClip(localBox(PlaneMap::of(o), Vec2(0.0f), 0.5f * view->rectSize()),
                              parent ? clipFor(*parent) : -1);
    }
}

bool ListBuilder::addUiPicture(UiWidget& w) {
    auto* pic = dynamic_cast<UiPicture*>(&w);
    if (!pic) return false;
    const Vec2 size = pic->rectSize();
    // Written as a negated test so that a NaN size is turned away as well.
    if (!(size.x > 0.0f && size.y > 0.0f)) return true;
    const float fill = fraction(pic->fillAmount);
    const float alpha = pic->renderAlpha * groupAlpha(*pic);
    PictureItem item;
    item.look = pic->picture.tryLook();
    item.colour = item.look ? times(item.look->colour, pic->colour, alpha) : faded(pic->colour, alpha);
    if (item.colour.a == 0 || fill == 0.0f) return true;
    const PlaneMap map = PlaneMap::of(pic->object());
    const Vec2 half = 0.5f * size;
    item.corners = localBox(map, Vec2(0.0f), half);
    // A partial fill adds a narrower area inside this clip and leaves the corners alone, so the
    // picture is cut and not squeezed. With half.x 50 and fill 0.4 the cut is centred at -30 with
    // half-width 20, which keeps -50 to -10, the left 40 of 100.
    item.clip = clipFor(pic->object());
    // Partly filled: only the left part of the picture is drawn.
    if (fill < 1.0f)
        item.clip = addClip(localBox(map, Vec2(-half.x + fill * half.x, 0.0f), Vec2(fill * half.x, half.y)), item.clip);
    list_.items.emplace_back(std::move(item));
    return true;
}

bool ListBuilder::addUiLabel(UiWidget& w) {
    auto* label = dynamic_cast<UiLabel*>(&w);
    if (!label) return false;
    if (label->text.empty()) return true;
    // The absolute value keeps the height positive on an object mirrored by a negative scale.
    const float height = label->fontSize * std::fabs(label->object().worldScale().y) * pixelsPerUnit_;
    list_.items.emplace_back(LabelItem{label->text, toPixels(label->worldCentre()), height,
                                       faded(label->colour, groupAlpha(*label)), clipFor(label->object())});
    return true;
}

bool ListBuilder::addUiSlider(UiWidget& w) {
    auto* slider = dynamic_cast<UiSlider*>(&w);
    if (!slider) return false;
    const PlaneMap map = PlaneMap::of(slider->object());
    const Vec2 half = 0.5f * slider->rectSize();
    BarItem bar;
    bar.back = localBox(map, Vec2(0.0f), half);
    // Filled from the left by the value.
    const float fillHalf = half.x * slider->value();
    // With half.x 40 and a value of 0.25, fillHalf is 10 and the centre -30, so the fill spans -40
    // to -20, a quarter of the 80.
    bar.front = localBox(map, Vec2(-half.x + fillHalf, 0.0f), Vec2(fillHalf, half.y));
    bar.hasFront = slider->value() > 0.0f;
    const float alpha = groupAlpha(*slider);
    bar.backColour = faded(slider->backColour, alpha);
    bar.frontColour = faded(slider->fillColour, alpha);
    bar.clip = clipFor(slider->object());
    list_.items.emplace_back(std::move(bar));
    return true;
}

bool ListBuilder::addUiScrollbar(UiWidget& w) {
    auto* scrollbar = dynamic_cast<UiScrollbar*>(&w);
    if (!scrollbar) return false;
    const PlaneMap map = PlaneMap::of(scrollbar->object());
    const Vec2 half = 0.5f * scrollbar->rectSize();
    BarItem bar;
    bar.back = localBox(map, Vec2(0.0f), half);
    // Along the longer side; a vertical bar's 1 is its top, as a scroll view's.
    const bool vertical = half.y > half.x;
    // track and handle are half-lengths, as localBox takes them.
    const float track = vertical ? half.y : half.x;
    const float handle = kScrollHandleShare * track;
    // Keeps the handle within the track. With track 100 and handle 25 its centre is at -75 for
    // value 0, at 0 for 0.5 and at 75 for 1, where its end meets the track's end.
    const float along = -track + handle + scrollbar->value() * 2.0f * (track - handle);
    bar.front = vertical ? localBox(map, Vec2(0.0f, along), Vec2(half.x, handle))
                         : localBox(map, Vec2(along, 0.0f), Vec2(handle, half.y));
    const float alpha = groupAlpha(*scrollbar);
    bar.backColour = faded(scrollbar->backColour, alpha);
    bar.frontColour = faded(scrollbar->handleColour, alpha);
    bar.clip = clipFor(scrollbar->object());
    list_.items.emplace_back(std::move(bar));
    return true;
}

// What each drawn widget kind adds; a row that does not know the widget says so.
struct WidgetRow {
    bool (ListBuilder::*add)(UiWidget&);
};
// Tried from the top until one returns true. A new widget kind needs its add method, a row here
// and a larger array size; a widget no row knows draws nothing.
constexpr std::array<WidgetRow, 4> kWidgetRows{{
    {&ListBuilder::addUiPicture},
    {&ListBuilder::addUiLabel},
    {&ListBuilder::addUiSlider},
    {&ListBuilder::addUiScrollbar},
}};

void ListBuilder::findWidgets() {
    // Undrawn widgets are kept because a scroll view that paints nothing itself still cuts its
    // content; widgets() leaves them out later.
    widgets_ = uiWidgetsInOrder(game_, /*drawnOnly=*/false);
    scrollViews(widgets_);
}

void ListBuilder::widgets() {
    for (const auto& ref : widgets_) {
        UiWidget& w = ref.get();
        if (!w.drawn()) continue;
        for (const WidgetRow& row : kWidgetRows)
            if ((this->*row.add)(w)) break;
    }
}

void ListBuilder::ads() {
    const AdSdk* sdk = game_.findSystem<AdSdk>();
    if (!sdk) return;
    if (AdHandle banner = sdk->visibleBanner()) {
        const AdSize size = banner->size();
        const float w = static_cast<float>(size.width > 0 ? size.width : list_.width);
        const float h = static_cast<float>(size.height > 0 ? size.height : kDefaultBannerHeight);
        // A position other than Top puts the banner at the bottom: on a list 800 high, a 50 high
        // banner is centred at y 775.
        const float y = banner->position() == AdPosition::Top ? 0.5f * h : static_cast<float>(list_.height) - 0.5f * h;
        list_.items.emplace_back(
            AdBannerItem{{0.5f * static_cast<float>(list_.width), y}, {w, h}, "Ad - simulated banner"});
    }
    // Added last, since the painter clears the whole canvas for it and anything after it would
    // show on top.
    if (AdHandle shown = sdk->showing())
        list_.items.emplace_back(AdCoverItem{
            "Advertisement", std::string("Simulated ") + adKindName(shown->kind()) + " ad: it closes by itself"});
}

}  // namespace

Vec2 DrawList::worldAt(glm::vec2 pixels) const { return Vec2(Viewport::screenToWorld(view, width, height, pixels)); }

DrawList buildDrawList(Game& game) {
    DrawList list;
    buildDrawList(game, list);
    return list;
}

void buildDrawList(Game& game, DrawList& list) {
    Viewport& viewport = game.system<Viewport>();
    // Size and view are filled in before the builder is made, because its constructor works out
    // the pixel scale from them.
    list.width = viewport.width();
    list.height = viewport.height();
    list.view = viewport.view();
    // clear() empties the vectors but keeps their capacity, which spares a reused list new
    // allocations.
    list.items.clear();
    list.clips.clear();
    // Without this a reused list would keep the last frame's masks, as pictures() takes a snapshot
    // only when there is none.
    list.masks.reset();
    ListBuilder builder(game, list);
    // Scroll views cut world pictures too, so their areas are known first.
    builder.findWidgets();
    builder.pictures();
    builder.meshes();
    builder.particles();
    builder.widgets();
    builder.ads();
}

}  // namespace careday
